#pragma once
// The language rules of the program's texts. The language code chooses between Norwegian and
// English, by one of three rules; every text follows one of them, and which one is read off its
// call:
//  - NorwegianElseEnglish: Norwegian for exactly "Nor", English for "Eng" and any other code
//    (most of the program's own texts, the report's among them);
//  - EnglishElseNorwegian: English for exactly "Eng", Norwegian for "Nor" and any other code
//    (the main window's captions and lists, its messages, the class texts);
//  - EnglishOrNorwegianOnly: English for "Eng", Norwegian for "Nor", and nothing at all for any
//    other code (the texts that a code neither language knows leaves out).
// The codes are compared exactly: "eng" or "NOR" is another code.

#include "GlobalParameter.h"

#include <optional>
#include <string_view>

namespace varnok {

enum class Language { Norwegian, English };

constexpr Language NorwegianElseEnglish(std::string_view code) {
    return code == "Nor" ? Language::Norwegian : Language::English;
}

constexpr Language EnglishElseNorwegian(std::string_view code) {
    return code == "Eng" ? Language::English : Language::Norwegian;
}

constexpr std::optional<Language> EnglishOrNorwegianOnly(std::string_view code) {
    if (code == "Eng") return Language::English;
    if (code == "Nor") return Language::Norwegian;
    return std::nullopt;
}

struct NorwegianEnglish {
    std::string_view norwegian;
    std::string_view english;
};

constexpr std::string_view InLanguage(Language language, const NorwegianEnglish& text) {
    return language == Language::Norwegian ? text.norwegian : text.english;
}

// The text by the rule of most texts: Norwegian for "Nor", English otherwise.
inline std::string_view InLanguage(const GlobalParameter& g, const NorwegianEnglish& text) {
    return InLanguage(NorwegianElseEnglish(g.LanguageCode), text);
}

// The text by the rule that leaves it out under a code neither language knows.
inline std::string_view InKnownLanguage(std::string_view code, const NorwegianEnglish& text) {
    const std::optional<Language> language = EnglishOrNorwegianOnly(code);
    return language ? InLanguage(*language, text) : std::string_view{};
}

} // namespace varnok
