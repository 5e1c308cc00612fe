#pragma once

#include <optional>
#include <string>
#include <string_view>

// Decimal numbers as the C locale reads and writes them, whatever the user's
// locale: a point, never a comma. Linux and the headless binding use the
// standard library's character conversions; Windows the C runtime's own with
// an explicit "C" locale, which costs a fraction of the bytes in a static
// program.
namespace platform {

// The value of a decimal text already checked for its form ([-+] digits
// [. digits] [E [-+] digits]). A number too small for a double is 0, one
// too large is no number.
std::optional<double> decimalValue(std::string_view text);

// A value as "%.15G" writes it: 15 significant digits, a capital E and an
// exponent of at least two digits.
std::string generalDecimal(double value);

}  // namespace platform
