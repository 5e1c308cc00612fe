#include "platform/decimal_number.h"

#include <locale.h>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {

// The C locale, made once: the C runtime's locale is shared by everything in
// the process, so the conversions never rely on it staying "C".
_locale_t cLocale() {
    static const _locale_t locale = _create_locale(LC_ALL, "C");
    return locale;
}

}  // namespace

std::optional<double> decimalValue(std::string_view text) {
    const std::string terminated(text);
    char* end = nullptr;
    // Too large reads as infinity; too small as 0 or the nearest tiny double.
    const double value = _strtod_l(terminated.c_str(), &end, cLocale());
    if (end != terminated.c_str() + terminated.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::string generalDecimal(double value) {
    std::array<char, 40> buffer{};
    const int length = _snprintf_l(buffer.data(), buffer.size(), "%.15G", cLocale(), value);
    std::string text(buffer.data(), length > 0 ? static_cast<std::size_t>(length) : 0);
    // The C runtime writes three exponent digits ("1E+020"); the C standard,
    // and so the settings written on other systems, two at the least.
    const std::size_t e = text.find('E');
    if (e != std::string::npos && text.size() - e == 5 && text[e + 2] == '0') {
        text.erase(e + 2, 1);
    }
    return text;
}

}  // namespace platform
