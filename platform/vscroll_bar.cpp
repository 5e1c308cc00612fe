/*
 * Keeps a vertical scroll bar's range and value and refuses any value outside the range, whichever
 * way round min and max lie. Arrow clicks reported by the binding become one-step changes through
 * setValue, so they tell the view and raise onChange just as a program assignment does.
 */
#include "platform/vscroll_bar.h"

#include <algorithm>
#include <string>

#include "platform/runtime_error.h"

namespace platform {

VScrollBar::VScrollBar(Form& form, ControlSpec spec, Control* container)
    : Control(form, std::move(spec), container),
      min_(this->spec().min),
      max_(this->spec().max),
      value_(this->spec().value) {}

bool VScrollBar::inRange(int value) const {
    return value >= std::min(min_, max_) && value <= std::max(min_, max_);
}

void VScrollBar::setValue(std::int16_t value) {
    if (!inRange(value)) {
        throw RuntimeError(ErrorNumber::InvalidPropertyValue,
                           name() + ".Value = " + std::to_string(value));
    }
    if (value == value_) {
        return;
    }
    value_ = value;
    changed(Aspect::Value);
    raise(onChange);
}

void VScrollBar::userArrow(Arrow arrow) {
    if (!acceptsUserInput()) {
        return;
    }
    // Top moves towards min, which may be the larger end; for example, with min 10, max 0 and
    // value 5, Top steps to 6 and Bottom to 4.
    std::int16_t end = arrow == Arrow::Top ? min_ : max_;
    // At that end already: nothing moves and no event is raised.
    if (value_ == end) {
        return;
    }
    auto next = static_cast<std::int16_t>(value_ + (end > value_ ? 1 : -1));
    dispatch([&] { setValue(next); });
}

}  // namespace platform
