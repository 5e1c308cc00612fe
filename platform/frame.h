// Frame: a container with an optional caption; its option buttons are one group.
#pragma once

#include "platform/control.h"

namespace platform {

class Frame : public Control {
  public:
    using Control::Control;
    [[nodiscard]] const std::string& caption() const { return spec().caption; }
};

}  // namespace platform
