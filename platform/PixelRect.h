#pragma once
// A stored layout's twips rectangle as the whole-pixel rectangle a widget is placed at.

#include "ScreenMetrics.h"

#include <QRect>

namespace varnok {

inline QRect PixelRectFromTwips(const TwipsRect& r, int dpiX, int dpiY) {
    return QRect(WholePixelsFromTwips(r.Left, dpiX), WholePixelsFromTwips(r.Top, dpiY),
                 WholePixelsFromTwips(r.Width, dpiX), WholePixelsFromTwips(r.Height, dpiY));
}

} // namespace varnok
