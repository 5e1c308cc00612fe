// A timer on QTimer: running exactly while the core's timer is enabled with a
// non-zero interval, restarted whenever it is enabled again.
#pragma once

#include <QTimer>

#include "platform/qt/control_view.h"
#include "platform/timer.h"

namespace platform::qt {

class TimerView : public ControlView {
  public:
    TimerView(Timer& timer, QObject* context);
    [[nodiscard]] QWidget* widget() const override { return nullptr; }
    void show(Aspect aspect) override;
    [[nodiscard]] const QTimer& clock() const { return clock_; }

  private:
    void restart();

    Timer& timer_;
    QTimer clock_;
};

}  // namespace platform::qt
