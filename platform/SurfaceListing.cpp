#include "SurfaceListing.h"

#include "Text.h"

#include <charconv>
#include <cmath>

namespace varnok {

namespace {

// Written with a point in every locale: the listing is a file format that tests and scripts read,
// and the C library's conversions follow the locale that Qt takes from the environment.
std::string Number(double value) {
    if (!std::isfinite(value)) return value != value ? "nan" : (value > 0 ? "inf" : "-inf");
    char buffer[400]; // room for every finite double with three decimals
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 3);
    if (ec != std::errc()) return "0";
    std::string text(buffer, end);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    if (text == "-0") text = "0";
    return text;
}

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        switch (c) {
        case '"':
            quoted += "\\\"";
            break;
        case '\\':
            quoted += "\\\\";
            break;
        case '\t':
            quoted += "\\t";
            break;
        case '\n':
            quoted += "\\n";
            break;
        default:
            quoted += c;
        }
    }
    return quoted + '"';
}

template <class... Field> std::string Joined(std::string_view kind, const Field&... fields) {
    std::string line(kind);
    ((line += '\t', line += fields), ...);
    return line;
}

} // namespace

std::string ListingLine(const PrintedText& t) {
    return Joined("text", Number(t.x), Number(t.y), t.fontName, Number(t.fontSize),
                  std::string(t.bold ? "1" : "0"), std::string(t.italic ? "1" : "0"),
                  std::to_string(t.colour), Quoted(t.text));
}

std::string ListingLine(const DrawnLine& l) {
    return Joined("line", Number(l.x1), Number(l.y1), Number(l.x2), Number(l.y2), std::to_string(l.drawWidth),
                  std::to_string(l.colour));
}

std::string ListingLine(const PaintedPicture& p) {
    // A picture without a name is still listed, so that the fields keep their places.
    const std::string name = p.name.isEmpty() ? std::string("-") : ToUtf8(p.name);
    return Joined("picture", name, Number(p.x), Number(p.y), Number(p.width), Number(p.height));
}

std::string SurfaceHeaderLine(std::string_view surfaceName) {
    return Joined("surface", std::string(surfaceName));
}

std::string SurfaceListing(const RecordingSurface& s, ListingOptions options) {
    std::string listing;
    int page = 0; // no page line yet
    for (const RecordedItem& item : s.Items()) {
        int itemPage = 1;
        std::string line;
        switch (item.kind) {
        case RecordedItem::Kind::Text:
            itemPage = s.Texts()[item.index].page;
            line = ListingLine(s.Texts()[item.index]);
            break;
        case RecordedItem::Kind::Line:
            itemPage = s.Lines()[item.index].page;
            line = ListingLine(s.Lines()[item.index]);
            break;
        case RecordedItem::Kind::Picture:
            itemPage = s.Pictures()[item.index].page;
            line = ListingLine(s.Pictures()[item.index]);
            break;
        }
        if (options.pageLines && itemPage != page) {
            listing += "page\t" + std::to_string(itemPage) + '\n';
            page = itemPage;
        }
        listing += line + '\n';
    }
    return listing;
}

} // namespace varnok
