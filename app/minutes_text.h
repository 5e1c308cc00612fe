// What counts as a period in the minutes box: one or two decimal digits
// giving a whole number from 1 to 99.
#pragma once

#include <string>

namespace wisplet {

bool IsValidMinutes(const std::string& text);

}  // namespace wisplet
