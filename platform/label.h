// Label: caption, click, and the look given by its layout (colour, font,
// sizing to its caption, a custom pointer, a tooltip).
#pragma once

#include <functional>
#include <string>

#include "platform/control.h"

namespace platform {

class Label : public Control {
  public:
    Label(Form& form, ControlSpec spec, Control* container);

    [[nodiscard]] const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);

    std::function<void()> onClick;

    void userClick();

  private:
    std::string caption_;
};

}  // namespace platform
