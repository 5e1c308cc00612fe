// One program per session on Windows: a named mutex in the session's
// namespace marks the running program, and a message-only window of a class
// named after the application ID takes the requests of later starts as
// WM_COPYDATA messages ("show-options", "empty-now", "exit").
#pragma once

#include "platform/win32/windows_api.h"

#include <optional>

#include "platform/second_start.h"

namespace platform::win32 {

class Win32Binding;

// Held for the whole run by the program that came first in this session.
class SessionMarker {
  public:
    SessionMarker();
    ~SessionMarker();
    SessionMarker(const SessionMarker&) = delete;
    SessionMarker& operator=(const SessionMarker&) = delete;

    // Whether another program of this session held the marker first.
    [[nodiscard]] bool heldElsewhere() const { return heldElsewhere_; }
    // Looks again, for a start that found the marker held but no program to
    // answer (it was starting or ending).
    bool takeIfFree();

  private:
    HANDLE mutex_ = nullptr;
    bool heldElsewhere_ = false;
};

// A second start's way to the running program.
class WindowMessageChannel : public InstanceChannel {
  public:
    WindowMessageChannel() = default;
    ~WindowMessageChannel() override;
    WindowMessageChannel(const WindowMessageChannel&) = delete;
    WindowMessageChannel& operator=(const WindowMessageChannel&) = delete;

    std::optional<RequestAnswer> handOver(InstanceRequest request) override;
    bool waitForEnd() override;

  private:
    HWND running_ = nullptr;
    // The running program's process, opened before it is asked to exit.
    HANDLE process_ = nullptr;
};

// The running program's side: the window that takes the requests.
class RequestWindow {
  public:
    explicit RequestWindow(Win32Binding& binding);
    ~RequestWindow();
    RequestWindow(const RequestWindow&) = delete;
    RequestWindow& operator=(const RequestWindow&) = delete;

  private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    Win32Binding& binding_;
    ATOM class_ = 0;
    HWND window_ = nullptr;
};

}  // namespace platform::win32
