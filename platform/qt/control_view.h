// What the form's view keeps for one control: the widget that shows it (none
// for a timer) and how it shows a change of the core's state.
#pragma once

#include "platform/view_change.h"

class QWidget;

namespace platform::qt {

class ControlView {
  public:
    ControlView() = default;
    virtual ~ControlView() = default;
    ControlView(const ControlView&) = delete;
    ControlView& operator=(const ControlView&) = delete;

    [[nodiscard]] virtual QWidget* widget() const = 0;
    // Reads the core's state for this aspect and shows it.
    virtual void show(Aspect aspect) = 0;
};

}  // namespace platform::qt
