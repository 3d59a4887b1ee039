#pragma once
// The drawing code's colour values (blue x 65536 + green x 256 + red) as Qt colours.

#include "DrawingSurface.h"

#include <QColor>

namespace varnok {

inline QColor ToQColor(Colour c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

} // namespace varnok
