#pragma once
// The fixed texts of the explanation windows, each a table of drawn rows (a line of text at its x
// and y with its weight or Greek letter, a change of text colour, a figure handed to a figure box,
// a rule) that DrawTexts walks.

#include "DrawnText.h"

#include <span>
#include <string_view>

namespace varnok {

// One text of the explanation windows, found by the name of the procedure that draws it
// ("DrawLoadDurationTextNor", "DrawMaterialFactorText", "DrawSplittingTextEng" ...).
struct ExplanationText {
    std::string_view procedure;
    std::span<const DrawnText> rows;
};

std::span<const ExplanationText> ExplanationTexts();
// The text drawn by the named procedure; an unknown name gives a text without rows.
ExplanationText FindExplanationText(std::string_view procedure);

// The face a Greek letter of these texts is printed in.
inline constexpr std::string_view kGreekFontName = "symbol";

} // namespace varnok
