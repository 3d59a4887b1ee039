#pragma once
// The pieces of the report's capacity section (section 4.0 of page 1), shared by the section's
// driver (CapacitySection.cpp), its upper blocks (CapacityMembers.cpp) and its result lines
// (CapacityResults.cpp). Nothing here is used outside the section.
//
// The section prints what the last calculation left in the connection state and computes
// nothing of its own: the only arithmetic is newtons to kilonewtons and the magnitude of the
// load. Every text is placed explicitly in report units (x to the right, y upward); the section
// sets no font name or size and prints in what heading 4.0 left, switching bold on and off
// around single items.

#include "DrawingSurface.h"
#include "GlobalParameter.h"
#include "NorwegianEnglish.h"
#include "ReportText.h"
#include "ShearCase.h"

#include <string>
#include <string_view>

namespace varnok::capacity {

// A text of the section in Norwegian and in English. Only the code "Nor" gives Norwegian; every
// other code, "Eng" or one that is neither, prints English.
using Text = NorwegianEnglish;

// The surface with what every line of the section needs to write its texts.
class Lines {
public:
    Lines(DrawingSurface& surface, const GlobalParameter& g, char decimalSeparator)
        : surface_(surface), g_(g), decimalSeparator_(decimalSeparator) {}

    const GlobalParameter& State() const { return g_; }
    char DecimalSeparator() const { return decimalSeparator_; }
    std::string_view operator()(const Text& text) const { return InLanguage(g_, text); }

    // A number by a mask ("0", "00", "0.0", "0.00", "0.00 ") with the user's decimal sign.
    std::string Format(double value, std::string_view mask) const;
    // A capacity stored in N, written as the detailed sheet writes it: 850 N gives "0.85  kN".
    std::string Kilonewtons(float newtons) const;

    void At(float x, float y, std::string_view text);
    // A result value: bold just for this one text.
    void BoldAt(float x, float y, std::string_view text);

private:
    DrawingSurface& surface_;
    const GlobalParameter& g_;
    char decimalSeparator_;
};

inline bool IsTrue(Flag flag) {
    return flag == kTrue;
}

// The shear heading, the height of the lower lines and the "x 2" of the design formulas follow
// DoubleShear (ShearCase.h) alone.

// ---- Upper blocks (CapacityMembers.cpp) ----

// "Angle between the members" line of the connection code, with its value in the column of the
// code's type; nothing for a code that is none of the fifteen.
void PrintAngleLine(Lines& out, float x0, float y);
// The two member rows: caption, grain angle and embedment fraction of position 1 at y and of
// position 2 ten units lower.
void PrintMemberEmbedmentBlocks(Lines& out, float x, float y);
// Beta with the two thicknesses and the member notes, three lines from y down.
void PrintBetaBlock(Lines& out, float x, float y);

// ---- Result lines (CapacityResults.cpp) ----

// One failure-mode line: the label, "=" and the mode's capacity in kN, bold. The equation
// picture of the mode stands between the label and the "=".
void PrintRk(Lines& out, std::string_view label, float newtons, float x, float y);
void PrintEffectiveNumbers(Lines& out, float x0, float yN);
void PrintSplittingCheck(Lines& out, float x, float y);
// The design capacity of the bolts (yN - 12) and, with connectors, of the connectors (yN - 18),
// each with its control line.
void PrintDesignCapacities(Lines& out, float x0, float yN);

} // namespace varnok::capacity
