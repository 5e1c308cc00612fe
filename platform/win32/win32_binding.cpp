/*
 * Binds the core's platform calls to Win32. The constructor prepares COM, the common controls, the
 * program's icons and cursor, and the one window class that every form window shares; the
 * destructor undoes these after closing the windows. Form views find their way back through
 * viewOf, which accepts only windows of that class. run drives the message loop, gives each
 * message to a form's dialog keys before dispatch, and reports a handler's exception. Failures go
 * to the debugger output and, once per distinct line until cleared, to a tray balloon.
 */
#include "platform/win32/win32_binding.h"
#include "platform/runtime_error.h"

#include <commctrl.h>
#include <objbase.h>

#include <utility>

#include "platform/win32/first_start_greeting.h"
#include "platform/win32/monitor_dpi.h"
#include "platform/win32/program_folder.h"
#include "platform/win32/resource_ids.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_form_view.h"
#include "platform/win32/window_procedure.h"

namespace platform::win32 {

namespace {

constexpr const wchar_t* FormWindowClass = L"WispletForm";

}  // namespace

// settings_ reads settingsBase_, which works because settingsBase_ is declared, and so
// initialized, before it.
Win32Binding::Win32Binding(HINSTANCE instance, std::wstring settingsBase)
    : instance_(instance),
      settingsBase_(std::move(settingsBase)),
      settings_(HKEY_CURRENT_USER, settingsBase_) {
    // This fires each time the shell takes an icon: on a first add, on a retry, or on an add made
    // again.
    shell_.iconHeld = [this] { onIconHeld(); };
    // The shell's verbs may be carried out by COM handlers (a mail program
    // for mailto:), which need COM on this thread.
    comInitialized_ =
        SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE));
    INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX),
                                  ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    // Each icon is loaded at the system's large or small icon size rather than scaled from one
    // image; a failed load leaves null.
    programIcon_ = static_cast<HICON>(LoadImageW(instance_, MAKEINTRESOURCEW(WISPLET_ICON_ID),
                                                 IMAGE_ICON, GetSystemMetrics(SM_CXICON),
                                                 GetSystemMetrics(SM_CYICON), LR_DEFAULTCOLOR));
    smallProgramIcon_ = static_cast<HICON>(
        LoadImageW(instance_, MAKEINTRESOURCEW(WISPLET_ICON_ID), IMAGE_ICON,
                   GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
    handCursor_ = LoadCursorW(instance_, MAKEINTRESOURCEW(WISPLET_HAND_CURSOR_ID));
    taskbarCreated_ = RegisterWindowMessageW(L"TaskbarCreated");

    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = formWindowProcedure;
    windowClass.hInstance = instance_;
    windowClass.hIcon = programIcon_;
    windowClass.hIconSm = smallProgramIcon_;
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = FormWindowClass;
    windowClass_ = RegisterClassExW(&windowClass);
}

Win32Binding::~Win32Binding() {
    // The windows go first, because a class cannot be unregistered while windows of it exist, and
    // the class still refers to the icons destroyed below.
    closeAllWindows();
    UnregisterClassW(FormWindowClass, instance_);
    if (programIcon_ != nullptr) {
        DestroyIcon(programIcon_);
    }
    if (smallProgramIcon_ != nullptr) {
        DestroyIcon(smallProgramIcon_);
    }
    // CoUninitialize is called only when CoInitializeEx succeeded, S_FALSE included, because each
    // successful call needs its own uninitialize.
    if (comInitialized_) {
        CoUninitialize();
    }
}

std::unique_ptr<FormView> Win32Binding::createFormView(Form& form) {
    return std::make_unique<Win32FormView>(*this, form);
}

ScreenMetrics Win32Binding::screen() const {
    // The primary monitor's DPI as it is now, which the forms are laid out
    // at when they are centred there.
    const double twipsPerPixel = 1440.0 / primaryMonitorDpi();
    // Twips are 1440 to the inch, so 96 DPI gives 15 twips per pixel and 144 DPI gives 10; one
    // figure serves both axes.
    return ScreenMetrics{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
                         twipsPerPixel, twipsPerPixel};
}

std::string Win32Binding::appPath() const {
    return toUtf8(programFolder());
}

void Win32Binding::beep() {
    MessageBeep(MB_OK);
}

void Win32Binding::quit() {
    PostQuitMessage(0);
}

void Win32Binding::reportError(const std::string& message) {
    writeDebugOutput(message);
}

void Win32Binding::reportFailure(const Failure& failure) {
    reportError(failure.line);
    // Known by its line; the balloon speaks the person's words.
    if (shownFailures_.insert(failure.line).second) {
        // An empty notice falls back to the technical line.
        balloon_.show(failure.notice.empty() ? failure.line : failure.notice,
                      TrayBalloon::Kind::Warning, ended());
    }
}

// Every shown failure whose line starts with prefix may show a balloon again: clearing "save:"
// drops "save: disk full", and its next report shows.
void Win32Binding::failureCleared(const std::string& prefix) {
    std::erase_if(shownFailures_,
                  [&](const std::string& text) { return text.starts_with(prefix); });
}

void Win32Binding::onIconHeld() {
    if (claimFirstStartGreeting(settingsBase_)) {
        balloon_.show(FirstStartGreeting, TrayBalloon::Kind::Information, false);
    }
    balloon_.iconHeld();
}

HICON Win32Binding::icon(const std::string& resource) const {
    return resource == "wisplet.ico" ? programIcon_ : nullptr;
}

HCURSOR Win32Binding::cursor(const std::string& resource) const {
    return resource == "hand.cur" ? handCursor_ : nullptr;
}

Win32FormView* Win32Binding::viewOf(HWND window) const {
    // The class atom check stops windows of other classes, such as system dialogs, from having
    // their user data read as a view pointer.
    if (window == nullptr || GetClassLongPtrW(window, GCW_ATOM) != windowClass_) {
        return nullptr;
    }
    return fromParameter<Win32FormView*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

bool Win32Binding::routeDialogMessage(MSG& message) const {
    HWND root = message.hwnd != nullptr ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    Win32FormView* view = viewOf(root);
    if (view == nullptr) {
        return false;
    }
    // handleDialogKey may have destroyed the view when it returns true, so nothing more is done
    // with the view.
    if (view->handleDialogKey(message)) {
        return true;
    }
    // The system's dialog handling takes access keys and arrows between options; a message it
    // takes is not dispatched again.
    return IsDialogMessageW(root, &message) != FALSE;
}

int Win32Binding::run(const std::function<void()>& startUp) {
    if (const auto status = runStartUp(startUp)) {
        return *status;
    }
    MSG message{};
    int result = 0;
    // GetMessageW gives 0 on WM_QUIT and -1 on failure, and either ends the loop.
    while ((result = GetMessageW(&message, nullptr, 0, 0)) > 0) {
        try {
            if (!routeDialogMessage(message)) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
        } catch (const std::exception& error) {
            reportError(describeUnexpected(error));
        }
    }
    closeAllWindows();
    // A failed GetMessageW gives 1; otherwise the quit code is returned, which is 0 after quit().
    return result < 0 ? 1 : static_cast<int>(message.wParam);
}

void writeDebugOutput(const std::string& message) {
    std::wstring line = L"wisplet: " + toWide(message) + L"\n";
    OutputDebugStringW(line.c_str());
}

}  // namespace platform::win32
