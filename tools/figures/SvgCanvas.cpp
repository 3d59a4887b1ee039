/*
 * Builds an SVG document as text, element by element. Drawing calls format their coordinates, flip
 * y against the frame height and append a finished element to one shared body, so the order of
 * calls is the painting order and later shapes cover earlier ones. Groups change only the
 * indentation and the nesting of what follows. The header and the closing tag are added around the
 * body when the document is requested, so groups have to be closed by then.
 */
#include "SvgCanvas.h"

#include <charconv>
#include <cmath>

namespace varnok::figgen {

// SVG numbers take a point whatever the locale of the process that draws them.
std::string FormatNumber(double v) {
    // Rounding comes first so that small negatives collapse to zero: -0.004 becomes -0, then 0,
    // and is written "0" instead of "-0".
    double r = std::round(v * 100.0) / 100.0;
    if (r == 0) r = 0; // turns -0 into 0
    char buf[400];     // room for every finite double with two decimals
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, r, std::chars_format::fixed, 2);
    std::string s = ec == std::errc() ? std::string(buf, end) : std::string("0.0");
    // The two fixed decimals guarantee a point that stops the stripping: "1.50" becomes "1.5", and
    // "100.00" becomes "100." and then "100", keeping its own zeros.
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    if (s == "-0") s = "0";
    return s;
}

