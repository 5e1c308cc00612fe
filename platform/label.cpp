#include "platform/label.h"

namespace platform {

Label::Label(Form& form, ControlSpec spec, Control* container)
    : Control(form, std::move(spec), container), caption_(this->spec().caption) {}

void Label::setCaption(std::string caption) {
    caption_ = std::move(caption);
    changed(Aspect::Caption);
}

void Label::userClick() {
    if (!acceptsUserInput()) {
        return;
    }
    dispatch([&] { raise(onClick); });
}

}  // namespace platform
