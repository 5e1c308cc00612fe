#include "platform/win32/session_instance.h"

#include <cstring>
#include <string>
#include <string_view>

#include "forms/build_info.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_binding.h"

namespace platform::win32 {

namespace {

// Marks a WM_COPYDATA as a request of this program ("WSPL").
constexpr ULONG_PTR RequestTag = 0x5753504C;
// A request's text is a short name; anything longer is malformed.
constexpr DWORD LongestRequest = 64;
// The answers, as SendMessage returns them. 0 is what a window that did not
// understand the message returns.
constexpr LRESULT RequestCarriedOut = 1;
constexpr LRESULT RequestRefused = 2;
constexpr UINT AnswerTimeoutMs = 10'000;

std::wstring windowClassName() {
    return toWide(forms::build_info::AppId);
}

}  // namespace

SessionMarker::SessionMarker() {
    // "Local\" keeps it to this logon session, as each user's desktop has its own program.
    const std::wstring name = L"Local\\" + windowClassName();
    mutex_ = CreateMutexW(nullptr, FALSE, name.c_str());
    heldElsewhere_ = mutex_ != nullptr && GetLastError() == ERROR_ALREADY_EXISTS;
}

SessionMarker::~SessionMarker() {
    if (mutex_ != nullptr) {
        CloseHandle(mutex_);
    }
}

bool SessionMarker::takeIfFree() {
    if (mutex_ != nullptr) {
        CloseHandle(mutex_);
    }
    const std::wstring name = L"Local\\" + windowClassName();
    mutex_ = CreateMutexW(nullptr, FALSE, name.c_str());
    heldElsewhere_ = mutex_ != nullptr && GetLastError() == ERROR_ALREADY_EXISTS;
    return !heldElsewhere_;
}

std::optional<RequestAnswer> WindowMessageChannel::handOver(InstanceRequest request) {
    const std::wstring className = windowClassName();
    HWND running = FindWindowExW(HWND_MESSAGE, nullptr, className.c_str(), nullptr);
    if (running == nullptr) {
        return std::nullopt;
    }
    const std::string_view name = requestName(request);
    COPYDATASTRUCT data{RequestTag, static_cast<DWORD>(name.size()),
                        const_cast<char*>(name.data())};  // NOLINT: the API takes no const
    DWORD_PTR answer = 0;
    if (SendMessageTimeoutW(running, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data),
                            SMTO_ABORTIFHUNG | SMTO_BLOCK, AnswerTimeoutMs, &answer) == 0) {
        // Gone meanwhile, or hung: a window that no longer exists runs nothing.
        if (IsWindow(running) == FALSE) {
            return std::nullopt;
        }
        return RequestAnswer{false, {"the running Wisplet did not answer in time"}};
    }
    if (answer == RequestCarriedOut) {
        return RequestAnswer{true, {}};
    }
    if (answer == RequestRefused) {
        return RequestAnswer{false, {"the running Wisplet is ending; start it again in a moment"}};
    }
    return RequestAnswer{false, {"the running Wisplet did not take the request"}};
}

RequestWindow::RequestWindow(Win32Binding& binding) : binding_(binding) {
    const std::wstring className = windowClassName();
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = binding.instance();
    windowClass.lpszClassName = className.c_str();
    class_ = RegisterClassExW(&windowClass);
    window_ = CreateWindowExW(0, className.c_str(), L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                              binding.instance(), nullptr);
    if (window_ != nullptr) {
        SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
}

RequestWindow::~RequestWindow() {
    if (window_ != nullptr) {
        DestroyWindow(window_);
    }
    if (class_ != 0) {
        UnregisterClassW(windowClassName().c_str(), binding_.instance());
    }
}

LRESULT CALLBACK RequestWindow::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_COPYDATA) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    auto* self = fromParameter<RequestWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    const auto* data = fromParameter<const COPYDATASTRUCT*>(lParam);
    // Any program can send this message: only a well-formed request is read.
    if (self == nullptr || data == nullptr || data->dwData != RequestTag ||
        data->cbData > LongestRequest || (data->cbData > 0 && data->lpData == nullptr)) {
        return 0;
    }
    const std::string text(static_cast<const char*>(data->lpData), data->cbData);
    const auto request = requestNamed(text);
    if (!request) {
        return 0;
    }
    return self->binding_.receiveRequest(*request) ? RequestRefused : RequestCarriedOut;
}

}  // namespace platform::win32
