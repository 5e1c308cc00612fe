/*
 * Turns each native tick into a timer event, dropping ticks while disabled.
 */
#include "platform/timer.h"

namespace platform {

void Timer::userTick() {
    if (!enabled()) {
        return;
    }
    dispatch([&] { raise(onTimer); });
}

}  // namespace platform
