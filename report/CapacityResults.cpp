// The result lines of the capacity section: the failure modes, the effective numbers, the
// splitting check and the design capacities with their control lines. They share one grid: the
// label at x, a first "=" at x + 75, the formula or the figures from x + 79, a second "=" at
// x + 150 and the value, bold, at x + 153. Nothing is coloured, whatever the value.

#include "CalculationTexts.h"
#include "CapacityLines.h"

namespace varnok::capacity {

namespace {

constexpr float kFirstEqualsDx = 75;
constexpr float kSecondEqualsDx = 150;
constexpr float kValueDx = 153;

// The bolt line and the connector line: the same layout, with the words, the capacity and the
// control line of each fastener. The formula in words gains "x 2" in double shear. The control
// lines begin with "Kontroll" in every language.
struct DesignLine {
    Text label;
    float belowEffective;               // under the effective-number line, report units
    Flag GlobalParameter::*printedWhen; // nullptr: always
    Text formula[2];                    // single shear, double shear
    float GlobalParameter::*capacity_kN;
    Flag GlobalParameter::*controlWhen; // nullptr: always
    Text controlLabel;
    float figuresDrop; // how far the control figures and value stand below the control label
    bool sumOfBoth;    // the control divides by bolts and connectors together
};

constexpr DesignLine kDesignLines[] = {
    // PrintBoltDesignCapacity: with bolts only, its control line 6 units lower.
    {{"Dimensjonerende kapasitet av bolter, Rd_bolt ", "Design capacity of the bolts, Rd_bolt"},
     12,
     nullptr,
     {{"Rk x kmod x antall effektive bolter /gm", "Rk x kmod x number of effective bolts /gm"},
      {"Rk x kmod x antall effektive bolter x 2 /gm", "Rk x kmod x number of effective bolts x 2 /gm"}},
     &GlobalParameter::Rd_bolts,
     &GlobalParameter::BoltsOnly,
     {"Kontroll = P / Rd_b", "Kontroll = P / Rd_b"},
     0,
     false},
    // PrintConnectorDesignCapacity: with connectors, at the height of the bolts-only control line.
    {{"Dimensjonerende kapasitet av tannete forbindere, Rd_for.", "Design capacity of Connectors, Rd_con."},
     18,
     &GlobalParameter::UseConnectors,
     {{"Rk x kmod x antall effektive forbindere/gm", "Rk x kmod x number of effective connectors/gm"},
      {"Rk x kmod x antall effektive forbindere x 2 /gm",
       "Rk x kmod x number of effective connectors x 2 /gm"}},
     &GlobalParameter::Rd_connectors,
     nullptr,
     {"Kontroll = P / ( Rd_bolt + Rd_for. )", "Kontroll = P / ( Rd_bolt + Rd_con.)"},
     2,
     true},
};

bool Holds(const GlobalParameter& g, Flag GlobalParameter::*flag) {
    return flag == nullptr || IsTrue(g.*flag);
}

void PrintDesignLine(Lines& out, const DesignLine& line, float x, float y) {
    const GlobalParameter& g = out.State();
    out.At(x, y, out(line.label));
    out.At(x + kFirstEqualsDx, y, "=");
    out.At(x + 80, y, out(line.formula[DoubleShear(g) ? 1 : 0]));
    out.At(x + kSecondEqualsDx, y, "=");
    out.BoldAt(x + kValueDx, y, out.Format(g.*line.capacity_kN, "0.00") + "  kN");

    if (!Holds(g, line.controlWhen)) return;
    const float yLabel = y - 6;
    const float yFigures = yLabel - line.figuresDrop;
    out.At(x, yLabel, out(line.controlLabel));
    out.At(x + kFirstEqualsDx, yLabel, "=");
    out.At(x + 79, yFigures, ControlFiguresText(g, line.sumOfBoth, out.DecimalSeparator()));
    out.At(x + kSecondEqualsDx, yFigures, "=");
    out.BoldAt(x + kValueDx, yFigures, out.Format(g.Utilisation, "0.00"));
}

} // namespace

void PrintRk(Lines& out, std::string_view label, float newtons, float x, float y) {
    out.At(x, y, label);
    out.At(x + kSecondEqualsDx, y, "=");
    out.BoldAt(x + kValueDx, y, out.Kilonewtons(newtons));
}

void PrintEffectiveNumbers(Lines& out, float x0, float yN) {
    const GlobalParameter& g = out.State();
    out.At(x0, yN, out({"Effektive antall bolter ", "Number of effektive bolts "}));
    out.At(x0 + kFirstEqualsDx, yN, "=");
    out.BoldAt(x0 + 80, yN, EffectiveNumberText(g, g.nef_total, out.DecimalSeparator()));
    if (!IsTrue(g.UseConnectors)) return;
    out.At(x0 + 90, yN, out({"Effektive antall forbindere ", "Number of effektive connectors "}));
    out.At(x0 + kSecondEqualsDx, yN, "=");
    out.BoldAt(x0 + kValueDx, yN, EffectiveNumberText(g, g.nef_connector_total, out.DecimalSeparator()));
}

void PrintSplittingCheck(Lines& out, float x, float y) {
    // The stored check: with he typed by hand the recalculation has checked that he against the
    // current load, so the ratio printed is that of the load on the page.
    const GlobalParameter& g = out.State();
    out.At(
        x, y,
        std::string(out({"Kontrol av tverrsnittsbrudd,  he = ", "Control of splitting capacity,  he = "})) +
            out.Format(g.he, "0"));
    out.At(x + kFirstEqualsDx, y, "=   P x sin alpha / F90,Rd =");
    out.At(x + 113, y, out.Format(g.F90_Ed, "0.00") + " / " + out.Format(g.F90_Rd, "0.00"));
    out.At(x + kSecondEqualsDx, y, "=");
    out.BoldAt(x + kValueDx, y, out.Format(g.SplitUtilisation, "0.00"));
}

void PrintDesignCapacities(Lines& out, float x0, float yN) {
    for (const DesignLine& line : kDesignLines)
        if (Holds(out.State(), line.printedWhen)) PrintDesignLine(out, line, x0, yN - line.belowEffective);
}

} // namespace varnok::capacity
