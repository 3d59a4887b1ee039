/*
 * Gathers the figures into one list, connections first, then bolt patterns and equations; each
 * entry holds a closure that draws its SVG when called, and ResourceList writes the entries' file
 * paths.
 */
#include "Catalogue.h"

#include "BoltPatternFigures.h"
#include "ConnectionFigures.h"
#include "EquationFigures.h"

namespace varnok::figgen {

std::vector<FigureEntry> Catalogue() {
    std::vector<FigureEntry> out;
    for (const ConnectionFigure& f : ConnectionFigures())
        out.push_back({f.type <= 3 ? "Frm_tarvik_forbindelser" : "Frm_tarvik_forbindelser2",
                       std::string(f.picture), [f] { return ConnectionSvg(f); }});
    for (const Layout& l : kLayouts)
        for (bool compression : {true, false}) {
            // Both load senses share a picture name, so the store keeps them apart: type 2 gives
            // Frm_tarvik_bolter_2_trykk and Frm_tarvik_bolter_2_strekk.
            const std::string store =
                "Frm_tarvik_bolter_" + std::to_string(l.type) + (compression ? "_trykk" : "_strekk");
            // Captured by copy, as the closure outlives the loop variables.
            out.push_back(
                {store, std::string(l.picture), [l, compression] { return BoltPatternSvg(l, compression); }});
        }
    for (const EquationFigure& e : EquationFigures())
        out.push_back({"Frm_tarvik_likninger", std::string(e.picture), [e] { return EquationSvg(e); }});
    return out;
}

std::string ResourceList(const std::vector<FigureEntry>& entries) {
    std::string out = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/figures\">\n";
    // Names are written unescaped, so they must be free of XML markup characters.
    for (const FigureEntry& e : entries)
        out += "  <file>" + e.store + "/" + e.picture + ".svg</file>\n";
    out += "</qresource>\n</RCC>\n";
    return out;
}

} // namespace varnok::figgen
