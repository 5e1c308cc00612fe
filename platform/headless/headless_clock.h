// Simulated time: timers run against a clock that only tests move forward.
#pragma once

#include <chrono>
#include <map>

#include "platform/headless/headless_journal.h"

namespace platform {
class Timer;
}

namespace platform::headless {

class HeadlessClock {
  public:
    using Milliseconds = std::chrono::milliseconds;

    explicit HeadlessClock(HeadlessJournal& journal) : journal_(journal) {}

    [[nodiscard]] Milliseconds now() const { return now_; }
    // Starts the timer's interval afresh from now, or stops it.
    void start(Timer& timer);
    void stop(Timer& timer);
    [[nodiscard]] bool running(const Timer& timer) const;
    // Moves time forward, raising each timer event when it falls due.
    void advance(Milliseconds span);

  private:
    HeadlessJournal& journal_;
    Milliseconds now_{0};
    std::map<Timer*, Milliseconds> due_;
};

}  // namespace platform::headless
