// Timer: one timer event per interval (fixed by the layout) while enabled.
// Enabling a timer that is already enabled changes nothing; the binding
// restarts its native timer only when the enabled flag really changes.
#pragma once

#include <functional>

#include "platform/control.h"

namespace platform {

class Timer : public Control {
  public:
    using Control::Control;

    [[nodiscard]] int interval() const { return spec().interval; }

    std::function<void()> onTimer;

    // Reported by bindings when an interval has elapsed.
    void userTick();
};

}  // namespace platform
