// The numbers of the capacity section. The connection is the worked example of the bolt
// capacity: timber of 350 kg/m³ (fc90k 2.5), an M20 bolt of grade 8.8 with a 60 mm washer, the
// load at 25 degrees to the grain; members of 48 and 48 mm (single shear, code 1.1) or a doubled
// member of 36 mm beside one of 48 mm (double shear, code 1.2). The expected values are worked
// out by hand from EN 1995-1-1 (8.5.1.1, 8.2.2 with the rope effect, 8.1.4 for splitting) with
// kmod 0.6 and gamma M 1.3, and written as the report's masks write them.
#include "capacity_section_check.h"

#include <gtest/gtest.h>

namespace varnok {
namespace {

using namespace varnok::testing;

// The single-shear worked example as the calculation leaves it, every value set by hand:
//   k90 = 1.35 + 0.015 x 20 = 1.65; fh0k = 0.082 (1 - 0.2) 350 = 22.96 N/mm²;
//   fh2k = 22.96 / (1.65 sin²25 + cos²25) = 20.572; beta = 0.8960;
//   Rk_a = 22.96 x 48 x 20 = 22041.6 N; Rk_b = 20.572 x 48 x 20 = 19748.96 N;
//   Rk_c = 1.25 x 8651.28 = 10814.11 N (the rope part 25 % of Jc, below Fax / 4 = 4588.68);
//   Rk_d = 1.25 x 16921.31 = 21151.64 N; Rk_e = 1.25 x 16772.76 = 20965.95 N;
//   Rk_f = 25787.33 + 4588.68 = 30376.02 N.
// One bolt, no row along the grain: Rd = 0.6 x 10814.11 / (1.3 x 1000) = 4.9911 kN. A tension load
// of 4 kN: utilisation 4 / 4.9911 = 0.8014. Splitting of member 2 (48 x 200) with he = 60 mm:
//   F90,Rk = 14 x 48 x sqrt(60 / (1 - 60 / 200)) / 1000 = 6.2215 kN, F90,Rd = 0.6 x 6.2215 / 1.3
//   = 2.8715 kN, F90,Ed = 4 sin 25 = 1.6904 kN, ratio 0.5887.
GlobalParameter SingleShearExample(std::string_view language) {
    GlobalParameter g;
    g.LanguageCode = language;
    g.ConnectionType = 1;
    g.ConnectionCode = "1.1";
    g.Member1Single = kTrue;
    g.Member2Single = kTrue;
    g.BoltsOnly = kTrue;
    g.UseConnectors = kFalse;
    g.d = 20;
    g.rho_k = 350;
    g.k90 = 1.65f;
    g.fh0k = 22.96f;
    g.Alpha = 25;
    g.alpha1 = 0;
    g.alpha2 = 25;
    g.fh1k = 22.96f;
    g.fh2k = 20.572f;
    g.beta = 0.8960f;
    g.t1 = 48;
    g.t2 = 48;
    g.t1Label = "t1 = ";
    g.t2Label = "t2 = ";
    g.Rk_a = 22041.6f;
    g.Rk_b = 19748.96f;
    g.Rk_c = 10814.11f;
    g.Rk_d = 21151.64f;
    g.Rk_e = 20965.95f;
    g.Rk_f = 30376.02f;
    g.NumberOfBolts = 1;
    g.RowAlongGrain = kFalse;
    g.LoadP = -4;
    g.Rd_bolts = 4.9911f;
    g.Utilisation = 0.8014f;
    g.he = 60;
    g.F90_Ed = 1.6904f;
    g.F90_Rd = 2.8715f;
    g.SplitUtilisation = 0.5887f;
    return g;
}

// The double-shear worked example, code 1.2 (member 1 doubled, 36 mm; member 2 48 mm):
//   Rk_g = 22.96 x 36 x 20 = 16531.2 N; Rk_h = 0.5 x 20.572 x 48 x 20 = 9874.48 N;
//   Rk_j = 1.25 x 16652.33 = 20815.41 N; Rk_k = 30376.02 N (as mode f).
// Two bolts in a row along the grain at a1 = 100 mm: nef = 2^0.9 (100 / (13 x 20))^0.25 = 1.4695;
// connectors 2 + (1 - 2 / 20)(2 - 2) = 2. Rd = 0.6 x 9874.48 x 1.4695 x 2 / 1300 = 13.395 kN.
// Connectors of Rd 7.5 kN, a tension load of 6 kN: 6 / (13.395 + 7.5) = 0.2872.
GlobalParameter DoubleShearExample(std::string_view language) {
    GlobalParameter g = SingleShearExample(language);
    g.ConnectionCode = "1.2";
    g.Member1Single = kFalse;
    g.Member1Double = kTrue;
    g.UseConnectors = kTrue;
    g.BoltsOnly = kFalse;
    g.t1 = 36;
    g.t1Label = "t1 =  ";
    g.t2Label = "t2 =";
    g.Rk_g = 16531.2f;
    g.Rk_h = 9874.48f;
    g.Rk_j = 20815.41f;
    g.Rk_k = 30376.02f;
    g.NumberOfBolts = 2;
    g.RowAlongGrain = kTrue;
    g.nef_total = 1.4695f;
    g.nef_connector_total = 2;
    g.LoadP = -6;
    g.Rd_bolts = 13.395f;
    g.Rd_connectors = 7.5f;
    g.Utilisation = 0.2872f;
    return g;
}

struct At {
    float x, y;
    std::string_view text;
    bool bold = false;
};

void ExpectPrinted(const RecordingSurface& page, const std::vector<At>& expected, const std::string& what) {
    for (const At& e : expected) {
        const auto t = TextAt(page, e.x, e.y);
        ASSERT_TRUE(t) << what << ": nothing at (" << e.x << ", " << e.y << "), expected \"" << e.text
                       << "\"";
        EXPECT_EQ(t->text, e.text) << what << " at (" << e.x << ", " << e.y << ")";
        EXPECT_EQ(t->bold, e.bold) << what << " \"" << e.text << "\"";
    }
}

TEST(CapacitySectionValues, SingleShearWorkedExample) {
    const auto page = PrintedSection(SingleShearExample("Eng"));
    ExpectPrinted(*page,
                  {
                      {16, 177, "Single shear=", true},
                      {16, 172, "Calculations of k90 and characteristic embedment strength fhk :"},
                      {16, 167, "k90 = 1.35 + 0.015 x d   = "},
                      {51, 167, "1.35 + 0.015 x 20  ="},
                      {79, 167, "1.65"},
                      {16, 162, "fh0k = 0.082 x (1 - 0.01 x d) x pk  = "},
                      {64, 162, " 0.082 x  ( 1 - 0.01  x 20) x 350 = "},
                      {111, 162, "22.96"},
                      {76, 157, "25.0"},
                      // Member rows: grain angle and embedment fraction of positions 1 and 2.
                      {39, 150, " alpha ="},
                      {51, 150, "0.0"},
                      {58, 150, "fh1k ="},
                      {85, 152, "fh0k"},
                      {67, 151.5f, "_____________________ "},
                      {68, 146, "k90 x sin"},
                      {81, 146, "alpha"},
                      {88, 146, " +  cos"},
                      {97, 146, "alpha"},
                      {96, 148, "2"},
                      {80, 148, "2"},
                      {103, 150, "=  22.96"},
                      {51, 140, "25.0"},
                      {58, 140, "fh2k ="},
                      {103, 140, "=  20.57"},
                      {16, 131, "Beta :  fh2k / fh1k = 0.90 "},
                      {16, 126, "t1 = 48.00  (Single top chord)"},
                      {16, 121, "t2 = 48.00  (Single bottom chord)"},
                      {16, 116, "Characteristic capacity of a single shear plane pr. bolt :"},
                      {166, 109, "="},
                      {169, 109, "22.04  kN", true},
                      {169, 102, "19.75  kN", true},
                      {169, 94, "10.81  kN", true},
                      {169, 78, "21.15  kN", true},
                      {169, 62, "20.97  kN", true},
                      {169, 47, "30.38  kN", true},
                      {91, 36, "="},
                      {96, 36, "1", true},
                      {16, 30, "Control of splitting capacity,  he = 60"},
                      {91, 30, "=   P x sin alpha / F90,Rd ="},
                      {129, 30, "1.69 / 2.87"},
                      {166, 30, "="},
                      {169, 30, "0.59", true},
                      {91, 24, "="},
                      {96, 24, "Rk x kmod x number of effective bolts /gm"},
                      {166, 24, "="},
                      {169, 24, "4.99  kN", true},
                      {16, 18, "Kontroll = P / Rd_b"},
                      {91, 18, "="},
                      {95, 18, "4.00 / 4.99"},
                      {166, 18, "="},
                      {169, 18, "0.80", true},
                  },
                  "single shear");
    // Bold is switched off after each value: the heading is the only bold text above the modes.
    EXPECT_FALSE(page->FontBold());
    EXPECT_EQ(page->FontName(), "Times New Roman");
    EXPECT_FLOAT_EQ(page->FontSize(), 9);
}

TEST(CapacitySectionValues, DoubleShearWorkedExampleWithConnectors) {
    const auto page = PrintedSection(DoubleShearExample("Nor"));
    ExpectPrinted(*page,
                  {
                      {16, 177, "Dobbelsnittet forbindelse :", true},
                      {16, 172, "Beregning av k90 og karakteristisk flatetrykk fhk :  "},
                      {16, 157, "Vinkel mellom overgurt og undergurt, alpha ="},
                      {16, 126, "t1 =  36.00  (Dobbel overgurt)"},
                      {16, 121, "t2 =48.00  (Enkel undergurt)"},
                      {16, 116, "Karakteristisk kapasitet av et enkelt snitt :"},
                      {169, 109, "16.53  kN", true},
                      {169, 102, "9.87  kN", true},
                      {169, 89, "20.82  kN", true},
                      {169, 72, "30.38  kN", true},
                      // Effective numbers with a row along the grain, two decimals.
                      {16, 57, "Effektive antall bolter "},
                      {96, 57, "1.47", true},
                      {106, 57, "Effektive antall forbindere "},
                      {166, 57, "="},
                      {169, 57, "2.00", true},
                      {16, 51, "Kontrol av tverrsnittsbrudd,  he = 60"},
                      {16, 45, "Dimensjonerende kapasitet av bolter, Rd_bolt "},
                      {96, 45, "Rk x kmod x antall effektive bolter x 2 /gm"},
                      {169, 45, "13.40  kN", true},
                      {16, 39, "Dimensjonerende kapasitet av tannete forbindere, Rd_for."},
                      {91, 39, "="},
                      {96, 39, "Rk x kmod x antall effektive forbindere x 2 /gm"},
                      {166, 39, "="},
                      {169, 39, "7.50  kN", true},
                      // The control's label and first "=" stand 2 units above its figures.
                      {16, 33, "Kontroll = P / ( Rd_bolt + Rd_for. )"},
                      {91, 33, "="},
                      {95, 31, "6.00 /  ( 13.40 + 7.50 ) "},
                      {166, 31, "="},
                      {169, 31, "0.29", true},
                  },
                  "double shear");
    // With connectors the bolts-only control line is not printed.
    EXPECT_FALSE(page->FindText("Kontroll = P / Rd_b"));
    EXPECT_EQ(page->TextsAtY(33).size(), 2u); // label and "=" of the connector control
}

TEST(CapacitySectionValues, EnglishConnectorLinesInSingleShear) {
    GlobalParameter g = DoubleShearExample("Eng");
    g.ConnectionCode = "1.1";
    g.Member1Double = kFalse;
    g.Member1Single = kTrue;
    g.RowAlongGrain = kFalse;
    const auto page = PrintedSection(g);
    ExpectPrinted(*page,
                  {
                      {96, 36, "2", true},
                      {106, 36, "Number of effektive connectors "},
                      {169, 36, "2", true},
                      {96, 24, "Rk x kmod x number of effective bolts /gm"},
                      {16, 18, "Design capacity of Connectors, Rd_con."},
                      {96, 18, "Rk x kmod x number of effective connectors/gm"},
                      {16, 12, "Kontroll = P / ( Rd_bolt + Rd_con.)"},
                      // The lowest text of the section, y0 - 167.
                      {95, 10, "6.00 /  ( 13.40 + 7.50 ) "},
                      {169, 10, "0.29", true},
                  },
                  "single shear with connectors");
}

// A mode value stands in N and prints in kN with two decimals and two blanks before the unit,
// as the detailed sheet writes it: the newtons / 1000 as a 32-bit float decide the rounding, so
// 1005 N (1.00499999523 as a float) prints 1.00, and 845 N (0.845000029) prints 0.85.
TEST(CapacitySectionValues, ModeValuesInKilonewtons) {
    struct Case {
        float newtons;
        std::string_view printed;
    };
    const Case cases[] = {{850, "0.85  kN"},     {845, "0.85  kN"},  {844.9f, "0.84  kN"},
                          {987.6f, "0.99  kN"},  {0, "0.00  kN"},    {5, "0.00  kN"},
                          {4.9f, "0.00  kN"},    {1005, "1.00  kN"}, {6185, "6.18  kN"},
                          {30376.02f, "30.38  kN"}, {123456, "123.46  kN"}};
    for (const Case& c : cases) {
        GlobalParameter g = SingleShearExample("Eng");
        g.Rk_d = c.newtons;
        const auto page = PrintedSection(g);
        const auto value = TextAt(*page, 169, 78);
        ASSERT_TRUE(value) << c.newtons;
        EXPECT_EQ(value->text, c.printed) << c.newtons;
        EXPECT_TRUE(value->bold) << c.newtons;
    }
}

TEST(CapacitySectionValues, DecimalSignOfTheUser) {
    const auto page = PrintedSection(SingleShearExample("Nor"), ',');
    EXPECT_EQ(TextOrNothing(*page, 79, 167), "1,65");
    EXPECT_EQ(TextOrNothing(*page, 76, 157), "25,0");
    EXPECT_EQ(TextOrNothing(*page, 16, 131), "Beta :  fh2k / fh1k = 0,90 ");
    EXPECT_EQ(TextOrNothing(*page, 169, 109), "22,04  kN");
    EXPECT_EQ(TextOrNothing(*page, 95, 18), "4,00 / 4,99");
    // The constants of the formulas are text, not numbers of the user.
    EXPECT_EQ(TextOrNothing(*page, 51, 167), "1.35 + 0.015 x 20  =");
}

// The figures of the control lines show the magnitude of the load: a tension load never
// prints a minus sign, in either control line.
TEST(CapacitySectionValues, TensionPrintsItsMagnitude) {
    GlobalParameter single = SingleShearExample("Eng");
    single.LoadP = -12.5f;
    EXPECT_EQ(TextOrNothing(*PrintedSection(single), 95, 18), "12.50 / 4.99");
    GlobalParameter both = DoubleShearExample("Eng");
    both.LoadP = -12.5f;
    EXPECT_EQ(TextOrNothing(*PrintedSection(both), 95, 31), "12.50 /  ( 13.40 + 7.50 ) ");
    both.LoadP = 12.5f;
    EXPECT_EQ(TextOrNothing(*PrintedSection(both), 95, 31), "12.50 /  ( 13.40 + 7.50 ) ");
}

// The section prints the stored results and works nothing out again: a utilisation that is not
// the quotient of the printed figures still prints as stored, and so do the splitting values.
TEST(CapacitySectionValues, PrintsTheStoredResultsNotItsOwn) {
    GlobalParameter g = SingleShearExample("Eng");
    g.Utilisation = 0.5f;
    g.SplitUtilisation = 2.25f;
    g.he = 123.6f;
    g.fh0k = 30; // k90 and fh0k are not formed from d and rho_k either
    g.k90 = 2;
    const auto page = PrintedSection(g);
    EXPECT_EQ(TextOrNothing(*page, 169, 18), "0.50");
    EXPECT_EQ(TextOrNothing(*page, 169, 30), "2.25");
    EXPECT_EQ(TextOrNothing(*page, 16, 30), "Control of splitting capacity,  he = 124");
    EXPECT_EQ(TextOrNothing(*page, 111, 162), "30.00");
    EXPECT_EQ(TextOrNothing(*page, 79, 167), "2.00");
    // Values the calculation left at 0, and a design capacity of 0 still prints its control.
    GlobalParameter empty;
    empty.Member1Single = kTrue;
    empty.Member2Single = kTrue;
    empty.BoltsOnly = kTrue;
    const auto blank = PrintedSection(empty);
    EXPECT_EQ(TextOrNothing(*blank, 169, 24), "0.00  kN");
    EXPECT_EQ(TextOrNothing(*blank, 95, 18), "0.00 / 0.00");
    EXPECT_EQ(TextOrNothing(*blank, 169, 18), "0.00");
    EXPECT_EQ(TextOrNothing(*blank, 96, 36), "0");
    EXPECT_EQ(TextOrNothing(*blank, 51, 167), "1.35 + 0.015 x 00  =");
}

// ---- The section after a whole calculation from the shipped files ----

// Single shear: the capacities of the worked example; one bolt, Rd = 0.6 x 10814.11 / 1300 =
// 4.99 kN, 4 / 4.9911 = 0.80. Double shear: Rd = 0.6 x 9874.48 x 2 / 1300 = 9.11 kN, 4 / 9.1149 =
// 0.44. Splitting of the 48 x 200 member 2 with the typed he of 60: 1.69 / 2.87 = 0.59.
TEST(CapacitySectionAfterARun, WorkedExampleFromTheShippedFiles) {
    struct Case {
        std::string_view language;
        bool doubled;
        std::vector<At> expected;
    };
    const Case cases[] = {
        {"Eng",
         false,
         {{16, 126, "t1 = 48.00  (Single top chord)"},
          {169, 109, "22.04  kN", true},
          {169, 102, "19.75  kN", true},
          {169, 94, "10.81  kN", true},
          {169, 78, "21.15  kN", true},
          {169, 62, "20.97  kN", true},
          {169, 47, "30.38  kN", true},
          {96, 36, "1", true},
          {16, 30, "Control of splitting capacity,  he = 60"},
          {129, 30, "1.69 / 2.87"},
          {169, 30, "0.59", true},
          {169, 24, "4.99  kN", true},
          {95, 18, "4.00 / 4.99"},
          {169, 18, "0.80", true}}},
        {"Nor",
         true,
         {{16, 126, "t1 =  36.00  (Dobbel overgurt)"},
          {169, 109, "16.53  kN", true},
          {169, 102, "9.87  kN", true},
          {169, 89, "20.82  kN", true},
          {169, 72, "30.38  kN", true},
          {96, 57, "1", true},
          {16, 51, "Kontrol av tverrsnittsbrudd,  he = 60"},
          {129, 51, "1.69 / 2.87"},
          {169, 51, "0.59", true},
          {169, 45, "9.11  kN", true},
          {95, 39, "4.00 / 9.11"},
          {169, 39, "0.44", true}}},
    };
    for (const Case& c : cases) {
        const std::string what =
            std::string(c.language) + (c.doubled ? " double shear run" : " single shear run");
        ExpectPrinted(*PrintedSection(*WorkedExampleRun(c.language, c.doubled)), c.expected, what);
    }
}

// With he typed by hand the splitting line shows the check of the load now on the connection:
// 8 kN of tension gives F90,Ed = 8 sin 25 = 3.38 kN and 3.3809 / 2.8715 = 1.18.
TEST(CapacitySectionAfterARun, TypedHeFollowsTheCurrentLoad) {
    auto g = WorkedExampleRun("Eng", false);
    g->LoadP = -8;
    ASSERT_TRUE(CalculateConnection(*g).complete());
    const auto page = PrintedSection(*g);
    EXPECT_EQ(TextOrNothing(*page, 16, 30), "Control of splitting capacity,  he = 60");
    EXPECT_EQ(TextOrNothing(*page, 129, 30), "3.38 / 2.87");
    EXPECT_EQ(TextOrNothing(*page, 169, 30), "1.18");
    EXPECT_EQ(TextOrNothing(*page, 95, 18), "8.00 / 4.99");
    EXPECT_EQ(TextOrNothing(*page, 169, 18), "1.60"); // 8 / 4.9911, uncoloured like any value
    EXPECT_EQ(TextAt(*page, 169, 18)->colour, kBlack);
}

} // namespace
} // namespace varnok
