// What the capacity section prints for each of the fifteen connection codes, in Norwegian and in
// English: the texts and places are those of the printed report's layout, written out here per
// code so that a slip in one row of the section's tables shows as one failing code.
#include "capacity_section_check.h"

#include "Model.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>

namespace varnok {
namespace {

using namespace varnok::testing;

struct Words {
    std::string_view norwegian;
    std::string_view english;
    std::string_view In(bool nor) const { return nor ? norwegian : english; }
};

constexpr Words kChords = {"Vinkel mellom overgurt og undergurt, alpha =",
                           "Angle between top- and bottom chord, alpha ="};
constexpr Words kBeamColumn = {"Vinkel mellom bjelke og søyle, alpha =",
                               "Angle between beam and column, alpha ="};

// The design-capacity lines in words, of the bolts and of the connectors; double shear counts
// both shear planes.
struct Formulas {
    Words bolts, connectors;
};
constexpr Formulas kSingle = {
    {"Rk x kmod x antall effektive bolter /gm", "Rk x kmod x number of effective bolts /gm"},
    {"Rk x kmod x antall effektive forbindere/gm", "Rk x kmod x number of effective connectors/gm"}};
constexpr Formulas kDouble = {
    {"Rk x kmod x antall effektive bolter x 2 /gm", "Rk x kmod x number of effective bolts x 2 /gm"},
    {"Rk x kmod x antall effektive forbindere x 2 /gm", "Rk x kmod x number of effective connectors x 2 /gm"}};

struct CodeCase {
    std::string_view code;
    const Formulas* formulas;
    Words angleLabel;
    float angleValueX; // absolute, with the section at x 16
    Words caption1, caption2;
    // Thickness lines as the model's labels and widths make them (member 1 is 40 mm, member 2
    // 70 mm), then the notes of the two positions.
    std::string_view t1Line, t2Line;
    Words note1, note2;
};

// clang-format off
const CodeCase kCases[] = {
    {"1.1", &kSingle, kChords, 76, {"Overgurt     :", "Top chord    :"}, {"Undergurt     :", "Bottom chord    :"},
     "t1 = 40.00", "t2 = 70.00", {"  (Enkel overgurt)", "  (Single top chord)"}, {"  (Enkel undergurt)", "  (Single bottom chord)"}},
    {"1.2", &kDouble, kChords, 76, {"Overgurt     :", "Top chord    :"}, {"Undergurt     :", "Bottom chord    :"},
     "t1 =  40.00", "t2 =70.00", {"  (Dobbel overgurt)", "  (Double top chord)"}, {"  (Enkel undergurt)", "  (Single bottom chord)"}},
    {"1.3", &kDouble, kChords, 76, {"Undergurt    :", "Bottom chord :"}, {"Overgurt    :", "Top chord :"},
     "t1 = 70.00", "t2 =  40.00", {"  (Dobbel undergurt)", "  (Double bottom chord)"}, {"  (Enkel overgurt)", "  (Single top chord)"}},
    {"2.1", &kSingle, kBeamColumn, 86, {"Søyle   :", "Column :"}, {"Bjelke  :", "Beam  :"},
     "t1 =  70.00", "t2 = 40.00", {"  (Enkel søyle)", "  (Single column)"}, {"  (Enkel bjelke)", "  (Single beam)"}},
    {"2.2", &kDouble, kBeamColumn, 86, {"Bjelke   :", "Beam :"}, {"Søyle   :", "Column  :"},
     "t1 =  40.00", "t2 =  70.00", {"  (Dobbel bjelke)", "  (Double beam)"}, {"  (Enkel søyle)", "  (Single column)"}},
    {"2.3", &kDouble, kBeamColumn, 86, {"Søyle   :", "Column :"}, {"Bjelke  :", "Beam  :"},
     "t1 =70.00", "t2 = 40.00", {"  (Dobbel søyle)", "  (Double column)"}, {"  (Enkel beam)", "  (Single beam)"}},
    {"3.1", &kSingle, kChords, 81, {"Undergurt    :", "Bottom chord :"}, {"Overgurt    :", "Top chord :"},
     "t1 =  70.00", "t2 = 40.00", {"  (Enkel undergurt)", "  (Single bottom chord)"}, {"  (Enkel overgurt)", "  (Single top chord)"}},
    {"3.2", &kDouble, kChords, 81, {"Overgurt    :", "Top chord :"}, {"Undergurt    :", "Bottom chord :"},
     "t1 =  40.00", "t2 =  70.00", {"  (Dobbel overgurt)", "  (Double top chord)"}, {"  (Enkel undergurt)", "  (Single bottom chord)"}},
    {"3.3", &kDouble, kChords, 81, {"Undergurt    :", "Bottom chord :"}, {"Overgurt    :", "Top chord :"},
     "t1 =  70.00", "t2 = 40.00", {"  (Dobbel undergurt)", "  (Double bottom chord)"}, {"  (Enkel overgurt)", "  (Single top chord)"}},
    {"4.1", &kSingle, kBeamColumn, 72, {"Søyle   :", "Column :"}, {"Bjelke  :", "Beam  :"},
     "t1 = 70.00", "t2 = 40.00", {"  (Enkel søyle)", "  (Single column)"}, {"  (Enkel bjelke)", "  (Single beam)"}},
    {"4.2", &kDouble, kBeamColumn, 72, {"Bjelke   :", "Beam :"}, {"Søyle   :", "Column  :"},
     "t1 =  40.00", "t2 = 70.00", {"  (Dobbel bjelke)", "  (Double beam)"}, {"  (Enkel søyle)", "  (Single column)"}},
    {"4.3", &kDouble, kBeamColumn, 72, {"Søyle   :", "Column :"}, {"Bjelke  :", "Beam  :"},
     "t1 =  70.00", "t2 = 40.00", {"  (Dobbel søyle)", "  (Double column)"}, {"  (Enkel beam)", "  (Single beam)"}},
    {"5.1", &kSingle, kBeamColumn, 72, {"Søyle   :", "Column :"}, {"Bjelke  :", "Beam  :"},
     "t1 =  70.00", "t2 = 40.00", {"  (Enkel søyle)", "  (Single column)"}, {"  (Enkel bjelke)", "  (Single beam)"}},
    {"5.2", &kDouble, kBeamColumn, 72, {"Bjelke   :", "Beam :"}, {"Søyle   :", "Column  :"},
     "t1 = 40.00", "t2 = 70.00", {"  (Dobbel bjelke)", "  (Double beam)"}, {"  (Enkel søyle)", "  (Single column)"}},
    {"5.3", &kDouble, kBeamColumn, 72, {"Søyle   :", "Column :"}, {"Bjelke  :", "Beam  :"},
     "t1 = 70.00", "t2 = 40.00", {"  (Dobbel søyle)", "  (Double column)"}, {"  (Enkel beam)", "  (Single beam)"}},
};
// clang-format on

// The failure-mode lines and their heights with the section at y 177.
using ModeLines = std::vector<std::pair<float, std::string>>;
const ModeLines kSingleShearLines = {{109, "Rk(a) = "}, {102, "Rk(b) = "}, {94, "Rk(c) = "},
                                     {78, "Rk(d) = "},  {62, "Rk(e) = "},  {47, "Rk(f) = "}};
const ModeLines kDoubleShearLines = {
    {109, "Rk(g) = "}, {102, "Rk(h) = "}, {89, "Rk(j) = "}, {72, "Rk(k) = "}};

// The connection of a code as the model leaves it after the bolt capacity: member 1 40 mm,
// member 2 70 mm, the load at 30 degrees, M16 8.8 in timber of 380 kg/m³.
std::unique_ptr<GlobalParameter> ConnectionOfCode(std::string_view code, std::string_view language,
                                                  bool connectors) {
    auto g = std::make_unique<GlobalParameter>();
    g->LanguageCode = language;
    g->ConnectionCode = code;
    g->ConnectionType = static_cast<std::int16_t>(code[0] - '0');
    const char variant = code[2];
    g->Member1Single = ToFlag(variant != '2');
    g->Member1Double = ToFlag(variant == '2');
    g->Member2Single = ToFlag(variant != '3');
    g->Member2Double = ToFlag(variant == '3');
    g->UseConnectors = ToFlag(connectors);
    g->BoltsOnly = ToFlag(!connectors);
    g->BoltSizeIndex = 5;
    SetBoltDimensions(*g);
    SetWasherSize(*g);
    g->rho_k = 380;
    g->fc90k = 2.5f;
    g->b1 = 40;
    g->b2 = 70;
    g->Alpha = 30;
    g->NumberOfBolts = 2;
    float FvRk = 0;
    EXPECT_TRUE(CalcBoltCapacityByCode(*g, FvRk)) << code;
    return g;
}

ModeLines PrintedModeLines(const RecordingSurface& page) {
    ModeLines lines;
    for (const PrintedText& t : TextsStartingWith(page, "Rk(")) {
        EXPECT_FLOAT_EQ(t.x, kX0) << t.text;
        lines.emplace_back(t.y, t.text);
    }
    return lines;
}

TEST(CapacitySectionByCode, HeadingsCaptionsNotesAndModeLinesOfEachCode) {
    for (const CodeCase& c : kCases) {
        for (const bool nor : {true, false}) {
            for (const bool connectors : {false, true}) {
                const std::string what = std::string(c.code) + (nor ? " Nor" : " Eng") +
                                         (connectors ? " with connectors" : " bolts only");
                auto g = ConnectionOfCode(c.code, nor ? "Nor" : "Eng", connectors);
                auto page = PrintedSection(*g);
                const bool doubleShear = c.code[2] != '1';

                const auto heading = TextAt(*page, kX0, kY0);
                ASSERT_TRUE(heading) << what;
                EXPECT_EQ(heading->text, doubleShear ? (nor ? "Dobbelsnittet forbindelse :" : "Double shear=")
                                                     : (nor ? "Enkelsnittet forbindelse :" : "Single shear="))
                    << what;
                EXPECT_TRUE(heading->bold) << what;

                EXPECT_EQ(TextOrNothing(*page, kX0, 157), c.angleLabel.In(nor)) << what;
                EXPECT_EQ(TextOrNothing(*page, c.angleValueX, 157), "30.0") << what;
                EXPECT_EQ(page->TextsAtY(157).size(), 2u) << what;

                EXPECT_EQ(TextOrNothing(*page, kX0, 150), c.caption1.In(nor)) << what;
                EXPECT_EQ(TextOrNothing(*page, kX0, 140), c.caption2.In(nor)) << what;
                EXPECT_EQ(TextOrNothing(*page, kX0, 126),
                          std::string(c.t1Line) + std::string(c.note1.In(nor)))
                    << what;
                EXPECT_EQ(TextOrNothing(*page, kX0, 121),
                          std::string(c.t2Line) + std::string(c.note2.In(nor)))
                    << what;

                // The mode heading clears the top of the first equation picture (y 112) in both cases.
                EXPECT_EQ(TextOrNothing(*page, kX0, 116),
                          doubleShear ? (nor ? "Karakteristisk kapasitet av et enkelt snitt :"
                                             : "Characteristic capacity of a single shear plane :")
                                      : (nor ? "Karakteristisk kapasitet av et enkelt snitt pr. bolt :"
                                             : "Characteristic capacity of a single shear plane pr. bolt :"))
                    << what;
                EXPECT_EQ(PrintedModeLines(*page), doubleShear ? kDoubleShearLines : kSingleShearLines)
                    << what;
                EXPECT_TRUE(TextsStartingWith(*page, "Rk(i)").empty()) << what;

                // The lower lines hang from the effective-number line: y 36 in single shear, 57 in
                // double shear.
                const float yN = doubleShear ? 57 : 36;
                EXPECT_EQ(TextOrNothing(*page, kX0, yN),
                          nor ? "Effektive antall bolter " : "Number of effektive bolts ")
                    << what;
                EXPECT_EQ(TextOrNothing(*page, kX0, yN - 12),
                          nor ? "Dimensjonerende kapasitet av bolter, Rd_bolt "
                              : "Design capacity of the bolts, Rd_bolt")
                    << what;
                EXPECT_EQ(TextOrNothing(*page, kX0 + 80, yN - 12), c.formulas->bolts.In(nor)) << what;
                const std::string connectorLabel =
                    nor ? "Dimensjonerende kapasitet av tannete forbindere, Rd_for."
                        : "Design capacity of Connectors, Rd_con.";
                const std::string connectorCount =
                    nor ? "Effektive antall forbindere " : "Number of effektive connectors ";
                if (connectors) {
                    EXPECT_EQ(TextOrNothing(*page, kX0, yN - 18), connectorLabel) << what;
                    EXPECT_EQ(TextOrNothing(*page, kX0 + 80, yN - 18), c.formulas->connectors.In(nor)) << what;
                    EXPECT_EQ(TextOrNothing(*page, kX0 + 90, yN), connectorCount) << what;
                    EXPECT_FALSE(page->FindText("Kontroll = P / Rd_b")) << what;
                } else {
                    EXPECT_EQ(TextOrNothing(*page, kX0, yN - 18), "Kontroll = P / Rd_b") << what;
                    EXPECT_FALSE(page->FindText(connectorLabel)) << what;
                    EXPECT_FALSE(page->FindText(connectorCount)) << what;
                }
            }
        }
    }
}

// Only "Nor" is Norwegian; a code that is neither language prints the English texts.
TEST(CapacitySectionByCode, AnyCodeButNorPrintsEnglish) {
    for (std::string_view language : {"Eng", "Deu", "nor"}) {
        auto english = PrintedSection(*ConnectionOfCode("2.3", "Eng", true));
        auto other = PrintedSection(*ConnectionOfCode("2.3", language, true));
        EXPECT_EQ(other->TextsJoined(), english->TextsJoined()) << language;
        EXPECT_TRUE(other->FindText("Column :")) << language;
    }
}

// The caption and beta routines are chosen by the connection type and then find the code among
// their own: a code of another type prints no captions and no beta block. The angle line goes by
// the code alone; the other lines keep their places.
TEST(CapacitySectionByCode, CodeOfAnotherTypeOrUnknownCodePrintsNoCaptionsNorBeta) {
    auto g = ConnectionOfCode("1.1", "Eng", false);
    g->ConnectionType = 2;
    auto page = PrintedSection(*g);
    EXPECT_EQ(TextOrNothing(*page, kX0, 157), "Angle between top- and bottom chord, alpha =");
    EXPECT_EQ(TextOrNothing(*page, 76, 157), "30.0");
    EXPECT_FALSE(TextAt(*page, kX0, 150));
    EXPECT_FALSE(TextAt(*page, kX0, 140));
    EXPECT_TRUE(page->TextsAtY(131).empty());
    EXPECT_TRUE(page->TextsAtY(126).empty());
    EXPECT_TRUE(page->TextsAtY(121).empty());
    // The angle to the grain and the embedment fraction of both positions still stand.
    EXPECT_EQ(TextOrNothing(*page, 39, 150), " alpha =");
    EXPECT_EQ(TextOrNothing(*page, 58, 140), "fh2k =");

    for (std::int16_t type : {0, 6}) {
        g->ConnectionType = type;
        page = PrintedSection(*g);
        EXPECT_FALSE(TextAt(*page, kX0, 150)) << type;
        EXPECT_TRUE(page->TextsAtY(131).empty()) << type;
    }

    g->ConnectionType = 1;
    g->ConnectionCode = "9.9";
    page = PrintedSection(*g);
    EXPECT_TRUE(page->TextsAtY(157).empty());
    EXPECT_FALSE(TextAt(*page, kX0, 150));
    EXPECT_TRUE(page->TextsAtY(131).empty());
    EXPECT_EQ(TextOrNothing(*page, kX0, kY0), "Single shear=");
    EXPECT_EQ(PrintedModeLines(*page), kSingleShearLines);
    EXPECT_EQ(TextOrNothing(*page, kX0, 36), "Number of effektive bolts ");
}

// Flags as the main window never sets them: the mode lines follow their own tests (both members
// single; a member doubled), while the heading and the lower lines follow the doubled flags.
TEST(CapacitySectionByCode, InconsistentMemberFlags) {
    auto g = ConnectionOfCode("1.1", "Eng", false);
    g->Member1Single = kFalse;
    auto page = PrintedSection(*g);
    EXPECT_TRUE(PrintedModeLines(*page).empty());
    EXPECT_TRUE(TextsStartingWith(*page, "Characteristic").empty());
    EXPECT_EQ(TextOrNothing(*page, kX0, 36), "Number of effektive bolts ");

    g->Member1Single = kTrue;
    g->Member2Double = kTrue;
    page = PrintedSection(*g);
    ModeLines both = kSingleShearLines;
    both.insert(both.end(), kDoubleShearLines.begin(), kDoubleShearLines.end());
    EXPECT_EQ(PrintedModeLines(*page), both);
    EXPECT_EQ(TextOrNothing(*page, kX0, kY0), "Double shear=");
    EXPECT_EQ(TextOrNothing(*page, kX0, 57), "Number of effektive bolts ");

    // A flag holding 1 is not True.
    g->Member2Double = 1;
    page = PrintedSection(*g);
    EXPECT_EQ(PrintedModeLines(*page), kSingleShearLines);
}

} // namespace
} // namespace varnok
