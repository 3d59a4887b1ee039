/*
 * Forwards to the shared formatting and printing routines with the surface and decimal sign that
 * Lines holds.
 */
#include "CapacityLines.h"

#include "Format.h"

namespace varnok::capacity {

std::string Lines::Format(double value, std::string_view mask) const {
    return FormatMask(value, mask, decimalSeparator_);
}

std::string Lines::Kilonewtons(float newtons) const {
    return KilonewtonsText(newtons, decimalSeparator_);
}

void Lines::At(float x, float y, std::string_view text) {
    PrintAt(surface_, x, y, text);
}

// Leaves the font not bold, even if it was bold before the call.
void Lines::BoldAt(float x, float y, std::string_view text) {
    surface_.SetFontBold(true);
    At(x, y, text);
    surface_.SetFontBold(false);
}

} // namespace varnok::capacity
