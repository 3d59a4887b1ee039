#include "CapacityLines.h"

#include "Format.h"

#include <cmath>

namespace varnok::capacity {

std::string Lines::Format(double value, std::string_view mask) const {
    return FormatMask(value, mask, decimalSeparator_);
}

std::string Lines::Kilonewtons(float newtons) const {
    // Rounded in tens of newtons, which an integer number of newtons divides exactly, so that
    // 845 N is 0.85 kN as written on paper (845 / 1000 has no exact binary value and would fall
    // just below the half).
    if (!std::isfinite(newtons)) return Format(newtons, "0.00");
    std::string tens = FormatMask(static_cast<double>(newtons) / 10.0, "000", decimalSeparator_);
    tens.insert(tens.size() - 2, 1, decimalSeparator_);
    return tens;
}

void Lines::At(float x, float y, std::string_view text) {
    PrintAt(surface_, x, y, text);
}

void Lines::BoldAt(float x, float y, std::string_view text) {
    surface_.SetFontBold(true);
    At(x, y, text);
    surface_.SetFontBold(false);
}

} // namespace varnok::capacity
