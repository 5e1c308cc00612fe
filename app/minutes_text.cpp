#include "app/minutes_text.h"

#include <charconv>

namespace wisplet {

std::optional<std::uint8_t> MinutesPeriod(std::string_view text) {
    // ASCII digits only: from_chars reads no sign, no blank and no locale.
    if (text.empty() || text.size() > 2 || text.front() < '0' || text.front() > '9') {
        return std::nullopt;
    }
    int minutes = 0;
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, minutes);
    if (error != std::errc() || end != last || minutes < 1 || minutes > 99) {
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(minutes);
}

}  // namespace wisplet
