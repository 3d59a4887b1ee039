#pragma once
// The elements of a timber-connection drawing: members as bands with straight or broken ends,
// bolts and their dash-dotted bolt lines, dimension lines with oblique ticks and a name,
// extension lines, load arrows and angle arcs.

#include "FontMetrics.h"
#include "SvgCanvas.h"

#include <string_view>
#include <vector>

namespace varnok::figgen {

// Line styles shared by all drawings.
inline constexpr Pen kOutlinePen{"#000000", 1.0, {}};
inline constexpr Pen kCoveredPen{"#000000", 0.8, "4 2.5"};      // edges behind the front member
inline constexpr Pen kBoltLinePen{"#000000", 0.5, "9 2 1.5 2"}; // dash-dotted bolt lines
inline constexpr Pen kThinPen{"#000000", 0.6, {}};              // dimension and extension lines
inline constexpr double kNameSize = 10;                         // px, names of distances

enum class EndKind { Straight, Break };

// A straight member seen from the side: a band of `width` about an axis through `origin` in
// direction `u` (a unit vector), from s0 to s1 along the axis. A point is given by its
// coordinate s along the axis and t across it (t > 0 on the left of u).
struct Band {
    Vec origin;
    Vec u;
    double width = 0;
    double s0 = 0;
    double s1 = 0;
    EndKind end0 = EndKind::Break;
    EndKind end1 = EndKind::Break;

    Vec n() const { return Perp(u); }
    Vec At(double s, double t) const { return origin + u * s + n() * t; }
    double S(Vec p) const { return Dot(p - origin, u); }
    double T(Vec p) const { return Dot(p - origin, n()); }
    // The four corners, for clipping what lies behind the band.
    std::vector<Vec> Corners() const;
    // The outline to fill, with the notch of each broken end.
    std::vector<Vec> FillOutline() const;
    // The same band reflected in the horizontal line y = axisY (s is kept, t changes sign).
    Band MirroredY(double axisY) const;
};

// A band whose axis leaves `origin` at `angleDeg` degrees counter-clockwise from the x axis.
inline Band MakeBand(Vec origin, double angleDeg, double width, double s0, EndKind e0, double s1,
                     EndKind e1) {
    return Band{origin, FromAngle(angleDeg), width, s0, s1, e0, e1};
}

// Two members, the one behind first; the edges of the member behind that lie under the front
// member are drawn dashed across it.
void DrawMembers(SvgCanvas& c, const Band& back, std::string_view backFill, const Band& front,
                 std::string_view frontFill);

// A bolt, seen end on.
void DrawBolt(SvgCanvas& c, Vec centre, double radius = 3.6);

// A dimension line from a to b with oblique ticks at both ends and its name beside the middle of
// the line, towards `side` (a direction away from the line).
void DrawDimension(SvgCanvas& c, Vec a, Vec b, std::string_view name, Vec side, double nameSize = kNameSize,
                   Face face = Face::Sans);

// An extension line from a feature at `from` out to a dimension line at `to`, leaving a small gap
// at the feature and running a little past the dimension line.
void DrawExtension(SvgCanvas& c, Vec from, Vec to, double gap = 2.0);

// A solid black triangular head on a short shaft, pointing at `tip`.
void DrawLoadArrow(SvgCanvas& c, Vec tail, Vec tip, double headLength = 11, double headHalfWidth = 4.5);

// Points of a circular arc from angle a0 to a1 (degrees, counter-clockwise).
std::vector<Vec> ArcPoints(Vec centre, double radius, double a0Deg, double a1Deg);

// A name drawn with its visual centre at `centre`.
void DrawCentredName(SvgCanvas& c, Vec centre, std::string_view name, double size = kNameSize,
                     Face face = Face::Sans);

} // namespace varnok::figgen
