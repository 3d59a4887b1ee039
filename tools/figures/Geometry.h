#pragma once
// Plane geometry of the figure generator. Figure coordinates are pixels with the origin at the
// lower-left corner and y growing upward; the canvas turns them into SVG's downward y.

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace varnok::figgen {

inline constexpr double kPi = 3.14159265358979323846;

struct Vec {
    double x = 0;
    double y = 0;
};

inline Vec operator+(Vec a, Vec b) {
    return {a.x + b.x, a.y + b.y};
}
inline Vec operator-(Vec a, Vec b) {
    return {a.x - b.x, a.y - b.y};
}
inline Vec operator-(Vec a) {
    return {-a.x, -a.y};
}
inline Vec operator*(Vec a, double k) {
    return {a.x * k, a.y * k};
}
inline Vec operator*(double k, Vec a) {
    return {a.x * k, a.y * k};
}
inline double Dot(Vec a, Vec b) {
    return a.x * b.x + a.y * b.y;
}
inline double Cross(Vec a, Vec b) {
    return a.x * b.y - a.y * b.x;
}
inline double Length(Vec a) {
    return std::sqrt(Dot(a, a));
}
inline Vec Unit(Vec a) {
    const double l = Length(a);
    return l > 0 ? a * (1.0 / l) : Vec{};
}
// The normal to the left of a direction (counter-clockwise quarter turn).
inline Vec Perp(Vec a) {
    return {-a.y, a.x};
}
inline Vec Rotate(Vec a, double radians) {
    const double c = std::cos(radians), s = std::sin(radians);
    return {a.x * c - a.y * s, a.x * s + a.y * c};
}
inline Vec FromAngle(double degrees) {
    return {std::cos(degrees * kPi / 180.0), std::sin(degrees * kPi / 180.0)};
}
// Reflection in the horizontal line y = axisY.
inline Vec MirrorY(Vec a, double axisY) {
    return {a.x, 2 * axisY - a.y};
}

// Intersection of the lines p + s·u and q + t·v, or nothing for parallel lines.
inline std::optional<Vec> IntersectLines(Vec p, Vec u, Vec q, Vec v) {
    const double den = Cross(u, v);
    if (std::abs(den) < 1e-12) return std::nullopt;
    const double s = Cross(q - p, v) / den;
    return p + u * s;
}

// The part of the segment a-b inside a convex polygon (either winding), as parameters
// 0 <= t0 < t1 <= 1 along the segment; nothing when the segment misses the polygon.
inline std::optional<std::pair<double, double>> ClipSegmentToConvex(Vec a, Vec b,
                                                                    const std::vector<Vec>& poly) {
    double area = 0;
    for (std::size_t i = 0; i < poly.size(); ++i)
        area += Cross(poly[i], poly[(i + 1) % poly.size()]);
    const double orient = area > 0 ? 1.0 : -1.0;
    double t0 = 0, t1 = 1;
    const Vec d = b - a;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const Vec p = poly[i], q = poly[(i + 1) % poly.size()];
        const Vec edge = q - p;
        // Inside means on the inner side of every edge.
        const double num = orient * Cross(edge, a - p);
        const double den = orient * Cross(edge, d);
        if (std::abs(den) < 1e-12) {
            if (num < 0) return std::nullopt;
            continue;
        }
        const double t = -num / den;
        if (den > 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 >= t1) return std::nullopt;
    }
    if (t1 - t0 < 1e-9) return std::nullopt;
    return std::make_pair(t0, t1);
}

} // namespace varnok::figgen
