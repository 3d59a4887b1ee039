#pragma once
// The language rule of most of the program's own texts: Norwegian when the language code is
// exactly "Nor", English for "Eng" and for any other code.

#include "GlobalParameter.h"

#include <string_view>

namespace varnok {

struct NorwegianEnglish {
    std::string_view norwegian;
    std::string_view english;
};

inline std::string_view InLanguage(const GlobalParameter& g, const NorwegianEnglish& text) {
    return g.LanguageCode == "Nor" ? text.norwegian : text.english;
}

} // namespace varnok
