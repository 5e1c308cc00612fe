// One program per session on Linux also without a session bus: the running
// program holds a lock file, "<application ID>.lock", in the user's runtime
// folder for its whole run. The folder is the one Qt finds for the user:
// $XDG_RUNTIME_DIR when it is the user's own (a folder, not a link, owned by
// the user, mode 0700), else Qt's private stand-in in the temporary folder,
// made and checked the same way. A lock left by a program that crashed names
// a process that no longer runs (or runs another program) and is taken over.
#pragma once

#include <QLockFile>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

namespace platform::qt {

class SessionLock {
  public:
    SessionLock();

    // Takes the lock for this program's run. False when a running program
    // holds it; holder() then names its process when the lock tells it.
    // True also when there is no runtime folder to lock in: the program then
    // runs, as it did before there was a lock, and says why on standard error.
    bool take();
    [[nodiscard]] std::optional<std::int64_t> holder() const { return holder_; }

    // Where the lock lives; empty when there is no runtime folder.
    [[nodiscard]] static QString path();

  private:
    std::unique_ptr<QLockFile> lock_;
    std::optional<std::int64_t> holder_;
};

}  // namespace platform::qt
