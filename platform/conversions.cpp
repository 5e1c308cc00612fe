/*
 * Text becomes a number by trimming blanks, then reading either &H/&O digits in their radix or the
 * checked decimal form valued by decimalValue; numberOrMismatch raises Type mismatch when neither
 * fits. The integer conversions round that number half to even and raise Overflow outside the
 * target's range. The remaining functions convert back to text, or between bytes and characters.
 */
#include "platform/conversions.h"

#include <cmath>
#include <limits>
#include <optional>

#include "platform/decimal_number.h"
#include "platform/runtime_error.h"

namespace platform {

namespace {

// Every test of a character here is ASCII only: the user's locale (a German
// decimal comma, a Turkish dotless i) never changes what a text means.
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

char upperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::optional<double> parseRadix(std::string_view digits, int radix) {
    // More than 16 digits is no number, so "&HFFFF" reads as 65535, which CInt then rejects with
    // Overflow.
    if (digits.empty() || digits.size() > 16) {
        return std::nullopt;
    }
    double value = 0;
    for (char c : digits) {
        int digit = 0;
        if (isDigit(c)) {
            digit = c - '0';
        } else if (radix == 16 && upperAscii(c) >= 'A' && upperAscii(c) <= 'F') {
            digit = upperAscii(c) - 'A' + 10;
        } else {
            return std::nullopt;
        }
        // Octal lets 8 and 9 past the digit test, so they are refused here: "&O18" is no number.
        if (digit >= radix) {
            return std::nullopt;
        }
        // For "&H1F": 0*16+1 is 1, then 1*16+15 is 31.
        value = value * radix + digit;
    }
    return value;
}

// Decimal: [sign] digits [. digits] [E [sign] digits], at least one digit.
std::optional<double> parseDecimal(std::string_view text) {
    std::size_t i = 0;
    auto digitsAt = [&](std::size_t from) {
        std::size_t n = from;
        while (n < text.size() && isDigit(text[n])) {
            ++n;
        }
        return n - from;
    };
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    std::size_t whole = digitsAt(i);
    i += whole;
    std::size_t fraction = 0;
    if (i < text.size() && text[i] == '.') {
        ++i;
        fraction = digitsAt(i);
        i += fraction;
    }
    // ".5" and "5." pass, but a lone "." or sign does not.
    if (whole + fraction == 0) {
        return std::nullopt;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            ++j;
        }
        std::size_t exponent = digitsAt(j);
        // "1E" and "1E+" are no number.
        if (exponent == 0) {
            return std::nullopt;
        }
        i = j + exponent;
    }
    // Any leftover character fails the whole text, for example a decimal comma in "1,5".
    if (i != text.size()) {
        return std::nullopt;
    }
    return decimalValue(text);
}

std::optional<double> parseNumber(std::string_view text) {
    text = trimBlanks(text);
    // Only a prefix followed by at least one character takes this path; "&H" alone falls to
    // parseDecimal and fails there.
    if (text.size() > 2 && text[0] == '&') {
        char prefix = upperAscii(text[1]);
        if (prefix == 'H') {
            return parseRadix(text.substr(2), 16);
        }
        if (prefix == 'O') {
            return parseRadix(text.substr(2), 8);
        }
        return std::nullopt;
    }
    return parseDecimal(text);
}

double numberOrMismatch(std::string_view text) {
    auto value = parseNumber(text);
    if (!value) {
        throw RuntimeError(ErrorNumber::TypeMismatch, "\"" + std::string(text) + "\"");
    }
    return *value;
}

double roundHalfEven(double value) {
    // Under the default rounding mode, nearbyint takes halves to even: 2.5 gives 2, 3.5 gives 4.
    return std::nearbyint(value);
}

template <typename Target>
Target fitOrOverflow(double value, std::string_view what) {
    double rounded = roundHalfEven(value);
    // The range is checked after rounding: 32767.4 becomes 32767 and fits an int16, while 32767.5
    // becomes 32768 and overflows.
    if (rounded < static_cast<double>(std::numeric_limits<Target>::min()) ||
        rounded > static_cast<double>(std::numeric_limits<Target>::max())) {
        throw RuntimeError(ErrorNumber::Overflow, "\"" + std::string(what) + "\"");
    }
    return static_cast<Target>(rounded);
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    // Letters compare ASCII-case-blind, so "TRUE" and "true" both match "True".
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (upperAscii(a[i]) != upperAscii(b[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::int16_t CInt(std::string_view text) {
    return fitOrOverflow<std::int16_t>(numberOrMismatch(text), text);
}

std::uint8_t CByte(std::string_view text) {
    return fitOrOverflow<std::uint8_t>(numberOrMismatch(text), text);
}

double CDbl(std::string_view text) {
    return numberOrMismatch(text);
}

bool CBool(std::string_view text) {
    std::string_view trimmed = trimBlanks(text);
    if (equalsIgnoringCase(trimmed, "True")) {
        return true;
    }
    if (equalsIgnoringCase(trimmed, "False")) {
        return false;
    }
    // Not a word, so a number decides: " 2 " is true, "0" false, and "yes" a Type mismatch.
    return numberOrMismatch(text) != 0.0;
}

std::string CStr(bool value) {
    return value ? "True" : "False";
}

std::string CStr(std::int16_t value) {
    return std::to_string(value);
}

std::string CStr(double value) {
    // Whole values below 1e15 in size print as integers, so -1.0 gives "-1"; 1e15 itself goes on
    // to generalDecimal and gives "1E+15".
    if (value == std::trunc(value) && std::fabs(value) < 1e15) {
        return std::to_string(static_cast<long long>(value));
    }
    return generalDecimal(value);
}

std::uint8_t CByte(std::int16_t value) {
    if (value < 0 || value > 255) {
        throw RuntimeError(ErrorNumber::Overflow, std::to_string(value));
    }
    return static_cast<std::uint8_t>(value);
}

std::string Chr(std::int16_t code) {
    // Codes 128 to 255 become the byte of that value.
    if (code < 0 || code > 255) {
        throw RuntimeError(ErrorNumber::InvalidProcedureCall, "Chr(" + std::to_string(code) + ")");
    }
    // Not {1, c}: braces would make a string of two characters.
    return std::string(1, static_cast<char>(code));  // NOLINT(modernize-return-braced-init-list)
}

std::string UCase(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        c = upperAscii(c);
    }
    return result;
}

std::int16_t Asc(std::string_view text) {
    if (text.empty()) {
        throw RuntimeError(ErrorNumber::InvalidProcedureCall, "Asc(\"\")");
    }
    // Read through unsigned char, so a byte above 127 gives 128..255 and never a negative number:
    // Asc(Chr(200)) is 200.
    return static_cast<std::int16_t>(static_cast<unsigned char>(text.front()));
}

}  // namespace platform
