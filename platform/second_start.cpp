/*
 * Handles a start that finds the program already running. Requests travel as names and are handed
 * over through an InstanceChannel. Each answer becomes an exit status plus lines passed to say.
 * handOver gives no answer when no running program took the request, and callers read that
 * differently: emptying then happens in this process, and asking to exit counts as done.
 */
#include "platform/second_start.h"

namespace platform {

std::string_view requestName(InstanceRequest request) {
    switch (request) {
        case InstanceRequest::ShowOptions:
            return "show-options";
        case InstanceRequest::EmptyNow:
            return "empty-now";
        case InstanceRequest::Exit:
            return "exit";
    }
    return {};
}

// Inverts requestName by trying every request; an unknown name gives nullopt.
std::optional<InstanceRequest> requestNamed(std::string_view name) {
    for (auto request :
         {InstanceRequest::ShowOptions, InstanceRequest::EmptyNow, InstanceRequest::Exit}) {
        if (name == requestName(request)) {
            return request;
        }
    }
    return std::nullopt;
}

std::optional<int> handToRunningProgram(InstanceChannel& channel, InstanceRequest request,
                                        const std::function<void(const std::string&)>& say) {
    std::optional<RequestAnswer> answer = channel.handOver(request);
    // No answer means nothing took the request, so the caller carries on by itself.
    if (!answer) {
        return std::nullopt;
    }
    // Done only when carried out with no problems; otherwise each problem is said, or one general
    // line when there are none.
    if (answer->carriedOut && answer->problems.empty()) {
        return ExitDone;
    }
    for (const std::string& problem : answer->problems) {
        say(problem);
    }
    if (answer->problems.empty()) {
        say("the running Wisplet did not carry out the request");
    }
    return ExitFailed;
}

std::string notEmptiedNotice(const std::string& reason) {
    return "Wisplet could not empty the recent documents: " + reason;
}

int emptyListsNow(InstanceChannel& channel, const std::function<std::vector<Failure>()>& emptyAlone,
                  const EmptyNowTelling& tell) {
    const auto notifyFailure = [&](const std::string& notice) {
        if (tell.notifyFailure) {
            tell.notifyFailure(notice);
        }
    };
    std::vector<Failure> failures;
    if (const std::optional<RequestAnswer> answer = channel.handOver(InstanceRequest::EmptyNow)) {
        // A refusal with no reason becomes a failure of its own, so it is still said and notified
        // below.
        if (!answer->carriedOut && answer->problems.empty()) {
            failures.push_back({"the running Wisplet did not carry out the request",
                                notEmptiedNotice("the running Wisplet did not do it")});
        }
        for (const std::string& problem : answer->problems) {
            tell.say(problem);
            // What the running program carried out it has told of itself, once
            // per failure; a refusal no one has told of.
            if (!answer->carriedOut) {
                notifyFailure(notEmptiedNotice(problem));
            }
        }
        // Problems were said above, so they end here without the success notification.
        if (!answer->problems.empty()) {
            return ExitFailed;
        }
    } else {
        // No running program answered, so the lists are emptied in this process.
        failures = emptyAlone();
    }
    for (const Failure& failure : failures) {
        tell.say(failure.line);
        notifyFailure(failure.notice);
    }
    if (failures.empty() && tell.notifySuccess) {
        tell.notifySuccess();
    }
    return failures.empty() ? ExitDone : ExitFailed;
}

int refuseBesideUnreachableProgram(std::optional<std::int64_t> processId,
                                   const std::function<void(const std::string&)>& say) {
    // A process id of 4242 adds " (process 4242)" to the line; without one nothing is added.
    const std::string process =
        processId ? " (process " + std::to_string(*processId) + ")" : std::string();
    say("Wisplet is already running" + process +
        " but cannot be reached: there is no session bus between it and this start; use its "
        "tray icon, or end it and start Wisplet again");
    return ExitFailed;
}

int askRunningProgramToExit(InstanceChannel& channel,
                            const std::function<void(const std::string&)>& say) {
    const auto status = handToRunningProgram(channel, InstanceRequest::Exit, say);
    if (!status) {
        return ExitDone;
    }
    if (*status != ExitDone) {
        return *status;
    }
    // The request was taken, so this waits for the running program to end before reporting done.
    if (!channel.waitForEnd()) {
        say("the running Wisplet took the request to end but is still running");
        return ExitFailed;
    }
    return ExitDone;
}

}  // namespace platform
