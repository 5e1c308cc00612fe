/*
 * Records each shell call in the journal and in a list of its own. The notification area is
 * modelled as a map keyed by window handle and icon identifier. A notify-icon record is copied and
 * logged before it is parsed, so a rejected record is still kept. Clearing recent documents only
 * counts the clearing and snapshots the configured failure lines.
 */
#include "platform/headless/headless_shell.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/notify_icon_fields.h"

namespace platform::headless {

void HeadlessShell::addToRecentDocs(std::uint32_t flags, const void* item) {
    // Only flags 0 with no item empties the list; anything else would add one.
    journal_.note("SHAddToRecentDocs");
    if (flags == 0 && item == nullptr) {
        ++recentDocsClears_;
        // Each clearing takes the failure lines as set at that moment, so lastClearProblems
        // reflects only the latest clearing.
        lastClearProblems_ = failures_;
    }
}

std::int32_t HeadlessShell::notifyIcon(std::uint32_t message, std::span<std::uint8_t, 88> record) {
    journal_.note(message == NIM_ADD      ? "NIM_ADD"
                  : message == NIM_DELETE ? "NIM_DELETE"
                                          : "Shell_NotifyIconA " + std::to_string(message));
    NotifyIconCall call{message, {}};
    std::copy(record.begin(), record.end(), call.record.begin());
    notifyIconCalls_.push_back(call);

    NotifyIconFields fields = readNotifyIconFields(call.record);
    // A record whose size field is not 88 stays logged but changes no icon and returns 0.
    if (fields.cbSize != 88) {
        return 0;
    }
    auto id = std::make_pair(fields.hWnd, fields.uID);
    switch (message) {
        case NIM_ADD:
            // Adding an icon that already exists for this window and identifier returns 0 and
            // keeps the old entry.
            if (trayIcons_.contains(id)) {
                return 0;
            }
            trayIcons_[id] =
                TrayIcon{fields.hWnd,  fields.uID, fields.uFlags, fields.uCallbackMessage,
                         fields.hIcon, fields.tip};
            return 1;
        case NIM_DELETE:
            return trayIcons_.erase(id) == 1 ? 1 : 0;
        default:
            return 0;
    }
}

std::intptr_t HeadlessShell::execute(std::int32_t owner, const std::string& verb,
                                     const std::string& file, const char* parameters,
                                     const char* directory, std::int32_t showCommand) {
    journal_.note("ShellExecuteA " + file);
    executeCalls_.push_back(ShellExecuteCall{
        owner, verb, file,
        parameters != nullptr ? std::optional<std::string>(parameters) : std::nullopt,
        directory != nullptr ? std::optional<std::string>(directory) : std::nullopt, showCommand});
    return 42;  // above 32: success, as the shell reports it
}

std::int32_t HeadlessShell::setForegroundWindow(std::int32_t window) {
    journal_.note("SetForegroundWindow");
    foregroundCalls_.push_back(window);
    return 1;
}

}  // namespace platform::headless
