/*
 * Controls keep their spec, form and enabled flag, and leave change notices, input acceptance and
 * event dispatch to their form.
 */
#include "platform/control.h"

#include "platform/form.h"

namespace platform {

Control::Control(Form& form, ControlSpec spec, Control* container)
    : form_(form), spec_(std::move(spec)), container_(container), enabled_(spec_.enabled) {}

void Control::setEnabled(bool enabled) {
    // Setting the same value again sends no change notice.
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    changed(Aspect::Enabled);
}

void Control::changed(Aspect aspect) {
    form_.controlChanged(*this, aspect);
}

bool Control::acceptsUserInput() const {
    return enabled_ && form_.acceptsUserInput();
}

void Control::dispatch(const std::function<void()>& reaction) {
    form_.dispatch(reaction);
}

}  // namespace platform
