/*
 * Walks the controls depth-first from the form's top level: each windowed control's own contents
 * are added before it, so in this topmost-first list a container ends up below everything it
 * holds.
 */
#include "platform/win32/stacking_order.h"

#include "platform/form.h"

namespace platform::win32 {

namespace {

bool hasWindow(const Control& control) {
    return control.kind() != ControlKind::Timer && control.kind() != ControlKind::Menu;
}

void addContents(const Form& form, const Control* container, std::vector<Control*>& order) {
    for (const auto& control : form.controls()) {
        // Timers and menus have no window; anything held by one is never reached, since only
        // windowed controls are descended into.
        if (control->container() != container || !hasWindow(*control)) {
            continue;
        }
        addContents(form, control.get(), order);
        order.push_back(control.get());
    }
}

}  // namespace

std::vector<Control*> stackingOrder(const Form& form) {
    std::vector<Control*> order;
    addContents(form, nullptr, order);
    return order;
}

}  // namespace platform::win32
