/*
 * Checks the lookups that turn a choice in the state, such as a class, an index or a bolt count,
 * into factors, dimensions, codes and captions. Most of them take a GlobalParameter, read their
 * input fields and write the result into the same object. GetArrangementLabel and GetMinOf write
 * to an argument instead. An unknown choice usually leaves the old result standing, so the tests
 * first plant a value that no valid choice would give and then look for it.
 */
#include "Model.h"

#include <gtest/gtest.h>

#include <memory>

using namespace varnok;

namespace {
// Each case starts from its own state, so a result left by one case cannot pass for that of the
// next.
std::unique_ptr<GlobalParameter> Fresh() { return std::make_unique<GlobalParameter>(); }
} // namespace

TEST(Kmod, ByLoadDurationAndServiceClass) {
    struct Case {
        int load, service;
        float kmod;
    };
    const Case cases[] = {
        {1, 1, 0.6f}, {1, 2, 0.6f}, {1, 3, 0.5f},  {2, 1, 0.7f}, {2, 2, 0.7f},  {2, 3, 0.55f},
        {3, 1, 0.8f}, {3, 3, 0.65f}, {4, 2, 0.9f}, {4, 3, 0.7f}, {5, 1, 1.1f}, {5, 3, 0.9f},
        {5, 0, 0.9f}, {3, 7, 0.65f}, // a service class other than 1 and 2 takes the second column
    };
    for (const Case& c : cases) {
        auto g = Fresh();
        g->LoadDurationClass = static_cast<std::int16_t>(c.load);
        g->ServiceClass = static_cast<std::int16_t>(c.service);
        SetKmod(*g);
        EXPECT_FLOAT_EQ(g->kmod, c.kmod) << c.load << "/" << c.service;
    }
    // An unknown load duration class has no fallback, unlike an unknown service class: kmod stays
    // as it was. 0.42 is in no row above, so a write would show.
    auto g = Fresh();
    g->kmod = 0.42f;
    for (int bad : {0, 6, -1}) {
        g->LoadDurationClass = static_cast<std::int16_t>(bad);
        SetKmod(*g);
        EXPECT_FLOAT_EQ(g->kmod, 0.42f);
    }
}

TEST(LoadDurationText, BothLanguagesPaddedToTwenty) {
    struct Case {
        int cls;
        const char* eng;
        const char* nor;
    };
    // Each text fills its 20 characters, with å and Ø counted as one character although they take
    // two bytes.
    const Case cases[] = {
        {1, "Permanent action    ", "Permanent           "},
        {2, "Long term action    ", "Langtidslast        "},
        {3, "Medium term action  ", "Halvårslast         "},
        {4, "Short term action   ", "Kortidslast         "},
        {5, "Instantaneous action", "Øyeblikkslast       "},
    };
    for (const Case& c : cases) {
        auto g = Fresh();
        g->LoadDurationClass = static_cast<std::int16_t>(c.cls);
        SetLoadDurationTextEng(*g);
        EXPECT_EQ(g->LoadDurationText.str(), c.eng);
        EXPECT_EQ(g->ClassFrameCaption, "Classes");
        EXPECT_EQ(g->LoadDurationLabelCaption, "Load-duration class =");
        // Runs on the state the English call has just filled, so all three texts must be
        // overwritten when the language changes.
        SetLoadDurationTextNor(*g);
        EXPECT_EQ(g->LoadDurationText.str(), c.nor);
        EXPECT_EQ(g->ClassFrameCaption, "Klasser");
        EXPECT_EQ(g->LoadDurationLabelCaption, "Lastvarighetsklasse = ");
    }
    // Class 2 first stores a known English text. After the unknown class 9 that text stands beside
    // Norwegian captions.
    auto g = Fresh();
    g->LoadDurationClass = 2;
    SetLoadDurationTextEng(*g);
    g->LoadDurationClass = 9; // unknown: the text stays, the captions are still set
    SetLoadDurationTextNor(*g);
    EXPECT_EQ(g->LoadDurationText.str(), "Long term action    ");
    EXPECT_EQ(g->ClassFrameCaption, "Klasser");
}

// The index runs through the four diameters twice, first with fu = 400, then with 800. Index 6
// gives d = 20 and fu = 800, and with them a washer 60 wide and 6 thick.
TEST(BoltDimensions, DiameterAndGradeFromIndex) {
    const float d[] = {12, 16, 20, 24, 12, 16, 20, 24};
    const float fu[] = {400, 400, 400, 400, 800, 800, 800, 800};
    for (int i = 0; i < 8; ++i) {
        auto g = Fresh();
        g->BoltSizeIndex = static_cast<std::int16_t>(i);
        // The bolt comes before the washer, whose expected size is a multiple of the diameter
        // stored here.
        SetBoltDimensions(*g);
        SetWasherSize(*g);
        EXPECT_FLOAT_EQ(g->d, d[i]);
        EXPECT_FLOAT_EQ(g->fu, fu[i]);
        EXPECT_FLOAT_EQ(g->WasherDia, 3 * d[i]);
        EXPECT_FLOAT_EQ(g->WasherThick, 0.3f * d[i]);
    }
    auto g = Fresh();
    g->d = 5;
    g->fu = 7;
    // -1 and 8 lie just outside the valid range 0 to 7.
    for (int bad : {-1, 8, 100}) {
        g->BoltSizeIndex = static_cast<std::int16_t>(bad);
        SetBoltDimensions(*g);
        EXPECT_FLOAT_EQ(g->d, 5);
        EXPECT_FLOAT_EQ(g->fu, 7);
    }
}

