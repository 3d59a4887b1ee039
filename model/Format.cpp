#include "Format.h"

#include <charconv>
#include <cmath>

namespace varnok {

namespace {

// value >= 0 written with exactly `decimals` decimals, halves rounded away from zero on the
// exact binary value (so 0.125 gives "0.13" and 2.675, stored just below, gives "2.67").
std::string RoundedDigits(double value, int decimals) {
    // Enough digits beyond the kept ones that the rounding done by to_chars itself cannot
    // create or hide a tie at the kept position.
    const int extra = 25;
    char buffer[400];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed,
                                         decimals + extra);
    if (ec != std::errc()) return "0";
    std::string s(buffer, end);
    const std::size_t point = s.find('.');
    std::string digits = s.substr(0, point) + s.substr(point + 1); // all digits, no mark
    const std::size_t intDigits = point;
    const std::size_t keep = intDigits + static_cast<std::size_t>(decimals);
    const bool roundUp = digits[keep] >= '5';
    digits.resize(keep);
    if (roundUp) {
        int i = static_cast<int>(keep) - 1;
        while (i >= 0 && digits[i] == '9') digits[i--] = '0';
        if (i >= 0)
            ++digits[i];
        else
            digits.insert(digits.begin(), '1');
    }
    const std::size_t newIntDigits = digits.size() - static_cast<std::size_t>(decimals);
    std::string out = digits.substr(0, newIntDigits);
    if (decimals > 0) out += "." + digits.substr(newIntDigits);
    return out;
}

} // namespace

std::string FormatMask(double value, std::string_view mask, char decimalSeparator) {
    // The number pattern is the first run of '0' and '.'; text before and after it is literal.
    const std::size_t first = mask.find_first_of("0.");
    if (first == std::string_view::npos) return std::string(mask);
    std::size_t last = first;
    while (last < mask.size() && (mask[last] == '0' || mask[last] == '.')) ++last;
    const std::string_view pattern = mask.substr(first, last - first);
    const std::size_t point = pattern.find('.');
    const int intZeros = static_cast<int>(point == std::string_view::npos ? pattern.size() : point);
    const int decimals =
        point == std::string_view::npos ? 0 : static_cast<int>(pattern.size() - point - 1);

    if (!std::isfinite(value)) return std::string(mask.substr(0, first)) + "?" + std::string(mask.substr(last));

    std::string number = RoundedDigits(std::fabs(value), decimals);
    const std::size_t numberPoint = number.find('.');
    const int haveInt = static_cast<int>(numberPoint == std::string::npos ? number.size() : numberPoint);
    if (haveInt < intZeros) number.insert(0, static_cast<std::size_t>(intZeros - haveInt), '0');
    // A mask without integer zeros (".00") drops a lone leading zero, as "0.5" becomes ".50".
    if (intZeros == 0 && number.rfind("0.", 0) == 0) number.erase(0, 1);
    if (numberPoint != std::string::npos) {
        const std::size_t p = number.find('.');
        number[p] = decimalSeparator;
    }
    const bool isZero = number.find_first_not_of("0.,") == std::string::npos;
    if (value < 0 && !isZero) number.insert(0, "-");
    return std::string(mask.substr(0, first)) + number + std::string(mask.substr(last));
}

std::string KilonewtonsText(float newtons, char decimalSeparator) {
    const float kN = newtons / 1000.0f;
    return FormatMask(kN, "0.00", decimalSeparator) + "  kN";
}

} // namespace varnok
