#pragma once
// The language rule of most of the detailed sheet: Norwegian when the language code is exactly
// "Nor", English for "Eng" and for any other code.

#include "GlobalParameter.h"

#include <string_view>

namespace varnok {

inline std::string_view SheetText(const GlobalParameter& g, std::string_view norwegian,
                                  std::string_view english) {
    return g.LanguageCode == "Nor" ? norwegian : english;
}

} // namespace varnok
