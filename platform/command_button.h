// Command button: caption with access key, default (Enter) and cancel (Esc).
#pragma once

#include <functional>

#include "platform/control.h"

namespace platform {

class CommandButton : public Control {
  public:
    using Control::Control;

    [[nodiscard]] const std::string& caption() const { return spec().caption; }
    [[nodiscard]] bool isDefault() const { return spec().isDefault; }
    [[nodiscard]] bool isCancel() const { return spec().isCancel; }

    std::function<void()> onClick;

    void userClick();
};

}  // namespace platform
