/*
 * Prints the report's section headings from one table of English and Norwegian texts. Each public
 * function passes its row index to PrintHeading, which sets the font, picks the text by
 * g.LanguageCode and adds a diameter where the row asks for one. The font left on the surface is
 * shared state: the capacity section and the spacing tables print in it, so their heading must
 * come before them.
 */
#include "Headings.h"

#include "Format.h"
#include "NorwegianEnglish.h"
#include "ReportText.h"

#include <array>
#include <string>

namespace varnok {

namespace {

enum class Diameter { None, Bolt, Connector };

struct Heading {
    // Read by the static_assert below to check the row order; it is not printed.
    std::string_view routine;
    std::string_view english;
    std::string_view norwegian; // followed by the diameter and "   mm" where there is one
    // Selects the value appended to the Norwegian text; the English text is printed as it stands.
    Diameter diameter;
};

// The texts exactly as printed, blanks included. The English 5.0 and 6.0 carry no diameter.
constexpr std::array<Heading, 6> kHeadings = {{
    {"PrintHeadingGeneral", "1.0  General data  ", "1.0  Generelle data ", Diameter::None},
    {"PrintHeadingConnection", "2.0  Bolt connection ", "2.0  Bolteforbindelse ", Diameter::None},
    {"PrintHeadingLoads", "3.0 Loading, ULS ( kN ) ", "3.0 Last, Bruddgrensetilstanden ( kN ) ",
     Diameter::None},
    {"PrintHeadingCapacity", "4.0  Capacity of bolts (kN)", "4.0 Kapasitet av bolter (kN ) ", Diameter::None},
    {"PrintHeadingBoltSpacing", "5.0 Location of bolts ",
     "5.0 Min. avstand mellom bolter,   d = ", Diameter::Bolt},
    {"PrintHeadingConnectorSpacing", "6.0 Location of bolts ",
     "6.0 Min. avstand mellom bulldog, D = ", Diameter::Connector},
}};

// The values are subscripts into kHeadings, so a new heading needs its row and its enumerator at
// the same position.
enum HeadingIndex { kGeneral, kConnection, kLoads, kCapacity, kBoltSpacing, kConnectorSpacing };
static_assert(kHeadings[kGeneral].routine == "PrintHeadingGeneral" &&
                  kHeadings[kCapacity].routine == "PrintHeadingCapacity" &&
                  kHeadings[kConnectorSpacing].routine == "PrintHeadingConnectorSpacing",
              "one row per heading, in the order of HeadingIndex");

void PrintHeading(DrawingSurface& printer, const GlobalParameter& g, HeadingIndex index, float x, float y,
                  int size) {
    const Heading& h = kHeadings[index];
    printer.SetFontName(kReportFont);
    printer.SetFontSize(static_cast<float>(size));
    printer.SetFontBold(true);
    printer.SetFontItalic(true);
    // Empty for a language code that is neither of the two; no text is printed then, but the font
    // is still set.
    const std::optional<Language> language = EnglishOrNorwegianOnly(g.LanguageCode);
    if (language == Language::English) {
        PrintAt(printer, x, y, h.english);
    } else if (language == Language::Norwegian) {
        std::string text(h.norwegian);
        // With g.d = 12 the bolt row ends in "d = 12   mm"; the mask "00" gives whole millimetres
        // with at least two digits.
        if (h.diameter != Diameter::None)
            text += FormatMask(h.diameter == Diameter::Bolt ? g.d : g.ConnectorDiameter, "00") + "   mm";
        PrintAt(printer, x, y, text);
    }
    // Outside the language branches, so that later text is plain even when no heading was printed.
    printer.SetFontBold(false);
    printer.SetFontItalic(false);
}

} // namespace

void PrintHeadingGeneral(DrawingSurface& printer, const GlobalParameter& g, float x, float y, int size) {
    PrintHeading(printer, g, kGeneral, x, y, size);
}
void PrintHeadingConnection(DrawingSurface& printer, const GlobalParameter& g, float x, float y, int size) {
    PrintHeading(printer, g, kConnection, x, y, size);
}
void PrintHeadingLoads(DrawingSurface& printer, const GlobalParameter& g, float x, float y, int size) {
    PrintHeading(printer, g, kLoads, x, y, size);
}
// PrintReport calls this directly before PrintCapacitySection, which relies on the font left here.
void PrintHeadingCapacity(DrawingSurface& printer, const GlobalParameter& g, float x, float y, int size) {
    PrintHeading(printer, g, kCapacity, x, y, size);
}
void PrintHeadingBoltSpacing(DrawingSurface& printer, const GlobalParameter& g, float x, float y, int size) {
    PrintHeading(printer, g, kBoltSpacing, x, y, size);
}
// PrintReport calls this only when g.UseConnectors equals kTrue.
void PrintHeadingConnectorSpacing(DrawingSurface& printer, const GlobalParameter& g, float x, float y,
                                  int size) {
    PrintHeading(printer, g, kConnectorSpacing, x, y, size);
}

} // namespace varnok
