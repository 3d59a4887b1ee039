#include "InputChecks.h"

#include "EffectiveSplitting.h"
#include "Files.h"
#include "NorwegianEnglish.h"

#include <cmath>
#include <string>

namespace varnok {

namespace {

// What a box checks beyond a finite value greater than 0.
enum class Limit { None, RightAngle, BelowDepth };

struct NumberBoxRule {
    std::string_view box;
    NorwegianEnglish notPositive; // a value <= 0
    Limit limit;
};

// The messages are the program's own, blanks and spelling included.
constexpr NumberBoxRule kNumberBoxes[] = {
    {"Txt_h1", {" h =< 0 ", " h =< 0 "}, Limit::None},
    {"Txt_b1", {"b1 = < 0 ", "b1 =< 0 "}, Limit::None},
    {"Txt_h2", {" h =< 0 ", " h =< 0 "}, Limit::None},
    {"Txt_b2", {" b < 0 ", " b < 0 "}, Limit::None},
    {"Txt_last",
     {"Last må angies som posetiv > 0", " Load has to be given as a posetiv value > 0  "},
     Limit::None},
    {"Txt_alp", {"alp = < 0 ", "alp =< 0 "}, Limit::RightAngle},
    {"Txt_man_he", {" he < 0.1 ", " he < 0.1 "}, Limit::BelowDepth},
};

// The angle between load and grain lies in 0 < alpha <= 90 degrees; beyond it the spacing rules,
// which take cos alpha with its sign, fall below their minimum.
constexpr float kLargestAngle = 90;

InputVerdict Refused(std::string_view message) {
    return {false, 0, message};
}

} // namespace

std::string_view InputMismatchMessage(std::string_view languageCode) {
    return InKnownLanguage(languageCode, {"Ikke akseptabel karakter ", "Input string mismatch "});
}

InputVerdict CheckNumberBox(std::string_view box, std::string_view text, const GlobalParameter& g) {
    const NumberBoxRule* rule = nullptr;
    for (const NumberBoxRule& r : kNumberBoxes)
        if (r.box == box) rule = &r;
    if (!rule) return Refused({});

    std::string typed(text);
    const float v = ParseNumber(typed);
    const std::string_view language = g.LanguageCode;
    if (!std::isfinite(v)) return Refused(InputMismatchMessage(language));
    if (v <= 0) return Refused(InKnownLanguage(language, rule->notPositive));
    if (rule->limit == Limit::RightAngle && v > kLargestAngle)
        return Refused(InKnownLanguage(language, {"alp > 90 ", "alp > 90 "}));
    if (rule->limit == Limit::BelowDepth) {
        if (v >= SplitMemberOf(g, g.ConnectionType).h_mm)
            return Refused(g.ConnectionType == 1   ? " he  >  h  (Undergurt)"
                           : g.ConnectionType == 2 ? " he   >  h  (Overgurt)"
                                                   : " he   >  h  (Bjelke)");
    }
    return {true, v, {}};
}

} // namespace varnok
