// One program per user session. A second start does not run a second program:
// it hands its request to the one already running and ends. The transport is
// the binding's (the session bus on Linux, a window message on Windows); what
// a request means, when it is refused and what the second start then exits
// with are the same everywhere and live here. On Linux a lock also marks the
// running program where no bus reaches it; a start that finds only the lock
// says so and ends.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/failure.h"

namespace platform {

enum class InstanceRequest {
    ShowOptions,  // a start with no arguments: open the options window
    EmptyNow,     // --empty-now: empty the recent-documents lists
    Exit,         // --exit: end as the tray menu's Exit does
};

// The words a request travels as between two programs.
std::string_view requestName(InstanceRequest request);
// Any other text is a malformed request.
std::optional<InstanceRequest> requestNamed(std::string_view name);

// What the running program answered.
struct RequestAnswer {
    // Carried out, though maybe with problems, which the running program has
    // then told the person of itself.
    bool carriedOut = false;
    // Why it was refused, or the lists it could not empty.
    std::vector<std::string> problems;
};

// The session's one running program, as a binding reaches it.
class InstanceChannel {
  public:
    virtual ~InstanceChannel() = default;
    // Hands the request to the program running in this session and waits for
    // its answer; nullopt when no program runs.
    virtual std::optional<RequestAnswer> handOver(InstanceRequest request) = 0;
    // After the program carried out Exit: waits until it has ended (its files
    // may then be replaced); false when it is still there after a while.
    virtual bool waitForEnd() = 0;
};

// Exit statuses of a second start and of --empty-now.
inline constexpr int ExitDone = 0;
inline constexpr int ExitFailed = 1;

// What a start does first: hands the request to a running program. Returns
// the status this start is to exit with, or nullopt when none runs and this
// start must do the work itself. Each problem is one line for `say`.
std::optional<int> handToRunningProgram(InstanceChannel& channel, InstanceRequest request,
                                        const std::function<void(const std::string&)>& say);

// How --empty-now tells its result. Every problem is a line for `say`; a
// failure that no one has told the person of yet is also a notice for
// `notifyFailure`. `notifySuccess`, when given, is told that every list was
// emptied (the desktop action asks for it; a terminal has the exit status).
struct EmptyNowTelling {
    std::function<void(const std::string&)> say;
    std::function<void(const std::string&)> notifyFailure;
    std::function<void()> notifySuccess;
};

// --empty-now: the running program empties the lists, or, when none runs,
// `emptyAlone` does and returns the lists it could not empty. Returns the exit
// status.
int emptyListsNow(InstanceChannel& channel, const std::function<std::vector<Failure>()>& emptyAlone,
                  const EmptyNowTelling& tell);

// The notice of an emptying the running program refused, or could not be
// asked for.
std::string notEmptiedNotice(const std::string& reason);

// A start that finds this session's program running where no channel reaches
// it (it holds the session's lock, but this start shares no session bus with
// it): says so in one line, naming its process when known, and returns the
// status to exit with. Nothing is handed over and nothing else is done.
int refuseBesideUnreachableProgram(std::optional<std::int64_t> processId,
                                   const std::function<void(const std::string&)>& say);

// --exit: the running program ends as its Exit does (settings saved, icon
// gone) and this start waits for it to be gone. With none running there is
// nothing to do. Returns the exit status; each problem is one line for `say`.
int askRunningProgramToExit(InstanceChannel& channel,
                            const std::function<void(const std::string&)>& say);

}  // namespace platform