TEST(GammaM, ByMaterialTypeCaseSensitive) {
    struct Case {
        const char* type;
        float gammaM; // 9 = the previous value stays
    };
    // The type must match in full: neither another case nor a trailing blank is accepted.
    const Case cases[] = {{"T", 1.3f}, {"L", 1.25f}, {"Ke", 1.2f}, {"K", 1.15f},
                          {"k", 9}, {"KE", 9}, {"", 9}, {"T ", 9}};
    for (const Case& c : cases) {
        auto g = Fresh();
        // Four different factors, so that a mix-up between them shows in GammaM.
        g->gam_timb = 1.3f;
        g->gam_lam = 1.25f;
        g->gam_kerto = 1.2f;
        g->gam_k_bjelke = 1.15f;
        g->GammaM = 9;
        g->MaterialIndex = 5;
        g->MaterialTable[5].Type = c.type;
        SetGammaM(*g);
        EXPECT_FLOAT_EQ(g->GammaM, c.gammaM) << '"' << c.type << '"';
    }
}

TEST(MaterialProperties, IndexOutsideTableChangesNothing) {
    auto g = Fresh();
    // Row 4 is read first, so the properties hold known values that a bad index must leave alone.
    g->MaterialTable[4].dens = 350;
    g->MaterialTable[4].fc90k = 2.5f;
    std::int16_t index = 4;
    GetMaterialProperties(*g, index);
    EXPECT_FLOAT_EQ(g->rho_k, 350);
    EXPECT_FLOAT_EQ(g->fc90k, 2.5f);
    for (std::int16_t bad : {std::int16_t(-1), std::int16_t(101), std::int16_t(32000)}) {
        GetMaterialProperties(*g, bad);
        // SetGammaM reaches the same table through MaterialIndex and needs its own bounds check,
        // shown by GammaM staying 3.
        g->MaterialIndex = bad;
        g->GammaM = 3;
        SetGammaM(*g);
        EXPECT_FLOAT_EQ(g->rho_k, 350);
        EXPECT_FLOAT_EQ(g->GammaM, 3);
    }
}

TEST(ConnectionCode, FromTypeAndMembers) {
    struct Case {
        int type;
        bool m1Double, m2Double;
        const char* code;
    };
    // The digit before the point is the connection type, 1 to 5. The digit after it is 1 with no
    // member doubled, 2 with member 1 doubled and 3 with member 2 doubled, so type 4 with member 1
    // doubled gives "4.2".
    const Case cases[] = {
        {1, false, false, "1.1"}, {1, true, false, "1.2"}, {1, false, true, "1.3"},
        {3, false, false, "3.1"}, {4, true, false, "4.2"}, {5, false, true, "5.3"},
        {2, true, true, "9.9"},  // both doubled: the previous code stays
        {0, false, false, "9.9"}, {6, false, false, "9.9"},
    };
    for (const Case& c : cases) {
        auto g = Fresh();
        g->ConnectionCode = "9.9";
        g->ConnectionType = static_cast<std::int16_t>(c.type);
        g->Member1Double = ToFlag(c.m1Double);
        g->Member1Single = ToFlag(!c.m1Double);
        g->Member2Double = ToFlag(c.m2Double);
        g->Member2Single = ToFlag(!c.m2Double);
        SetConnectionCode(*g);
        EXPECT_EQ(g->ConnectionCode.str(), c.code) << c.type << c.m1Double << c.m2Double;
    }
}

