#include "app/minutes_text.h"

#include <algorithm>
#include <cctype>

namespace wisplet {

bool IsValidMinutes(const std::string& text) {
    if (text.empty() || text.size() > 2 || !std::all_of(text.begin(), text.end(), [](char c) {
            return std::isdigit(static_cast<unsigned char>(c)) != 0;
        })) {
        return false;
    }
    return std::stoi(text) >= 1;
}

}  // namespace wisplet
