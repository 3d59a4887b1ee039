/*
 * Empties the spacing set, and turns the chosen index into a bolt spacing with matching text.
 */
#include "Spacing.h"

#include <array>

namespace varnok {

void ClearSpacingData(GlobalParameter& g) {
    g.Spacing = SpacingDataSet{};
}

void GetSpacingMultipleOfD(float d, int k, float& value, SpacingText& text) {
    static constexpr std::array<SpacingText, 16> kTexts = {
        "5 x d",  "6 x d",  "7 x d",  "8 x d",  "9 x d",  "10 x d", "11 x d", "12 x d",
        "13 x d", "14 x d", "15 x d", "16 x d", "17 x d", "18 x d", "19 x d", "20 x d",
    };
    if (k < 0 || k > 15) return;
    // With d = 12 and k = 3 the value is 96, beside "8 x d".
    value = static_cast<float>((5.0 + k) * static_cast<double>(d));
    text = kTexts[k];
}

} // namespace varnok
