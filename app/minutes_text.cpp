#include "app/minutes_text.h"

#include <charconv>

namespace wisplet {

bool IsValidMinutes(const std::string& text) {
    // ASCII digits only: from_chars reads no sign, no blank and no locale.
    if (text.empty() || text.size() > 2 || text.front() < '0' || text.front() > '9') {
        return false;
    }
    int minutes = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), minutes);
    return error == std::errc() && end == text.data() + text.size() && minutes >= 1;
}

}  // namespace wisplet
