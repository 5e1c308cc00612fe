// The runtime's conversions between text and numbers. Each one fails with a
// run-time error when the value does not fit its target: Type mismatch for a
// text that is no number (or no Boolean), Overflow for a number out of range.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Text to numbers. Blanks around the number, a sign, a decimal part, an exponent
// and the "&H"/"&O" prefixes are accepted; halves round to even.
std::int16_t CInt(std::string_view text);
std::uint8_t CByte(std::string_view text);
double CDbl(std::string_view text);

// Text to Boolean: "True"/"False" in any letter case, or any number (0 is false).
bool CBool(std::string_view text);

// Numbers and Booleans to text: "True"/"False", whole numbers without a
// decimal part ("6", "-1"), other doubles with up to 15 significant digits.
std::string CStr(bool value);
std::string CStr(std::int16_t value);
std::string CStr(double value);

// 16-bit integer to byte, with the range check.
std::uint8_t CByte(std::int16_t value);

// Characters.
std::string Chr(std::int16_t code);
std::string UCase(std::string_view text);
std::int16_t Asc(std::string_view text);

}  // namespace platform
