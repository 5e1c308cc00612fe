// Vertical scroll bar. The minimum is the value at the top end and may exceed
// the maximum (the bottom end). A value outside the range is refused with a
// run-time error; assigning the value it holds raises nothing.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/control.h"

namespace platform {

class VScrollBar : public Control {
  public:
    enum class Arrow { Top, Bottom };

    VScrollBar(Form& form, ControlSpec spec, Control* container);

    [[nodiscard]] std::int16_t min() const { return min_; }
    [[nodiscard]] std::int16_t max() const { return max_; }
    [[nodiscard]] std::int16_t value() const { return value_; }
    void setValue(std::int16_t value);

    std::function<void()> onChange;

    // A click on an end arrow: one step of 1 towards that end.
    void userArrow(Arrow arrow);

  private:
    [[nodiscard]] bool inRange(int value) const;

    std::int16_t min_;
    std::int16_t max_;
    std::int16_t value_;
};

}  // namespace platform
