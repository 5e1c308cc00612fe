// The order in which a form's control windows are stacked, topmost first: the
// layout's order, with every container placed below the controls it holds.
#pragma once

#include <vector>

namespace platform {
class Control;
class Form;
}  // namespace platform

namespace platform::win32 {

std::vector<Control*> stackingOrder(const Form& form);

}  // namespace platform::win32