TEST(ArrangementLabel, AllLayoutsAndTheCasesThatKeepTheLabel) {
    struct Case {
        int type, bolts;
        const char* letter;
        const char* label;
    };
    // The label is type, bolt count and, where that count has variants, the letter; otherwise a
    // blank fills the fifth place and the letter is ignored. So type 4 with 6 bolts and "b" gives
    // "4.6.b", while type 2 with 2 bolts and "x" gives "2.2. ".
    const Case cases[] = {
        {1, 1, "a", "1.1. "}, {1, 2, "a", "1.2.a"}, {1, 2, "b", "1.2.b"}, {1, 3, "a", "1.3.a"},
        {1, 3, "b", "1.3.b"}, {1, 4, "b", "1.4. "}, {1, 6, "a", "1.6. "},
        {2, 1, "b", "2.1. "}, {2, 2, "a", "2.2. "}, {2, 2, "x", "2.2. "}, {2, 3, "b", "2.3. "},
        {2, 4, "a", "2.4. "}, {2, 6, "b", "2.6. "},
        {3, 1, "b", "3.1. "}, {3, 2, "a", "3.2.a"}, {3, 2, "b", "3.2.b"}, {3, 3, "a", "3.3.a"},
        {3, 3, "b", "3.3.b"}, {3, 4, "a", "3.4. "}, {3, 6, "b", "3.6. "},
        {4, 1, "a", "4.1. "}, {4, 2, "a", "4.2.a"}, {4, 2, "b", "4.2.b"}, {4, 3, "a", "4.3.a"},
        {4, 3, "b", "4.3.b"}, {4, 4, "a", "4.4. "}, {4, 6, "a", "4.6.a"}, {4, 6, "b", "4.6.b"},
        {5, 1, "b", "5.1. "}, {5, 2, "a", "5.2.a"}, {5, 2, "b", "5.2.b"}, {5, 3, "a", "5.3.a"},
        {5, 3, "b", "5.3.b"}, {5, 4, "b", "5.4. "}, {5, 6, "a", "5.6.a"}, {5, 6, "b", "5.6.b"},
        // No layout matches: the label that came in stays.
        {1, 5, "a", "old.x"}, {6, 1, "a", "old.x"}, {0, 2, "a", "old.x"}, {1, 2, "c", "old.x"},
        {4, 6, "A", "old.x"}, {3, 3, "", "old.x"},
    };
    for (const Case& c : cases) {
        FixedText<5> label = "old.x";
        GetArrangementLabel(c.type, c.bolts, c.letter, label);
        EXPECT_EQ(label.str(), c.label) << c.type << "/" << c.bolts << "/" << c.letter;
    }
    // A letter that was never assigned (NUL) chooses no pattern either.
    FixedText<1> unassigned;
    FixedText<5> label = "old.x";
    GetArrangementLabel(1, 2, unassigned, label);
    EXPECT_EQ(label.str(), "old.x");
}

// The flag must agree with the labels above: it is true where the label ends in a letter. A change
// to the layouts has to be made in both lookups.
TEST(ArrangementHasVariants, ByTypeAndCount) {
    // Rows: connection type 1..5; columns: 1, 2, 3, 4, 6 bolts.
    const bool expected[5][5] = {
        {false, true, true, false, false}, {false, false, false, false, false},
        {false, true, true, false, false}, {false, true, true, false, true},
        {false, true, true, false, true},
    };
    const int counts[] = {1, 2, 3, 4, 6};
    for (int type = 1; type <= 5; ++type) {
        // The digit after the point must not matter: "4.1", "4.2" and "4.3" share one row.
        for (int variant = 1; variant <= 3; ++variant) {
            for (int c = 0; c < 5; ++c) {
                auto g = Fresh();
                g->ConnectionCode = std::to_string(type) + "." + std::to_string(variant);
                g->NumberOfBolts = static_cast<std::int16_t>(counts[c]);
                g->ArrangementHasVariants = 7; // marks "unchanged"
                SetArrangementHasVariants(*g);
                EXPECT_EQ(g->ArrangementHasVariants, ToFlag(expected[type - 1][c]))
                    << g->ConnectionCode.str() << " n=" << counts[c];
            }
        }
    }
    auto g = Fresh();
    // kTrue is planted because a lookup that fell back to false for 5 bolts or type 6 would
    // otherwise go unnoticed.
    g->ArrangementHasVariants = kTrue;
    g->ConnectionCode = "1.1";
    g->NumberOfBolts = 5;
    SetArrangementHasVariants(*g);
    EXPECT_EQ(g->ArrangementHasVariants, kTrue);
    g->ConnectionCode = "6.1";
    g->NumberOfBolts = 1;
    SetArrangementHasVariants(*g);
    EXPECT_EQ(g->ArrangementHasVariants, kTrue);
}

TEST(GetMinOf, FirstNValuesOnly) {
    float r = -1;
    // The second argument says how many of the four values count, from the left.
    GetMinOf(r, 2, 5, 3, 0, 0);
    EXPECT_FLOAT_EQ(r, 3); // the unused zeros do not take part
    GetMinOf(r, 3, 5, 3, 1, 0);
    EXPECT_FLOAT_EQ(r, 1);
    GetMinOf(r, 4, 5, 3, 4, 2);
    EXPECT_FLOAT_EQ(r, 2);
    GetMinOf(r, 3, 2, 2, 2, 0);
    EXPECT_FLOAT_EQ(r, 2);
    // A count of 1 gives 0, not the first value 5, and the earlier 2 is not kept.
    GetMinOf(r, 1, 5, 3, 1, 0);
    EXPECT_FLOAT_EQ(r, 0);
}
