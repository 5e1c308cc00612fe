/*
 * Drives the core's timer with a coarse QTimer whose timeouts call userTick. restart stops the
 * clock and starts it again only while the timer is enabled with a positive interval.
 */
#include "platform/qt/timer_view.h"

namespace platform::qt {

TimerView::TimerView(Timer& timer, QObject* context) : timer_(timer) {
    clock_.setTimerType(Qt::CoarseTimer);
    QObject::connect(&clock_, &QTimer::timeout, context, [this] { timer_.userTick(); });
    restart();
}

void TimerView::show(Aspect aspect) {
    if (aspect == Aspect::Enabled) {
        restart();
    }
}

void TimerView::restart() {
    clock_.stop();
    if (timer_.enabled() && timer_.interval() > 0) {
        clock_.start(timer_.interval());
    }
}

}  // namespace platform::qt
