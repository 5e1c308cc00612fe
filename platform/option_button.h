// Option button: setting one true sets the others in the same container
// false; all of them may be false at once.
#pragma once

#include <functional>

#include "platform/control.h"

namespace platform {

class OptionButton : public Control {
  public:
    OptionButton(Form& form, ControlSpec spec, Control* container);

    [[nodiscard]] const std::string& caption() const { return spec().caption; }
    [[nodiscard]] bool value() const { return value_; }
    void setValue(bool value);

    std::function<void()> onClick;

    void userClick();

  private:
    bool value_;
};

}  // namespace platform
