#pragma once
// Every figure the program asks for: its store, its picture name and how it is drawn. The
// files are written as <store>/<picture>.svg under the figure folder, with a resource list that
// compiles them into the program under the prefix /figures.

#include <functional>
#include <string>
#include <vector>

namespace varnok::figgen {

struct FigureEntry {
    std::string store;
    std::string picture;
    std::function<std::string()> svg;
};

std::vector<FigureEntry> Catalogue();

// The Qt resource list of the figures, as figures/figures.qrc.
std::string ResourceList(const std::vector<FigureEntry>& entries);

} // namespace varnok::figgen
