#pragma once
// Where a stored figure is found among the program's resources, for the windows and the
// printed report (which render it with Qt Svg at the size of their box).

#include "FigureSelection.h"

#include <QString>

namespace varnok {

// The resource path of a figure, ":/figures/<store>/<picture>.svg"; the figure resources are
// registered on first use.
QString FigureResourcePath(const FigureKey& key);

} // namespace varnok
