#include "platform/decimal_number.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace platform {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Whether a decimal text out of a double's range is too small rather than too
// large: the place of its first significant digit, plus its exponent, lies
// below the units.
bool underflows(std::string_view text) {
    long place = 0;  // of the first significant digit, 0 for the units
    bool found = false;
    long wholeDigits = 0;
    std::size_t i = 0;
    for (; i < text.size() && isDigit(text[i]); ++i, ++wholeDigits) {
        if (!found && text[i] != '0') {
            found = true;
            place = wholeDigits;  // counted from the left for now
        }
    }
    if (found) {
        place = wholeDigits - 1 - place;
    }
    if (i < text.size() && text[i] == '.') {
        for (long decimals = 1; ++i < text.size() && isDigit(text[i]); ++decimals) {
            if (!found && text[i] != '0') {
                found = true;
                place = -decimals;
            }
        }
    }
    long exponent = 0;
    if (i < text.size()) {  // the exponent, e or E and an optional sign
        const bool negative = text[i + 1] == '-';
        for (i += negative || text[i + 1] == '+' ? 2 : 1; i < text.size(); ++i) {
            exponent = std::min(exponent * 10 + (text[i] - '0'), 100000L);
        }
        exponent = negative ? -exponent : exponent;
    }
    return place + exponent < 0;
}

}  // namespace

std::optional<double> decimalValue(std::string_view text) {
    const bool negative = text.front() == '-';
    if (text.front() == '+' || negative) {
        text.remove_prefix(1);  // from_chars takes a minus sign only
    }
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) {
        if (!underflows(text)) {
            return std::nullopt;
        }
        value = 0;
    } else if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

std::string generalDecimal(double value) {
    std::array<char, 40> buffer{};
    auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                 std::chars_format::general, 15);
    std::string text(buffer.data(), written.ptr);
    for (char& c : text) {  // E, INF and NAN, as "%G" writes them
        c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return text;
}

}  // namespace platform
