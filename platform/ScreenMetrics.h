#pragma once
// The screen's logical resolution and the twip (1/1440 inch), the unit in which the window
// layouts are given: pixels = twips x dpi / 1440, so 15 twips to a pixel at 96 dpi and 12 at
// 120 dpi.

#include <cmath>

namespace varnok {

inline constexpr double kTwipsPerInch = 1440.0;

inline double PixelsFromTwips(double twips, int dpi) {
    return twips * dpi / kTwipsPerInch;
}
// To whole pixels, the nearest; halves go away from zero.
inline int WholePixelsFromTwips(double twips, int dpi) {
    return static_cast<int>(std::lround(PixelsFromTwips(twips, dpi)));
}
inline double TwipsFromPixels(double pixels, int dpi) {
    return dpi > 0 ? pixels * kTwipsPerInch / dpi : 0.0;
}

// A rectangle of a stored window layout in twips: left, top, width and height in its container.
struct TwipsRect {
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
    double Right() const { return Left + Width; }
    double Bottom() const { return Top + Height; }
};

class ScreenMetrics {
public:
    virtual ~ScreenMetrics() = default;
    // Logical pixels per inch across and down, as whole numbers.
    virtual int LogicalDpiX() const = 0;
    virtual int LogicalDpiY() const = 0;

    double TwipsPerPixelX() const { return TwipsFromPixels(1, LogicalDpiX()); }
    double TwipsPerPixelY() const { return TwipsFromPixels(1, LogicalDpiY()); }
    double PixelsFromTwipsX(double twips) const { return PixelsFromTwips(twips, LogicalDpiX()); }
    double PixelsFromTwipsY(double twips) const { return PixelsFromTwips(twips, LogicalDpiY()); }
    double TwipsFromPixelsX(double pixels) const { return TwipsFromPixels(pixels, LogicalDpiX()); }
    double TwipsFromPixelsY(double pixels) const { return TwipsFromPixels(pixels, LogicalDpiY()); }
};

} // namespace varnok
