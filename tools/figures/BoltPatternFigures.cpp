#include "BoltPatternFigures.h"

#include "Drafting.h"

#include <algorithm>
#include <cmath>

namespace varnok::figgen {
namespace {

constexpr int kSize = 250; // units of the drawing frame, both ways

// The size in px of the figures of each connection type, as the boxes that show them expect.
int PixelSizeOfType(int type) {
    switch (type) {
    case 1:
        return 256;
    case 2:
    case 3:
        return 252;
    default:
        return 248;
    }
}
constexpr std::string_view kFrontFill = "#E7CE1A"; // darker ochre, the member in front
constexpr std::string_view kBackFill = "#FFF112";  // bright yellow, the member behind

// The drawn joint of one connection type: the two members, where the bolt group sits and
// where each chain of distances is drawn.
struct PatternFrame {
    Band m1, m2;
    bool m1InFront = true;
    Vec centre;       // centre of the bolt group
    double step1 = 0; // px between bolts along member 1
    double step2 = 0; // px between bolts along member 2
    Vec firstEdge1;   // direction towards the edge from which the rows across member 1 start
    Vec firstEdge2;
    double acrossAt1 = 0; // s on member 1 where its distances across are drawn
    double acrossAt2 = 0;
    double alongAt1 = 0; // t beside member 1 where its distances along it are drawn
    double alongAt2 = 0;
    // Where the members cross at right angles a spacing along one member is a distance across
    // the other, so it is drawn and named once, among the distances across.
    bool alongSpacings = true;
    int loadedMember = 1;
    double arrowNear = 0; // s on the loaded member: the arrow's end nearer the bolts
    double arrowFar = 0;
};

// Type 1, truss heel: the top chord (member 1) rises to the right in front of the bottom chord
// (member 2) and ends below it; the bottom chord ends on the left.
PatternFrame Type1Frame() {
    PatternFrame f;
    const Vec c{118, 110};
    f.m2 = MakeBand({0, 110}, 0, 70, 6, EndKind::Straight, 246, EndKind::Break);
    f.m1 = MakeBand(c, 40, 64, -110, EndKind::Straight, 136, EndKind::Break);
    f.m1InFront = true;
    f.centre = c;
    f.step1 = 28;
    f.step2 = 28;
    f.firstEdge1 = f.m1.n();
    f.firstEdge2 = {0, 1};
    f.acrossAt1 = 76;
    f.acrossAt2 = 224;
    f.alongAt1 = 42;
    f.alongAt2 = 78;
    f.loadedMember = 1;
    f.arrowNear = 101;
    f.arrowFar = 129;
    return f;
}

// Type 2, beam and column: the column (member 2) hangs in front of the sloping beam (member 1),
// which runs on past both sides of the joint.
PatternFrame Type2Frame() {
    PatternFrame f;
    const Vec c{120, 150};
    f.m1 = MakeBand(c, 30, 90, -108, EndKind::Break, 112, EndKind::Break);
    f.m2 = MakeBand({120, 0}, 90, 60, 8, EndKind::Break, 182, EndKind::Straight);
    f.m1InFront = false;
    f.centre = {120, 134};
    f.step1 = 26;
    f.step2 = 22;
    f.firstEdge1 = f.m1.n();
    f.firstEdge2 = {-1, 0};
    f.acrossAt1 = 75;
    f.acrossAt2 = 62;
    f.alongAt1 = 57;
    f.alongAt2 = -44;
    f.loadedMember = 2;
    f.arrowNear = 46;
    f.arrowFar = 18;
    return f;
}

// Type 3: the sloping member 1 runs in front of the end of the horizontal member 2.
PatternFrame Type3Frame() {
    PatternFrame f;
    const Vec c{95, 115};
    f.m1 = MakeBand(c, 50, 90, -88, EndKind::Break, 134, EndKind::Break);
    f.m2 = MakeBand({0, 115}, 0, 60, 62, EndKind::Straight, 243, EndKind::Break);
    f.m1InFront = true;
    f.centre = {116, 115};
    f.step1 = 24;
    f.step2 = 20;
    f.firstEdge1 = f.m1.n();
    f.firstEdge2 = {0, 1};
    f.acrossAt1 = 85;
    f.acrossAt2 = 190;
    f.alongAt1 = -72;
    f.alongAt2 = 44;
    f.loadedMember = 2;
    f.arrowNear = 213;
    f.arrowFar = 241;
    return f;
}

// Type 4: the column (member 2) hangs in front of the end of the horizontal beam (member 1).
PatternFrame Type4Frame() {
    PatternFrame f;
    f.m1 = MakeBand({0, 163}, 0, 96, 8, EndKind::Break, 222, EndKind::Straight);
    f.m2 = MakeBand({140, 0}, 90, 80, 8, EndKind::Break, 203, EndKind::Straight);
    f.m1InFront = false;
    f.centre = {140, 160};
    f.step1 = 26;
    f.step2 = 26;
    f.firstEdge1 = {0, 1};
    f.firstEdge2 = {-1, 0};
    f.acrossAt1 = 62;
    f.acrossAt2 = 98;
    f.alongAt1 = 62;
    f.alongAt2 = -54;
    f.alongSpacings = false;
    f.loadedMember = 2;
    f.arrowNear = 72;
    f.arrowFar = 28;
    return f;
}

// Type 5 is type 4 with the column standing on the beam: the drawing of type 4 reflected in a
// horizontal line, with the rows across each member still counted from the same edges.
PatternFrame Type5Frame() {
    PatternFrame f = Type4Frame();
    const double axis = kSize / 2.0;
    f.m1 = f.m1.MirroredY(axis);
    f.m2 = f.m2.MirroredY(axis);
    f.centre = MirrorY(f.centre, axis);
    f.alongAt1 = -f.alongAt1;
    f.alongAt2 = -f.alongAt2;
    return f;
}

PatternFrame FrameOfType(int type) {
    switch (type) {
    case 1:
        return Type1Frame();
    case 2:
        return Type2Frame();
    case 3:
        return Type3Frame();
    case 4:
        return Type4Frame();
    default:
        return Type5Frame();
    }
}

struct Bolt {
    Vec p;
    int i1; // position in the line along member 1
    int i2; // position in the line along member 2
};

std::vector<Bolt> BoltsOf(const PatternFrame& f, const Layout& l) {
    std::vector<Bolt> bolts;
    for (int i2 = 0; i2 < l.alongMember2; ++i2)
        for (int i1 = 0; i1 < l.alongMember1; ++i1) {
            const double o1 = (i1 - (l.alongMember1 - 1) / 2.0) * f.step1;
            const double o2 = (i2 - (l.alongMember2 - 1) / 2.0) * f.step2;
            bolts.push_back({f.centre + f.m1.u * o1 + f.m2.u * o2, i1, i2});
        }
    return bolts;
}

// Distinct values, within half a pixel.
std::vector<double> Distinct(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    std::vector<double> out;
    for (double x : v)
        if (out.empty() || x - out.back() > 0.5) out.push_back(x);
    return out;
}

double Sign(double v) {
    return v < 0 ? -1.0 : 1.0;
}

// Everything drawn for one member: bolt lines along it, extension lines and named dimensions.
struct MemberDrawing {
    struct Dim {
        Vec a, b, side;
        std::string name;
    };
    std::vector<std::pair<Vec, Vec>> boltLines;
    std::vector<std::pair<Vec, Vec>> extensions;
    std::vector<Dim> dims;
};

MemberDrawing DrawingOfMember(const PatternFrame& f, const std::vector<Bolt>& bolts, int member) {
    const Band& b = member == 1 ? f.m1 : f.m2;
    const Vec firstEdge = member == 1 ? f.firstEdge1 : f.firstEdge2;
    const double station = member == 1 ? f.acrossAt1 : f.acrossAt2;
    const double alongAt = member == 1 ? f.alongAt1 : f.alongAt2;
    const char prefix = member == 1 ? 'a' : 'b';
    const double h = b.width / 2;
    MemberDrawing d;
    int row = 0;
    auto addDim = [&](Vec p, Vec q, Vec side) {
        d.dims.push_back({p, q, side, std::string(1, prefix) + std::to_string(++row)});
    };

    // Across the member: from the first edge over every bolt line to the other edge.
    std::vector<double> ts;
    double meanS = 0;
    for (const Bolt& bolt : bolts) {
        ts.push_back(b.T(bolt.p));
        meanS += b.S(bolt.p) / bolts.size();
    }
    ts = Distinct(ts);
    const double first = Sign(Dot(b.n(), firstEdge));
    std::sort(ts.begin(), ts.end(), [&](double x, double y) { return x * first > y * first; });
    std::vector<double> across = {first * h};
    across.insert(across.end(), ts.begin(), ts.end());
    across.push_back(-first * h);
    const Vec acrossSide = b.u * Sign(station - meanS);
    for (std::size_t k = 0; k + 1 < across.size(); ++k)
        addDim(b.At(station, across[k]), b.At(station, across[k + 1]), acrossSide);
    // The bolt lines along the member run on to these distances and so serve as their
    // extension lines.
    for (double t : ts) {
        double lo = 1e9, hi = -1e9;
        for (const Bolt& bolt : bolts)
            if (std::abs(b.T(bolt.p) - t) < 0.5) {
                lo = std::min(lo, b.S(bolt.p));
                hi = std::max(hi, b.S(bolt.p));
            }
        lo = station < lo ? station - 3 : lo - 9;
        hi = station > hi ? station + 3 : hi + 9;
        d.boltLines.push_back({b.At(lo, t), b.At(hi, t)});
    }

    // Along the member: the spacings between successive bolt lines, then the end distance.
    const bool hasEnd = b.end0 == EndKind::Straight || b.end1 == EndKind::Straight;
    const double endS = b.end1 == EndKind::Straight ? b.s1 : b.s0;
    const double toEnd = b.end1 == EndKind::Straight ? 1.0 : hasEnd ? -1.0 : 1.0;
    std::vector<const Bolt*> line; // the bolts whose positions the chain marks
    if (f.alongSpacings) {
        // Take the line of bolts along the member nearest its end (or nearest the chain).
        auto lineKey = [&](const Bolt& bolt) { return member == 1 ? bolt.i2 : bolt.i1; };
        auto score = [&](const Bolt& bolt) {
            return hasEnd ? -std::abs(endS - b.S(bolt.p)) : Sign(alongAt) * b.T(bolt.p);
        };
        const Bolt* best = &bolts.front();
        for (const Bolt& bolt : bolts)
            if (score(bolt) > score(*best) + 1e-9) best = &bolt;
        for (const Bolt& bolt : bolts)
            if (lineKey(bolt) == lineKey(*best)) line.push_back(&bolt);
        if (!hasEnd && line.size() < 2) line.clear();
    } else if (hasEnd) {
        const Bolt* best = &bolts.front();
        for (const Bolt& bolt : bolts)
            if (toEnd * b.S(bolt.p) > toEnd * b.S(best->p) + 1e-9 ||
                (std::abs(b.S(bolt.p) - b.S(best->p)) < 1e-9 &&
                 Sign(alongAt) * b.T(bolt.p) > Sign(alongAt) * b.T(best->p)))
                best = &bolt;
        line.push_back(best);
    }
    std::sort(line.begin(), line.end(),
              [&](const Bolt* x, const Bolt* y) { return toEnd * b.S(x->p) < toEnd * b.S(y->p); });
    std::vector<double> along;
    for (const Bolt* bolt : line) {
        along.push_back(b.S(bolt->p));
        d.extensions.push_back(
            {bolt->p + b.n() * (Sign(alongAt - b.T(bolt->p)) * 3.5), b.At(b.S(bolt->p), alongAt)});
    }
    if (hasEnd && !line.empty()) {
        along.push_back(endS);
        d.extensions.push_back({b.At(endS, Sign(alongAt) * h), b.At(endS, alongAt)});
    }
    const Vec alongSide = b.n() * Sign(alongAt);
    for (std::size_t k = 0; k + 1 < along.size(); ++k)
        addDim(b.At(along[k], alongAt), b.At(along[k + 1], alongAt), alongSide);
    return d;
}

} // namespace

std::string BoltPatternSvg(const Layout& layout, bool compression) {
    const PatternFrame f = FrameOfType(layout.type);
    const auto bolts = BoltsOf(f, layout);
    const int px = PixelSizeOfType(layout.type);
    SvgCanvas c(px, px,
                "Bolt pattern " + std::string(ShortLabel(layout.label)) +
                    (compression ? ", compression" : ", tension"),
                kSize, kSize);
    if (f.m1InFront)
        DrawMembers(c, f.m2, kBackFill, f.m1, kFrontFill);
    else
        DrawMembers(c, f.m1, kBackFill, f.m2, kFrontFill);

    const MemberDrawing d1 = DrawingOfMember(f, bolts, 1);
    const MemberDrawing d2 = DrawingOfMember(f, bolts, 2);
    for (const auto* d : {&d1, &d2})
        for (const auto& [p, q] : d->boltLines)
            c.Line(p, q, kBoltLinePen);
    for (const auto* d : {&d1, &d2})
        for (const auto& [p, q] : d->extensions)
            DrawExtension(c, p, q);
    for (const auto* d : {&d1, &d2})
        for (const auto& dim : d->dims)
            DrawDimension(c, dim.a, dim.b, dim.name, dim.side);
    for (const Bolt& bolt : bolts)
        DrawBolt(c, bolt.p);

    const Band& loaded = f.loadedMember == 1 ? f.m1 : f.m2;
    const Vec nearEnd = loaded.At(f.arrowNear, 0), farEnd = loaded.At(f.arrowFar, 0);
    c.BeginGroup("load-arrow");
    if (compression)
        DrawLoadArrow(c, farEnd, nearEnd);
    else
        DrawLoadArrow(c, nearEnd, farEnd);
    c.EndGroup();
    return c.Document();
}

} // namespace varnok::figgen
