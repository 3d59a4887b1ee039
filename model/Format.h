#pragma once
// Numbers in labels, boxes and the report are written with masks such as "0.00 ", "0.0", "0",
// "00" and "  00": the zeros before the mark give the least number of integer digits, those after
// it the decimals, every other character is copied (a trailing blank adds one blank). The decimal
// mark is the user's, there is no digit grouping, and halves round away from zero.

#include <string>
#include <string_view>

namespace varnok {

std::string FormatMask(double value, std::string_view mask, char decimalSeparator = '.');

} // namespace varnok
