// A shell in memory: it records every call, keeps the notification area's
// icons as registered, and counts how often the recent-documents list was
// emptied.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless/headless_journal.h"
#include "platform/shell.h"
#include "platform/shell_functions.h"

namespace platform::headless {

struct NotifyIconCall {
    std::uint32_t message;
    NotifyIconRecord record;
};

struct ShellExecuteCall {
    std::int32_t owner;
    std::string verb;
    std::string file;
    std::optional<std::string> parameters;
    std::optional<std::string> directory;
    std::int32_t showCommand;
};

// One icon in the simulated notification area.
struct TrayIcon {
    std::int32_t window;
    std::uint32_t id;
    std::uint32_t flags;
    std::uint32_t callbackMessage;
    std::int32_t icon;
    std::string tip;  // up to the first NUL
};

class HeadlessShell : public Shell {
  public:
    explicit HeadlessShell(HeadlessJournal& journal) : journal_(journal) {}

    void addToRecentDocs(std::uint32_t flags, const void* item) override;
    std::int32_t notifyIcon(std::uint32_t message, std::span<std::uint8_t, 88> record) override;
    std::intptr_t execute(std::int32_t owner, const std::string& verb, const std::string& file,
                          const char* parameters, const char* directory,
                          std::int32_t showCommand) override;
    std::int32_t setForegroundWindow(std::int32_t window) override;

    [[nodiscard]] int recentDocsClears() const { return recentDocsClears_; }
    // Lists that every clearing from now on fails to empty, each with the
    // line that says so; the others are emptied as before.
    void failToEmpty(std::vector<std::string> problems) { failures_ = std::move(problems); }
    // What the last clearing could not empty.
    [[nodiscard]] const std::vector<std::string>& lastClearProblems() const {
        return lastClearProblems_;
    }
    [[nodiscard]] const std::vector<NotifyIconCall>& notifyIconCalls() const {
        return notifyIconCalls_;
    }
    [[nodiscard]] const std::vector<ShellExecuteCall>& executeCalls() const {
        return executeCalls_;
    }
    [[nodiscard]] const std::vector<std::int32_t>& foregroundCalls() const {
        return foregroundCalls_;
    }
    // Icons now in the notification area, by window and identifier.
    [[nodiscard]] const std::map<std::pair<std::int32_t, std::uint32_t>, TrayIcon>& trayIcons()
        const {
        return trayIcons_;
    }

  private:
    HeadlessJournal& journal_;
    int recentDocsClears_ = 0;
    std::vector<std::string> failures_;
    std::vector<std::string> lastClearProblems_;
    std::vector<NotifyIconCall> notifyIconCalls_;
    std::vector<ShellExecuteCall> executeCalls_;
    std::vector<std::int32_t> foregroundCalls_;
    std::map<std::pair<std::int32_t, std::uint32_t>, TrayIcon> trayIcons_;
};

}  // namespace platform::headless
