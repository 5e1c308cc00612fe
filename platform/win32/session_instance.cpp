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
// How long --exit waits for the program to be gone once it took the request.
constexpr DWORD EndTimeoutMs = 30'000;
constexpr DWORD EndLookMs = 100;

std::wstring windowClassName() {
    return toWide(forms::build_info::AppId);
}

// Whether the marker CreateMutexW just gave (or did not) belongs to another
// program. One running elevated made it with rights this one lacks: the call
// then fails with access denied, which still means a program runs.
bool isHeldElsewhere(HANDLE mutex) {
    const DWORD error = GetLastError();
    return mutex != nullptr ? error == ERROR_ALREADY_EXISTS : error == ERROR_ACCESS_DENIED;
}

}  // namespace

SessionMarker::SessionMarker() {
    // "Local\" keeps it to this logon session, as each user's desktop has its own program.
    const std::wstring name = L"Local\\" + windowClassName();
    mutex_ = CreateMutexW(nullptr, FALSE, name.c_str());
    heldElsewhere_ = isHeldElsewhere(mutex_);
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
    heldElsewhere_ = isHeldElsewhere(mutex_);
    return !heldElsewhere_;
}

WindowMessageChannel::~WindowMessageChannel() {
    if (process_ != nullptr) {
        CloseHandle(process_);
    }
}

std::optional<RequestAnswer> WindowMessageChannel::handOver(InstanceRequest request) {
    const std::wstring className = windowClassName();
    HWND running = FindWindowExW(HWND_MESSAGE, nullptr, className.c_str(), nullptr);
    if (running == nullptr) {
        return std::nullopt;
    }
    running_ = running;
    DWORD processId = 0;
    GetWindowThreadProcessId(running, &processId);
    // The running program brings its window to the front on the request;
    // Windows lets it only when the program in the foreground (this start)
    // allows it.
    if (processId != 0) {
        AllowSetForegroundWindow(processId);
    }
    if (request == InstanceRequest::Exit && process_ == nullptr && processId != 0) {
        process_ = OpenProcess(SYNCHRONIZE, FALSE, processId);
    }
    const std::string_view name = requestName(request);
    COPYDATASTRUCT data{RequestTag, static_cast<DWORD>(name.size()),
                        const_cast<char*>(name.data())};  // NOLINT: the API takes no const
    DWORD_PTR answer = 0;
    if (SendMessageTimeoutW(running, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data),
                            SMTO_ABORTIFHUNG | SMTO_BLOCK, AnswerTimeoutMs, &answer) == 0) {
        // Gone meanwhile, or hung: a window that no longer exists runs nothing.
        const DWORD error = GetLastError();
        if (IsWindow(running) == FALSE) {
            return std::nullopt;
        }
        // Windows keeps a program of lower rights from sending to one
        // started as administrator.
        if (error == ERROR_ACCESS_DENIED) {
            return RequestAnswer{
                false,
                {"the running Wisplet runs with higher rights (as administrator) and takes no "
                 "requests from this one"}};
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

bool WindowMessageChannel::waitForEnd() {
    if (process_ != nullptr) {
        return WaitForSingleObject(process_, EndTimeoutMs) == WAIT_OBJECT_0;
    }
    // Without a handle on its process, its window going is the next best sign.
    for (DWORD waited = 0; IsWindow(running_) != FALSE; waited += EndLookMs) {
        if (waited >= EndTimeoutMs) {
            return false;
        }
        Sleep(EndLookMs);
    }
    return true;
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
