#pragma once
// A writer of SVG Tiny 1.2 documents, the profile that Qt Svg renders: presentation attributes
// only (no style sheets), no clipping, markers or elliptical arcs, and every text run a <text>
// element of its own (no positioned tspans, no baseline shift). All coordinates given to it are
// figure coordinates (y upward); numbers are written with at most two decimals so that the
// output is the same on every run.

#include "Geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace varnok::figgen {

struct Pen {
    std::string_view colour = "#000000";
    double width = 1.0;
    std::string_view dash = {}; // stroke-dasharray, empty for a solid line
};

struct Font {
    std::string_view family = "Arial";
    double size = 10; // px
    bool italic = false;
};

enum class Anchor { Start, Middle, End };

// A path outline in figure coordinates: moves, lines, cubic curves and closes.
class PathData {
public:
    PathData& MoveTo(Vec p);
    PathData& LineTo(Vec p);
    PathData& CubicTo(Vec c1, Vec c2, Vec p);
    PathData& Close();

private:
    friend class SvgCanvas;
    struct Cmd {
        char op;
        Vec pts[3];
    };
    std::vector<Cmd> cmds_;
};

class SvgCanvas {
public:
    // A document of width × height px. The drawing itself may use another frame (frameW ×
    // frameH units, the viewBox), which the renderer scales to the document's size.
    SvgCanvas(int width, int height, std::string_view title, int frameW = 0, int frameH = 0);

    void Line(Vec a, Vec b, const Pen& pen);
    void Polyline(const std::vector<Vec>& pts, const Pen& pen);
    void Polygon(const std::vector<Vec>& pts, std::string_view fill, const Pen* outline = nullptr);
    void Circle(Vec centre, double r, std::string_view fill, const Pen* outline = nullptr);
    void Path(const PathData& path, std::string_view fill, const Pen* outline = nullptr);
    // `baseline` is the start, middle or end of the text's baseline, as `anchor` says.
    void Text(Vec baseline, std::string_view text, const Font& font, Anchor anchor = Anchor::Start);

    // A named group, so that a test can find a part of the figure (the load arrow).
    void BeginGroup(std::string_view id);
    void EndGroup();

    // The whole document, ending in a newline.
    std::string Document() const;

private:
    std::string Point(Vec p) const;
    static void AppendStroke(std::string& out, const Pen& pen);

    int width_;
    int height_;
    int frameW_;
    int frameH_;
    std::string title_;
    std::string body_;
    int depth_ = 1;
};

// A number as the documents write it: at most two decimals, no trailing zeros, no "-0".
std::string FormatNumber(double v);

} // namespace varnok::figgen