namespace {

// Works byte by byte; the bytes of multi-byte UTF-8 characters match no case and pass through
// unchanged. Quotes are replaced too because group ids are written inside an attribute.
std::string Escape(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace

// Commands are stored in figure coordinates and flipped only when SvgCanvas writes them. Moves and
// lines fill the first of the three points, curves use all three, and a close uses none. Returning
// the object allows calls to be chained.
PathData& PathData::MoveTo(Vec p) {
    cmds_.push_back({'M', {p, {}, {}}});
    return *this;
}
PathData& PathData::LineTo(Vec p) {
    cmds_.push_back({'L', {p, {}, {}}});
    return *this;
}
PathData& PathData::CubicTo(Vec c1, Vec c2, Vec p) {
    cmds_.push_back({'C', {c1, c2, p}});
    return *this;
}
PathData& PathData::Close() {
    cmds_.push_back({'Z', {}});
    return *this;
}

// A frame size of zero or less falls back to the document size. With 400 × 300 px and a frame of
// 800 × 600, drawing uses the 800 × 600 units and appears at half scale; the background therefore
// covers the frame and not the pixel size.
SvgCanvas::SvgCanvas(int width, int height, std::string_view title, int frameW, int frameH)
    : width_(width), height_(height), frameW_(frameW > 0 ? frameW : width),
      frameH_(frameH > 0 ? frameH : height), title_(title) {
    // Every figure is drawn on white, as the boxes that show it expect.
    body_ += "  <rect x=\"0\" y=\"0\" width=\"" + std::to_string(frameW_) + "\" height=\"" +
             std::to_string(frameH_) + "\" fill=\"#FFFFFF\"/>\n";
}

// In a frame 600 high, y = 100 is written as 500. Flipping the numbers instead of using a
// transform keeps text upright.
std::string SvgCanvas::Point(Vec p) const {
    return FormatNumber(p.x) + "," + FormatNumber(frameH_ - p.y);
}

// Starts with a blank, so it can follow any attribute of an open tag. The tag is left open for the
// caller.
void SvgCanvas::AppendStroke(std::string& out, const Pen& pen) {
    out += " stroke=\"";
    out += pen.colour;
    out += "\" stroke-width=\"" + FormatNumber(pen.width) + "\"";
    if (!pen.dash.empty()) {
        out += " stroke-dasharray=\"";
        out += pen.dash;
        out += "\"";
    }
}

void SvgCanvas::Line(Vec a, Vec b, const Pen& pen) {
    std::string s(depth_ * 2, ' ');
    s += "<line x1=\"" + FormatNumber(a.x) + "\" y1=\"" + FormatNumber(frameH_ - a.y) + "\" x2=\"" +
         FormatNumber(b.x) + "\" y2=\"" + FormatNumber(frameH_ - b.y) + "\"";
    AppendStroke(s, pen);
    s += "/>\n";
    body_ += s;
}

// The fill is switched off explicitly, since SVG would otherwise fill the area under an open line
// with black.
void SvgCanvas::Polyline(const std::vector<Vec>& pts, const Pen& pen) {
    std::string s(depth_ * 2, ' ');
    s += "<polyline points=\"";
    for (std::size_t i = 0; i < pts.size(); ++i)
        s += (i ? " " : "") + Point(pts[i]);
    s += "\" fill=\"none\"";
    AppendStroke(s, pen);
    s += " stroke-linejoin=\"round\"/>\n";
    body_ += s;
}

void SvgCanvas::Polygon(const std::vector<Vec>& pts, std::string_view fill, const Pen* outline) {
    std::string s(depth_ * 2, ' ');
    s += "<polygon points=\"";
    for (std::size_t i = 0; i < pts.size(); ++i)
        s += (i ? " " : "") + Point(pts[i]);
    s += "\" fill=\"";
    s += fill;
    s += "\"";
    // Without an outline no stroke attribute is written, and SVG then draws none.
    if (outline) AppendStroke(s, *outline);
    s += "/>\n";
    body_ += s;
}

void SvgCanvas::Circle(Vec centre, double r, std::string_view fill, const Pen* outline) {
    std::string s(depth_ * 2, ' ');
    s += "<circle cx=\"" + FormatNumber(centre.x) + "\" cy=\"" + FormatNumber(frameH_ - centre.y) +
         "\" r=\"" + FormatNumber(r) + "\" fill=\"";
    s += fill;
    s += "\"";
    if (outline) AppendStroke(s, *outline);
    s += "/>\n";
    body_ += s;
}

void SvgCanvas::Path(const PathData& path, std::string_view fill, const Pen* outline) {
    std::string d;
    for (const auto& c : path.cmds_) {
        if (!d.empty()) d += ' ';
        d += c.op;
        // Only the points that the command uses are written; the others are zero fillers. A close
        // adds just its letter.
        if (c.op == 'M' || c.op == 'L')
            d += Point(c.pts[0]);
        else if (c.op == 'C')
            d += Point(c.pts[0]) + " " + Point(c.pts[1]) + " " + Point(c.pts[2]);
    }
    std::string s(depth_ * 2, ' ');
    s += "<path d=\"" + d + "\" fill=\"";
    s += fill;
    s += "\"";
    if (outline) {
        AppendStroke(s, *outline);
        s += " stroke-linejoin=\"round\" stroke-linecap=\"round\"";
    }
    s += "/>\n";
    body_ += s;
}

void SvgCanvas::Text(Vec baseline, std::string_view text, const Font& font, Anchor anchor) {
    std::string s(depth_ * 2, ' ');
    s += "<text x=\"" + FormatNumber(baseline.x) + "\" y=\"" + FormatNumber(frameH_ - baseline.y) +
         "\" font-family=\"";
    s += font.family;
    s += "\" font-size=\"" + FormatNumber(font.size) + "\"";
    if (font.italic) s += " font-style=\"italic\"";
    // Start is the SVG default and is left out.
    if (anchor == Anchor::Middle) s += " text-anchor=\"middle\"";
    if (anchor == Anchor::End) s += " text-anchor=\"end\"";
    s += " fill=\"#000000\">" + Escape(text) + "</text>\n";
    body_ += s;
}

void SvgCanvas::BeginGroup(std::string_view id) {
    // The tag is indented at the old depth and the contents one level deeper. EndGroup lowers the
    // depth first, so both tags line up; every call here needs one matching EndGroup.
    body_ += std::string(depth_ * 2, ' ') + "<g id=\"" + Escape(id) + "\">\n";
    ++depth_;
}

void SvgCanvas::EndGroup() {
    --depth_;
    body_ += std::string(depth_ * 2, ' ') + "</g>\n";
}

// Leaves the canvas unchanged, so it can be called again after more drawing. Width and height give
// the displayed size, while the viewBox carries the frame in which the body is written.
std::string SvgCanvas::Document() const {
    const std::string w = std::to_string(width_), h = std::to_string(height_);
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.2\" baseProfile=\"tiny\" width=\"" + w +
           "\" height=\"" + h + "\" viewBox=\"0 0 " + std::to_string(frameW_) + " " +
           std::to_string(frameH_) + "\">\n";
    out += "  <title>" + Escape(title_) + "</title>\n";
    out += body_;
    out += "</svg>\n";
    return out;
}

} // namespace varnok::figgen
