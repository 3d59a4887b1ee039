#pragma once
// Shared by the tests of the report's capacity section: the page as heading 4.0 leaves it, the
// section printed at the driver's origin, and lookups of what stands where.

#include "CapacitySection.h"
#include "RecordingSurface.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varnok::testing {

// The driver's origin of the section on page 1.
inline constexpr float kX0 = 16;
inline constexpr float kY0 = 177;

// The report frame with the font that heading 4.0 leaves: Times New Roman 9, plain.
inline std::unique_ptr<RecordingSurface> ReportPage() {
    auto page = std::make_unique<RecordingSurface>();
    page->SetScale(0, 290, 200, 0);
    page->SetFontName("Times New Roman");
    page->SetFontSize(9);
    page->SetFontBold(false);
    page->SetFontItalic(false);
    return page;
}

inline std::unique_ptr<RecordingSurface> PrintedSection(const GlobalParameter& g,
                                                        char decimalSeparator = '.') {
    auto page = ReportPage();
    PrintCapacitySection(*page, g, kX0, kY0, 9, decimalSeparator);
    return page;
}

// The text whose top-left corner is at (x, y), or none.
inline std::optional<PrintedText> TextAt(const RecordingSurface& page, float x, float y) {
    for (const PrintedText& t : page.Texts())
        if (std::fabs(t.x - x) < 1e-3f && std::fabs(t.y - y) < 1e-3f) return t;
    return std::nullopt;
}

inline std::string TextOrNothing(const RecordingSurface& page, float x, float y) {
    const auto t = TextAt(page, x, y);
    return t ? t->text : "<nothing>";
}

// Every text that begins with prefix, in print order.
inline std::vector<PrintedText> TextsStartingWith(const RecordingSurface& page, std::string_view prefix) {
    std::vector<PrintedText> found;
    for (const PrintedText& t : page.Texts())
        if (std::string_view(t.text).substr(0, prefix.size()) == prefix) found.push_back(t);
    return found;
}

} // namespace varnok::testing
