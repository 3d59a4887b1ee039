// The accept/reject rules of the main window's number boxes, without the window: each box with
// values it takes and values it refuses, and the warning of each refusal in both languages.
#include "Model.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace varnok;

namespace {

// One text typed into one box and the verdict it must get. The acceptance and the value hold under
// each language code; only the message depends on it.
struct Case {
    const char* box;
    const char* typed;
    int connectionType; // for he: which member's depth it is checked against
    bool accepted;
    // Refused rows hold 0 here as a filler that is not compared.
    float value; // when accepted
    // Messages are compared character by character, outer and doubled blanks included. Accepted
    // rows leave both texts empty, so an accepted value must come back without a message.
    const char* english;
    const char* norwegian;
    bool anyLanguage; // the warning shows under any language code, not only "Eng" and "Nor"
};

// The refusal of a number beyond the float range of about 3.4e38: 4e38 gets it, 1e30 passes. It
// takes precedence over the range rules, since -1e40 in Txt_b1 gets this text and not the one for
// negative values.
constexpr const char* kMismatchEng = "Input string mismatch ";
constexpr const char* kMismatchNor = "Ikke akseptabel karakter ";
// Zero and negative loads share this pair, while an overflowing load gets the mismatch pair above.
constexpr const char* kLoadEng = " Load has to be given as a posetiv value > 0  ";
constexpr const char* kLoadNor = "Last må angies som posetiv > 0";

// Member 1 is 48 x 200, member 2 (the bottom chord of type 1) 36 x 120.
const Case kCases[] = {
    {"Txt_h1", "210", 1, true, 210, "", "", false},
    {"Txt_h1", "12,5", 1, true, 12.5f, "", "", false},
    {"Txt_h1", "  7.25mm", 1, true, 7.25f, "", "", false},
    {"Txt_h1", "0", 1, false, 0, " h =< 0 ", " h =< 0 ", false},
    {"Txt_h1", "-4", 1, false, 0, " h =< 0 ", " h =< 0 ", false},
    {"Txt_h1", "1e40", 1, false, 0, kMismatchEng, kMismatchNor, false},

    {"Txt_b1", "48", 1, true, 48, "", "", false},
    {"Txt_b1", "0,001", 1, true, 0.001f, "", "", false},
    {"Txt_b1", "abc", 1, false, 0, "b1 =< 0 ", "b1 = < 0 ", false}, // no number reads as 0
    {"Txt_b1", "", 1, false, 0, "b1 =< 0 ", "b1 = < 0 ", false},
    {"Txt_b1", "-1e40", 1, false, 0, kMismatchEng, kMismatchNor, false},

    {"Txt_h2", "148", 1, true, 148, "", "", false},
    {"Txt_h2", "-0.5", 1, false, 0, " h =< 0 ", " h =< 0 ", false},
    {"Txt_h2", "1e40", 1, false, 0, kMismatchEng, kMismatchNor, false},

    {"Txt_b2", "36", 1, true, 36, "", "", false},
    {"Txt_b2", "-3", 1, false, 0, " b < 0 ", " b < 0 ", false},
    {"Txt_b2", "0", 1, false, 0, " b < 0 ", " b < 0 ", false},
    {"Txt_b2", "inf", 1, false, 0, " b < 0 ", " b < 0 ", false}, // text, not a number: 0

    {"Txt_last", "12.5kN", 1, true, 12.5f, "", "", false},
    {"Txt_last", "1e30", 1, true, 1e30f, "", "", false},
    {"Txt_last", "0", 1, false, 0, kLoadEng, kLoadNor, false},
    {"Txt_last", "-2", 1, false, 0, kLoadEng, kLoadNor, false},
    {"Txt_last", "4e38", 1, false, 0, kMismatchEng, kMismatchNor, false},

    {"Txt_alp", "90", 1, true, 90, "", "", false},
    {"Txt_alp", "0.5", 1, true, 0.5f, "", "", false},
    {"Txt_alp", "0", 1, false, 0, "alp =< 0 ", "alp = < 0 ", false},
    {"Txt_alp", "-30", 1, false, 0, "alp =< 0 ", "alp = < 0 ", false},
    {"Txt_alp", "95", 1, false, 0, "alp > 90 ", "alp > 90 ", false},
    {"Txt_alp", "90,01", 1, false, 0, "alp > 90 ", "alp > 90 ", false},
    {"Txt_alp", "1e40", 1, false, 0, kMismatchEng, kMismatchNor, false},

    // he below the depth of the checked member: h2 = 120 in type 1, h1 = 200 in the others.
    {"Txt_man_he", "80", 1, true, 80, "", "", false},
    {"Txt_man_he", "0.05", 1, true, 0.05f, "", "", false},
    {"Txt_man_he", "119,9", 1, true, 119.9f, "", "", false},
    {"Txt_man_he", "0", 1, false, 0, " he < 0.1 ", " he < 0.1 ", false},
    {"Txt_man_he", "1e40", 1, false, 0, kMismatchEng, kMismatchNor, false},
    {"Txt_man_he", "120", 1, false, 0, " he  >  h  (Undergurt)", " he  >  h  (Undergurt)", true},
    {"Txt_man_he", "150", 1, false, 0, " he  >  h  (Undergurt)", " he  >  h  (Undergurt)", true},
    {"Txt_man_he", "150", 2, true, 150, "", "", false},
    {"Txt_man_he", "200", 2, false, 0, " he   >  h  (Overgurt)", " he   >  h  (Overgurt)", true},
    {"Txt_man_he", "200", 3, false, 0, " he   >  h  (Bjelke)", " he   >  h  (Bjelke)", true},
    {"Txt_man_he", "250", 4, false, 0, " he   >  h  (Bjelke)", " he   >  h  (Bjelke)", true},
    {"Txt_man_he", "200", 5, false, 0, " he   >  h  (Bjelke)", " he   >  h  (Bjelke)", true},
    {"Txt_man_he", "199", 5, true, 199, "", "", false},
};

} // namespace

