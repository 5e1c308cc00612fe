// What counts as a period in the minutes box: one or two decimal digits
// giving a whole number from 1 to 99, the spinner's range. Start-up's
// fallback for a damaged store, OK's refusal and the arming of the schedule
// all judge the text by this one rule.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace wisplet {

// The period in minutes that the text gives, or nothing when it gives none.
std::optional<std::uint8_t> MinutesPeriod(std::string_view text);

}  // namespace wisplet
