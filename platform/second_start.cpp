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
    if (!answer) {
        return std::nullopt;
    }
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

int emptyListsNow(InstanceChannel& channel,
                  const std::function<std::vector<std::string>()>& emptyAlone,
                  const std::function<void(const std::string&)>& say) {
    if (const auto status = handToRunningProgram(channel, InstanceRequest::EmptyNow, say)) {
        return *status;
    }
    const std::vector<std::string> problems = emptyAlone();
    for (const std::string& problem : problems) {
        say(problem);
    }
    return problems.empty() ? ExitDone : ExitFailed;
}

int refuseBesideUnreachableProgram(std::optional<std::int64_t> processId,
                                   const std::function<void(const std::string&)>& say) {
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
    if (!channel.waitForEnd()) {
        say("the running Wisplet took the request to end but is still running");
        return ExitFailed;
    }
    return ExitDone;
}

}  // namespace platform
