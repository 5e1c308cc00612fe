/*
 * Keeps each running timer's next due time against a simulated clock that moves only when advance
 * is called. start and stop keep the due table and the journal in step.
 */
#include "platform/headless/headless_clock.h"

#include <algorithm>

#include "platform/timer.h"

namespace platform::headless {

void HeadlessClock::start(Timer& timer) {
    // A timer with an interval of zero or less is not scheduled.
    if (timer.interval() > 0) {
        due_[&timer] = now_ + Milliseconds(timer.interval());
        journal_.note("timer on " + timer.name());
    }
}

void HeadlessClock::stop(Timer& timer) {
    if (due_.erase(&timer) == 1) {
        journal_.note("timer off " + timer.name());
    }
}

bool HeadlessClock::running(const Timer& timer) const {
    return due_.contains(
        const_cast<Timer*>(&timer));  // NOLINT(cppcoreguidelines-pro-type-const-cast)
}

// The earliest due timer fires first, and ties go to the smallest pointer. It is rescheduled
// before it ticks, so a handler that stops or restarts it has the last word. For example, interval
// 100 and advance 250 from time 0 gives ticks at 100 and 200, leaving now at 250 and the next tick
// due at 300.
void HeadlessClock::advance(Milliseconds span) {
    const Milliseconds target = now_ + span;
    while (true) {
        auto next = std::min_element(due_.begin(), due_.end(), [](const auto& a, const auto& b) {
            return a.second < b.second;
        });
        if (next == due_.end() || next->second > target) {
            break;
        }
        Timer* timer = next->first;
        now_ = next->second;
        next->second += Milliseconds(timer->interval());
        timer->userTick();
    }
    now_ = target;
}

}  // namespace platform::headless
