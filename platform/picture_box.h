// Picture box: shows a picture resource, with or without a border.
#pragma once

#include "platform/control.h"

namespace platform {

class PictureBox : public Control {
  public:
    using Control::Control;
    [[nodiscard]] const std::string& picture() const { return spec().picture; }
    [[nodiscard]] bool border() const { return spec().border; }
};

}  // namespace platform