TEST(NumberBoxChecks, EveryBoxAcceptsAndRefusesWithItsMessageInEachLanguage) {
    for (const Case& c : kCases) {
        // "Fra" stands for a code the model has no texts for. The verdict must be the same there,
        // and only the message may fall away.
        for (const char* language : {"Eng", "Nor", "Fra"}) {
            SCOPED_TRACE(std::string(language) + " " + c.box + " <- \"" + c.typed + "\" type " +
                         std::to_string(c.connectionType));
            // A new state for each row and language, so that nothing set for one case can decide
            // the next.
            auto g = std::make_unique<GlobalParameter>();
            g->LanguageCode = language;
            g->ConnectionType = static_cast<std::int16_t>(c.connectionType);
            // Txt_man_he is judged against these sizes, and the limit itself is refused: in type
            // 1, 119,9 passes below h2 = 120 and 120 does not. The same 150 is refused in type 1
            // but passes in type 2, where h1 = 200 is the limit.
            g->b1 = 48;
            g->h1 = 200;
            g->b2 = 36;
            g->h2 = 120;
            const InputVerdict verdict = CheckNumberBox(c.box, c.typed, *g);
            EXPECT_EQ(verdict.accepted, c.accepted);
            if (c.accepted) {
                EXPECT_FLOAT_EQ(verdict.value, c.value);
            }
            const std::string_view lang = language;
            // Under "Fra" a refusal is silent unless the row is marked anyLanguage: h1 = 0 gives
            // an empty message, he = 150 in type 1 still gives its text. The marked rows have the
            // same text in both languages, so the English column serves for them.
            const char* expected = lang == "Eng"   ? c.english
                                   : lang == "Nor" ? c.norwegian
                                   : c.anyLanguage ? c.english
                                                   : "";
            EXPECT_EQ(verdict.message, expected);
        }
    }
}

TEST(NumberBoxChecks, EveryBoxOfTheWindowHasItsRule) {
    // A value of 1 passes every box; a name of no number box is refused and says nothing.
    auto g = std::make_unique<GlobalParameter>();
    g->LanguageCode = "Eng";
    g->ConnectionType = 1;
    // The he box needs this depth: in type 1 its value 1 has to lie below h2.
    g->h2 = 120;
    for (const char* box : {"Txt_h1", "Txt_b1", "Txt_h2", "Txt_b2", "Txt_last", "Txt_alp", "Txt_man_he"})
        EXPECT_TRUE(CheckNumberBox(box, "1", *g).accepted) << box;
    // Names must match exactly, case included: "txt_h1" is refused although "Txt_h1" is a box. The
    // typed 1 is good everywhere, so the name alone causes these refusals.
    for (const char* box : {"txtprosjekt", "txt_h1", "Txt_h3", ""}) {
        const InputVerdict verdict = CheckNumberBox(box, "1", *g);
        EXPECT_FALSE(verdict.accepted) << box;
        EXPECT_EQ(verdict.message, "") << box;
    }
}

TEST(NumberBoxChecks, MismatchMessageByLanguageCode) {
    EXPECT_EQ(InputMismatchMessage("Eng"), kMismatchEng);
    EXPECT_EQ(InputMismatchMessage("Nor"), kMismatchNor);
    // The code is case-sensitive too: "eng" and "NOR" get the empty text of an unknown language.
    for (const char* other : {"eng", "NOR", "Fra", ""})
        EXPECT_EQ(InputMismatchMessage(other), "") << other;
}
