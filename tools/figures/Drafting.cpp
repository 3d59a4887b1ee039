#include "Drafting.h"

#include "FontMetrics.h"

#include <algorithm>
#include <cmath>

namespace varnok::figgen {

std::vector<Vec> Band::Corners() const {
    const double h = width / 2;
    return {At(s0, -h), At(s1, -h), At(s1, h), At(s0, h)};
}

namespace {

// The notch of a broken end at s = e, across the band from t = -h to t = h, in the order of
// increasing t; `out` is +1 at the end s1 and -1 at the end s0.
std::vector<Vec> BreakPoints(const Band& b, double e, double out, double overshoot) {
    const double h = b.width / 2;
    const double z = std::min(5.0, h * 0.25);
    return {b.At(e, -h - overshoot),       b.At(e, -z), b.At(e + out * 4.0, -z * 0.35),
            b.At(e - out * 4.0, z * 0.35), b.At(e, z),  b.At(e, h + overshoot)};
}

} // namespace

std::vector<Vec> Band::FillOutline() const {
    const double h = width / 2;
    std::vector<Vec> pts;
    pts.push_back(At(s0, -h));
    if (end1 == EndKind::Break) {
        for (Vec p : BreakPoints(*this, s1, +1, 0))
            pts.push_back(p);
    } else {
        pts.push_back(At(s1, -h));
        pts.push_back(At(s1, h));
    }
    if (end0 == EndKind::Break) {
        auto bp = BreakPoints(*this, s0, -1, 0);
        for (auto it = bp.rbegin(); it != bp.rend(); ++it)
            pts.push_back(*it);
        pts.pop_back(); // the first point closes the outline
    } else {
        pts.push_back(At(s0, h));
    }
    return pts;
}

Band Band::MirroredY(double axisY) const {
    Band m = *this;
    m.origin = MirrorY(origin, axisY);
    m.u = {u.x, -u.y};
    return m;
}

namespace {

struct Segment {
    Vec a, b;
};

// The drawn outline of a band: its two long edges and its straight ends (broken ends are drawn
// by their break symbol).
std::vector<Segment> OutlineSegments(const Band& b) {
    const double h = b.width / 2;
    std::vector<Segment> segs = {{b.At(b.s0, h), b.At(b.s1, h)}, {b.At(b.s0, -h), b.At(b.s1, -h)}};
    if (b.end0 == EndKind::Straight) segs.push_back({b.At(b.s0, -h), b.At(b.s0, h)});
    if (b.end1 == EndKind::Straight) segs.push_back({b.At(b.s1, -h), b.At(b.s1, h)});
    return segs;
}

void DrawBand(SvgCanvas& c, const Band& b, std::string_view fill) {
    c.Polygon(b.FillOutline(), fill);
    for (const Segment& s : OutlineSegments(b))
        c.Line(s.a, s.b, kOutlinePen);
    const Pen breakPen{"#000000", 0.8, {}};
    if (b.end0 == EndKind::Break) c.Polyline(BreakPoints(b, b.s0, -1, 3), breakPen);
    if (b.end1 == EndKind::Break) c.Polyline(BreakPoints(b, b.s1, +1, 3), breakPen);
}

} // namespace

void DrawMembers(SvgCanvas& c, const Band& back, std::string_view backFill, const Band& front,
                 std::string_view frontFill) {
    DrawBand(c, back, backFill);
    DrawBand(c, front, frontFill);
    const std::vector<Vec> cover = front.Corners();
    for (const Segment& s : OutlineSegments(back)) {
        if (auto part = ClipSegmentToConvex(s.a, s.b, cover)) {
            const Vec d = s.b - s.a;
            c.Line(s.a + d * part->first, s.a + d * part->second, kCoveredPen);
        }
    }
}

void DrawBolt(SvgCanvas& c, Vec centre, double radius) {
    c.Circle(centre, radius, "#000000");
}

void DrawCentredName(SvgCanvas& c, Vec centre, std::string_view name, double size, Face face) {
    const Font font{face == Face::Sans ? kSansFamily : kSerifFamily, size, face == Face::SerifItalic};
    // Names are lower-case letters with digits: centre the box from the baseline to cap height.
    c.Text({centre.x, centre.y - size * kCapHeight / 2}, name, font, Anchor::Middle);
}

void DrawDimension(SvgCanvas& c, Vec a, Vec b, std::string_view name, Vec side, double nameSize, Face face) {
    const Vec d = Unit(b - a);
    c.Line(a - d * 2.5, b + d * 2.5, kThinPen);
    // Oblique ticks, a quarter turn from the line as drawings of timber structures show them.
    const Vec tick = Rotate(d, kPi / 4) * 3.5;
    const Pen tickPen{"#000000", 1.0, {}};
    c.Line(a - tick, a + tick, tickPen);
    c.Line(b - tick, b + tick, tickPen);
    if (name.empty()) return;
    const Vec s = Unit(side);
    const double w = TextWidth(name, face, nameSize);
    const double h = nameSize * kCapHeight;
    const double reach = std::abs(s.x) * w / 2 + std::abs(s.y) * h / 2;
    DrawCentredName(c, (a + b) * 0.5 + s * (reach + 3.5), name, nameSize, face);
}

void DrawExtension(SvgCanvas& c, Vec from, Vec to, double gap) {
    const Vec d = Unit(to - from);
    if (Length(to - from) <= gap) return;
    c.Line(from + d * gap, to + d * 3.0, kThinPen);
}

void DrawLoadArrow(SvgCanvas& c, Vec tail, Vec tip, double headLength, double headHalfWidth) {
    const Vec d = Unit(tip - tail);
    const Vec n = Perp(d);
    const Vec base = tip - d * headLength;
    c.Line(tail, base + d * 0.5, Pen{"#000000", 1.6, {}});
    c.Polygon({tip, base + n * headHalfWidth, base - n * headHalfWidth}, "#000000");
}

std::vector<Vec> ArcPoints(Vec centre, double radius, double a0Deg, double a1Deg) {
    const int steps = std::max(2, static_cast<int>(std::ceil(std::abs(a1Deg - a0Deg) / 4.0)));
    std::vector<Vec> pts;
    for (int i = 0; i <= steps; ++i) {
        const double a = a0Deg + (a1Deg - a0Deg) * i / steps;
        pts.push_back(centre + FromAngle(a) * radius);
    }
    return pts;
}

} // namespace varnok::figgen
