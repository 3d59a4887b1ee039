#pragma once
// Numbers in labels, boxes and the report are written with masks such as "0.00 ", "0.0", "0",
// "00" and "  00": the zeros before the mark give the least number of integer digits, those after
// it the decimals, every other character is copied (a trailing blank adds one blank). The decimal
// mark is the user's, there is no digit grouping, and halves round away from zero.

#include <string>
#include <string_view>

namespace varnok {

std::string FormatMask(double value, std::string_view mask, char decimalSeparator = '.');

// A capacity per shear plane, stored in N, as the detailed sheet and the report write it: the
// newtons divided by 1000 as a 32-bit float, with two decimals and two blanks before "kN". The
// float quotient decides the rounding, so 1005 N is "1.00  kN" (1.005 has no exact float and
// lies just below it) on the screen and on paper alike.
std::string KilonewtonsText(float newtons, char decimalSeparator = '.');

} // namespace varnok
