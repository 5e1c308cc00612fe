// Label: caption, click, and the look given by its layout (colour, font,
// sizing to its caption, a custom pointer, a tooltip).
#pragma once

#include <functional>
#include <string>

#include "platform/control.h"

namespace platform {

class Label : public Control {
  public:
    using Control::Control;

    [[nodiscard]] const std::string& caption() const { return spec().caption; }

    std::function<void()> onClick;

    void userClick();
};

}  // namespace platform
