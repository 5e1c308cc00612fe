/*
 * Keeps an option button's value exclusive within its container. Setting it true clears the form's
 * other options in that group and then raises onClick.
 */
#include "platform/option_button.h"

#include "platform/form.h"

namespace platform {

OptionButton::OptionButton(Form& form, ControlSpec spec, Control* container)
    : Control(form, std::move(spec), container), value_(this->spec().checked) {}

void OptionButton::setValue(bool value) {
    // An unchanged value returns at once, which also ends the recursion: a sibling that is already
    // false is left alone.
    if (value == value_) {
        return;
    }
    value_ = value;
    changed(Aspect::Value);
    if (value) {
        for (OptionButton* other : form().optionGroup(container())) {
            if (other != this) {
                other->setValue(false);
            }
        }
        raise(onClick);
    }
}

void OptionButton::userClick() {
    if (!acceptsUserInput()) {
        return;
    }
    dispatch([&] { setValue(true); });
}

}  // namespace platform
