// What the program asked of the simulated desktop, in the order it asked:
// settings read, written and made lasting, the timer started and stopped,
// the shell's functions, the end. Tests hold stretches of it against the
// order the program must keep.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace platform::headless {

class HeadlessJournal {
  public:
    void note(std::string entry) { entries_.push_back(std::move(entry)); }
    [[nodiscard]] std::size_t mark() const { return entries_.size(); }
    // What was noted from a mark on.
    [[nodiscard]] std::vector<std::string> since(std::size_t mark) const {
        return {entries_.begin() + static_cast<std::ptrdiff_t>(mark), entries_.end()};
    }

  private:
    std::vector<std::string> entries_;
};

}  // namespace platform::headless
