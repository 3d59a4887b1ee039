#pragma once
// Where a stored figure is found among the program's resources, for the windows and the
// printed report (which render it with Qt Svg at the size of their box).

#include "FigureSelection.h"
#include "Picture.h"

#include <QString>

#include <optional>
#include <string_view>

namespace varnok {

// The resource path of a figure, ":/figures/<store>/<picture>.svg"; the figure resources are
// registered on first use.
QString FigureResourcePath(const FigureKey& key);

// The stored picture of a figure of the set, read on first use and kept for the life of the
// program; an empty picture (which paints nothing) for none.
const Picture& FigurePicture(const std::optional<FigureKey>& key);

// The equation figure shown in the box of that name (an empty picture for a box that shows
// none).
const Picture& EquationPicture(std::string_view boxName);

} // namespace varnok
