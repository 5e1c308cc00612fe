// The Win32 binding, run under Wine with the program's real behaviour: the
// record the shell receives, the registry store, the windows made from the
// layout and the messages a user's keys and clicks produce.
#include "platform/win32/win32_binding.h"
#include "app/frm_wisplet.h"
#include "forms/build_info.h"
#include "platform/notify_icon_fields.h"
#include "platform/win32/first_start_greeting.h"
#include "platform/win32/program_folder.h"
#include "platform/win32/registry_settings_store.h"
#include "platform/win32/resource_ids.h"
#include "platform/win32/stacking_order.h"
#include "platform/win32/wide_text.h"
#include "tests/win32/icon_width.h"
#include "tests/win32/program_on_binding.h"

#include <commctrl.h>
#include <gtest/gtest.h>
#include <objbase.h>
#include <shellapi.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using platform::NotifyIconRecord;
using platform::win32::Win32Binding;
using wisplet::frmWisplet;

// Every test keeps its registry work under this key of its own, and leaves
// the user's settings under Software\Brantwick alone.
constexpr const wchar_t* TestKey = L"Software\\WispletBindingTest";
// The store is given TestKey as its root and puts the program's settings two levels below it, so
// this is where they land during a test; the State subkey and the three saved values are read from
// here.
const std::wstring TestSettingsKey = std::wstring(TestKey) + L"\\Brantwick\\Wisplet";
// Read in SetUp and again in TearDown; the two snapshots must be equal, which proves a test
// touched only its own key.
constexpr const wchar_t* UsersSettingsKey = L"Software\\Brantwick\\Wisplet";

// One call the binding made to the shell, with the record stored by value, so it can be compared
// byte for byte with a later call.
struct HandedRecord {
    std::uint32_t message;
    NotifyIconRecord bytes;
};

// The fields the balloon observer is shown, with the title and text copied into strings so they
// outlive the NOTIFYICONDATAW the call passed.
struct Balloon {
    DWORD message;
    HWND window;
    UINT id;
    DWORD flags;
    std::wstring title;
    std::wstring text;
};

// What the window manager does to this thread's windows that puts one on the
// screen, minimizes or activates it, in order.
struct WindowEvent {
    HWND window;
    std::string what;
};
// Global because a hook procedure gets no pointer of its own; SetUp points it at the fixture's
// vector and TearDown sets it back to null, so a hook that fires between tests records nothing.
std::vector<WindowEvent>* recordedEvents = nullptr;

// CBT hook: for HCBT_MINMAX, wParam is the window and LOWORD(lParam) is the show command, so a
// minimize is recorded as "minmax 6"; for HCBT_ACTIVATE, wParam is the window being activated.
LRESULT CALLBACK recordCbtEvent(int code, WPARAM wParam, LPARAM lParam) {
    auto* window = reinterpret_cast<HWND>(wParam);  // NOLINT(performance-no-int-to-ptr)
    if (recordedEvents != nullptr && code == HCBT_MINMAX) {
        recordedEvents->push_back({window, "minmax " + std::to_string(LOWORD(lParam))});
    } else if (recordedEvents != nullptr && code == HCBT_ACTIVATE) {
        recordedEvents->push_back({window, "activate"});
    }
    // Passing the call on keeps any other hook on the thread running; the hook handle argument may
    // be null here.
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Call-window hook, which sees each sent message before the window procedure does. Only
// WM_SHOWWINDOW with a nonzero wParam, a window being shown, is recorded; hiding is not an event
// here.
LRESULT CALLBACK recordShowing(int code, WPARAM wParam, LPARAM lParam) {
    const auto* call =
        reinterpret_cast<const CWPSTRUCT*>(lParam);  // NOLINT(performance-no-int-to-ptr)
    if (recordedEvents != nullptr && code == HC_ACTION && call->message == WM_SHOWWINDOW &&
        call->wParam != FALSE) {
        recordedEvents->push_back({call->hwnd, "show"});
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// The values stored under a key, as raw bytes by name.
std::map<std::wstring, std::vector<BYTE>> storedValues(const wchar_t* path) {
    std::map<std::wstring, std::vector<BYTE>> values;
    HKEY key = nullptr;
    // A key that cannot be opened gives an empty map, so a settings key that was never written
    // compares equal to an empty one.
    if (RegOpenKeyExW(HKEY_CURRENT_USER, path, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) {
        return values;
    }
    // Values are enumerated by index until RegEnumValueW returns anything but success, which also
    // stops the loop at a name over 255 characters or data over 1024 bytes.
    for (DWORD index = 0;; ++index) {
        std::array<wchar_t, 256> name{};
        std::array<BYTE, 1024> data{};
        // Both lengths are in and out parameters: the call overwrites them with what it read, so
        // they are reset to the buffer sizes on every pass.
        auto nameLength = static_cast<DWORD>(name.size());
        auto dataLength = static_cast<DWORD>(data.size());
        if (RegEnumValueW(key, index, name.data(), &nameLength, nullptr, nullptr, data.data(),
                          &dataLength) != ERROR_SUCCESS) {
            break;
        }
        // dataLength bounds the copy to the bytes read; the name buffer is zeroed each pass, so
        // name.data() is always terminated.
        values[name.data()] = std::vector<BYTE>(data.begin(), data.begin() + dataLength);
    }
    RegCloseKey(key);
    return values;
}

// Timer procedure: EndMenu closes whatever menu this thread has open. It runs from any loop that
// dispatches this thread's messages, including one a menu runs while it is open.
VOID CALLBACK closeMenu(HWND /*window*/, UINT /*message*/, UINT_PTR /*id*/, DWORD /*time*/) {
    EndMenu();
}

// Empties the queue without waiting: it returns as soon as nothing is left, so a timer that has
// not yet elapsed is not run.
void pumpMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// The whole program started on the real binding, as wisplet.exe starts it,
// with its settings under the test's key.
class ProgramTest : public ::testing::Test {
  protected:
    // Order matters here: the user's settings are snapshotted before anything runs, the test key
    // is deleted so every test is a first start, and both hooks and both observers are in place
    // before StartWisplet, so the start-up NIM_ADD, greeting and window events are all captured.
    void SetUp() override {
        usersSettings_ = storedValues(UsersSettingsKey);
        RegDeleteTreeW(HKEY_CURRENT_USER, TestKey);
        recordedEvents = &events_;
        // Both hooks are thread hooks on this thread, with no module handle, so they see only the
        // program's windows, which live on the test's thread.
        cbtHook_ = SetWindowsHookExW(WH_CBT, recordCbtEvent, nullptr, GetCurrentThreadId());
        callHook_ = SetWindowsHookExW(WH_CALLWNDPROC, recordShowing, nullptr, GetCurrentThreadId());
        binding_.emplace(GetModuleHandleW(nullptr), TestKey);
        binding_->shell().notifyIconObserver = [this](std::uint32_t message,
                                                      const NotifyIconRecord& bytes) {
            handed_.push_back({message, bytes});
        };
        binding_->balloon().observer = [this](DWORD message, const NOTIFYICONDATAW& data) {
            balloons_.push_back(
                {message, data.hWnd, data.uID, data.dwInfoFlags, data.szInfoTitle, data.szInfo});
        };
        wisplet::StartWisplet();
    }

    void TearDown() override {
        // The program ends first, while the observers still record, so an unload's NIM_DELETE and
        // settings flush still happen under the test key; only then are the hooks removed and the
        // key deleted.
        wisplet::win32_testing::endProgram(binding_);
        UnhookWindowsHookEx(callHook_);
        UnhookWindowsHookEx(cbtHook_);
        recordedEvents = nullptr;
        RegDeleteTreeW(HKEY_CURRENT_USER, TestKey);
        // Compared after the test key is gone; a difference means something wrote outside TestKey.
        EXPECT_EQ(storedValues(UsersSettingsKey), usersSettings_) << "the user's settings changed";
    }

    // Converts the form's own handle type to the HWND the Win32 calls need.
    HWND mainWindow() const { return platform::win32::windowFromHandle(frmWisplet->hWnd()); }

    HWND childWindow(const wchar_t* className, const wchar_t* text = nullptr) const {
        // Searches only direct children of the main window and returns the first match from the
        // top of the stacking order; a null text matches any text.
        return FindWindowExW(mainWindow(), nullptr, className, text);
    }

    static std::wstring textOf(HWND window) {
        // Text longer than 63 characters is cut short, which is enough for the controls these
        // tests read.
        std::array<wchar_t, 64> buffer{};
        GetWindowTextW(window, buffer.data(), static_cast<int>(buffer.size()));
        return buffer.data();
    }

    // The window's events; without activations unless asked for.
    std::vector<std::string> eventsOf(HWND window, bool activations = false) const {
        std::vector<std::string> found;
        for (const WindowEvent& event : events_) {
            if (event.window == window && (activations || event.what != "activate")) {
                found.push_back(event.what);
            }
        }
        return found;
    }

    std::optional<Win32Binding> binding_;
    std::vector<HandedRecord> handed_;
    std::vector<Balloon> balloons_;
    std::vector<WindowEvent> events_;
    std::map<std::wstring, std::vector<BYTE>> usersSettings_;
    HHOOK cbtHook_ = nullptr;
    HHOOK callHook_ = nullptr;
};

TEST_F(ProgramTest, ShellReceivesTheRecordOfEightyEightBytesAndTheSameBytesAtRemoval) {
    // At start the program has made exactly one call, the add.
    ASSERT_EQ(handed_.size(), 1U);
    EXPECT_EQ(handed_[0].message, static_cast<std::uint32_t>(NIM_ADD));
    NotifyIconRecord added = handed_[0].bytes;
    platform::NotifyIconFields fields = platform::readNotifyIconFields(added);
    EXPECT_EQ(fields.cbSize, 88);
    EXPECT_EQ(platform::win32::windowFromHandle(fields.hWnd), mainWindow());
    EXPECT_EQ(fields.uID, 1U);
    EXPECT_EQ(fields.uFlags, 7U);
    EXPECT_EQ(fields.uCallbackMessage, 0x200U);
    EXPECT_EQ(fields.hIcon, frmWisplet->iconHandle());
    NotifyIconRecord expectedTip{};
    // Expected tip area: from offset 24 to the end, "Wisplet" with its terminating NUL (the eight
    // characters copied), then spaces in every byte after it.
    std::fill(expectedTip.begin() + 24, expectedTip.end(), ' ');
    std::copy_n("Wisplet", 8, expectedTip.begin() + 24);
    // Only bytes from offset 24 onward are compared here; the fields before it were checked one by
    // one through readNotifyIconFields.
    EXPECT_TRUE(std::equal(added.begin() + 24, added.end(), expectedTip.begin() + 24));

    // Unloading the form is what removes the icon; the delete must carry the identical record, not
    // just the same window and id.
    platform::Unload(*frmWisplet);
    ASSERT_EQ(handed_.size(), 2U);
    EXPECT_EQ(handed_[1].message, static_cast<std::uint32_t>(NIM_DELETE));
    EXPECT_EQ(handed_[1].bytes, added);
}

TEST_F(ProgramTest, MainWindowIsAHiddenTopLevelWindowWithTheProgramsIcon) {
    HWND window = mainWindow();
    ASSERT_TRUE(IsWindow(window));
    // Top level, not message-only: broadcasts and other programs reach it.
    EXPECT_EQ(GetAncestor(window, GA_PARENT), GetDesktopWindow());
    EXPECT_FALSE(IsWindowVisible(window));
    EXPECT_NE(frmWisplet->iconHandle(), 0);
}

TEST_F(ProgramTest, TaskbarCreatedRegistersTheSameRecordAgain) {
    // The message is registered by name, so this gets the same number the program registered and
    // handles.
    SendMessageW(mainWindow(), RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
    ASSERT_EQ(handed_.size(), 2U);
    EXPECT_EQ(handed_[1].message, static_cast<std::uint32_t>(NIM_ADD));
    // A re-add after the shell restarts hands exactly the bytes of the first add.
    EXPECT_EQ(handed_[1].bytes, handed_[0].bytes);
}

TEST_F(ProgramTest, AnIconTheShellRefusesIsOfferedAgainUntilTheShellHoldsIt) {
    NOTIFYICONDATAA held{};
    // A copy of the record the program added, used to act on the shell directly, outside the
    // program.
    std::memcpy(&held, handed_[0].bytes.data(), handed_[0].bytes.size());
    // The shell still holds the icon, so it refuses the add that follows
    // TaskbarCreated; then it loses the icon, as a shell that restarts.
    SendMessageW(mainWindow(), RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
    ASSERT_EQ(handed_.back().message, static_cast<std::uint32_t>(NIM_ADD));
    // Removing the icon behind the program's back; the modify that follows fails, confirming the
    // shell no longer has it.
    ASSERT_TRUE(Shell_NotifyIconA(NIM_DELETE, &held));
    ASSERT_FALSE(Shell_NotifyIconA(NIM_MODIFY, &held));
    handed_.clear();
    // Waits up to three retry intervals, pumping the program's messages and polling every 50 ms
    // until the shell answers a modify for the icon again.
    DWORD deadline = GetTickCount() + 3 * platform::win32::Win32Shell::RetryInterval;
    while (GetTickCount() < deadline && !Shell_NotifyIconA(NIM_MODIFY, &held)) {
        pumpMessages();
        Sleep(50);
    }
    EXPECT_TRUE(Shell_NotifyIconA(NIM_MODIFY, &held)) << "the icon was not added again";
    ASSERT_FALSE(handed_.empty());
    EXPECT_EQ(handed_.back().message, static_cast<std::uint32_t>(NIM_ADD));
}

TEST_F(ProgramTest, AFailureIsShownOnceFromTheIconUntilItClears) {
    // A reference, so clearing it and later counts act on what the observer appends.
    std::vector<Balloon>& shown = balloons_;
    shown.clear();  // the first start's greeting
    const std::string saving = "The settings could not be saved: cannot open Software\\X: denied";
    binding_->reportFailure(saving);
    // Reporting the same text a second time adds no balloon.
    binding_->reportFailure(saving);
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown[0].message, static_cast<DWORD>(NIM_MODIFY));
    EXPECT_EQ(shown[0].window, mainWindow());
    EXPECT_EQ(shown[0].id, 1U);
    // A warning icon, with quiet time respected, on the same window and id as the tray icon; a
    // failure is shown through a modify of the held icon, not an icon of its own.
    EXPECT_EQ(shown[0].flags, static_cast<DWORD>(NIIF_WARNING | NIIF_RESPECT_QUIET_TIME));
    EXPECT_EQ(shown[0].title, L"Wisplet");
    EXPECT_EQ(shown[0].text, platform::win32::toWide(saving));

    binding_->reportFailure("The settings could not be saved: another reason");
    EXPECT_EQ(shown.size(), 2U) << "a different failure is news";
    // Clearing with the leading text the failures share makes the earlier failure news again, as
    // the next report shows.
    binding_->failureCleared("The settings could not be saved: ");
    binding_->reportFailure(saving);
    EXPECT_EQ(shown.size(), 3U) << "a failure that came back after it cleared is news";
}

TEST_F(ProgramTest, TheFirstStartGreetsOnceFromTheIcon) {
    // Set-up started the program on a fresh key: the greeting was given and
    // marked. A later start finds the mark.
    ASSERT_EQ(balloons_.size(), 1U);
    EXPECT_EQ(balloons_[0].message, static_cast<DWORD>(NIM_MODIFY));
    EXPECT_EQ(balloons_[0].window, mainWindow());
    EXPECT_EQ(balloons_[0].flags, static_cast<DWORD>(NIIF_INFO | NIIF_RESPECT_QUIET_TIME));
    EXPECT_EQ(balloons_[0].title, L"Wisplet");
    EXPECT_NE(balloons_[0].text.find(L"^ arrow"), std::wstring::npos);
    // The mark is a DWORD named Greeted under the State subkey of the settings key, and must be 1.
    DWORD greeted = 0;
    DWORD size = sizeof(greeted);
    EXPECT_EQ(RegGetValueW(HKEY_CURRENT_USER, (TestSettingsKey + L"\\State").c_str(), L"Greeted",
                           RRF_RT_REG_DWORD, nullptr, &greeted, &size),
              ERROR_SUCCESS);
    EXPECT_EQ(greeted, 1U);
    // The mark is already there, so a further claim on the same root is refused, and a later start
    // would not greet again.
    EXPECT_FALSE(platform::win32::claimFirstStartGreeting(TestKey));
}

TEST_F(ProgramTest, ComIsReadyOnTheProgramsThreadForTheShellsVerbs) {
    // CoInitializeEx returns S_FALSE when this thread is already in a single-threaded apartment,
    // which only the program's start-up can have done here.
    HRESULT again = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    EXPECT_EQ(again, S_FALSE) << "COM was not initialized";
    // Any successful call, S_FALSE included, adds a reference that must be balanced by
    // CoUninitialize.
    if (SUCCEEDED(again)) {
        CoUninitialize();
    }
}

TEST_F(ProgramTest, ControlsArePlacedInPixelsOfTheScreensDpiWithFramesBelowTheirContents) {
    // Opening the Options view creates and places the form's controls.
    frmWisplet->mnuOptions_Click();
    HDC screen = GetDC(nullptr);
    // At 96 DPI this is 15 twips per pixel.
    double twipsPerPixel = 1440.0 / GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    HWND edit = childWindow(L"Edit");
    ASSERT_NE(edit, nullptr);
    RECT rect{};
    GetWindowRect(edit, &rect);
    // Screen coordinates to the main window's client coordinates; the RECT is passed as two
    // POINTs.
    MapWindowPoints(nullptr, mainWindow(), reinterpret_cast<POINT*>(&rect), 2);
    // txtDocs lies at 960, 1215 in fraDocs, which lies at 30, -75.
    EXPECT_EQ(rect.left, std::lround((30 + 960) / twipsPerPixel));
    EXPECT_EQ(rect.top, std::lround((-75 + 1215) / twipsPerPixel));
    EXPECT_EQ(rect.right, std::lround((30 + 960 + 285) / twipsPerPixel));

    // Stacking: the box and the spinner above the option whose caption they
    // cover, and the frame below everything it holds.
    std::vector<HWND> stack;
    // GW_CHILD gives the topmost child and GW_HWNDNEXT steps down, so a lower index in stack means
    // higher in the stacking order.
    for (HWND child = GetWindow(mainWindow(), GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        stack.push_back(child);
    }
    auto place = [&](HWND child) { return std::find(stack.begin(), stack.end(), child); };
    // The frame is the only Button child looked up with empty text.
    HWND frame = childWindow(L"Button", L"");
    HWND option = childWindow(L"Button", L"Every:              minute(s)");
    HWND spinner = childWindow(L"ScrollBar");
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(option, nullptr);
    // The box and the spinner must be above the option button whose caption they lie over, or the
    // caption's blank part would paint over them.
    EXPECT_LT(place(edit), place(option));
    EXPECT_LT(place(spinner), place(option));
    // The frame comes last: below every control it holds.
    EXPECT_EQ(place(frame), stack.end() - 1);
}

TEST_F(ProgramTest, TypedCharactersPassTheCoresFilterAndTheEditReportsTheResult) {
    frmWisplet->mnuOptions_Click();
    HWND edit = childWindow(L"Edit");
    // The box starts at "1"; this puts the caret after it.
    SendMessageW(edit, EM_SETSEL, 1, 1);
    SendMessageW(edit, WM_CHAR, 'x', 0);  // refused by the key filter
    // The refused character leaves both the edit and its text unchanged.
    EXPECT_EQ(textOf(edit), L"1");
    SendMessageW(edit, WM_CHAR, '7', 0);
    EXPECT_EQ(textOf(edit), L"17");
    // The form's text and the spinner's value follow the edit: typing "7" after "1" makes the
    // value 17.
    EXPECT_EQ(frmWisplet->txtDocs.text(), "17");
    EXPECT_EQ(frmWisplet->VScroll1.value(), 17);

    // A third digit is refused, leaving "17".
    SendMessageW(edit, WM_CHAR, '9', 0);  // at most two characters
    EXPECT_EQ(frmWisplet->txtDocs.text(), "17");
}

TEST_F(ProgramTest, AStepSelectsTheNumberInTheEditSoThatTypingReplacesIt) {
    frmWisplet->mnuOptions_Click();
    HWND edit = childWindow(L"Edit");
    HWND spinner = childWindow(L"ScrollBar");
    // Reads the edit's selection start and end in characters.
    auto selection = [edit] {
        DWORD start = 0;
        DWORD end = 0;
        SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                     reinterpret_cast<LPARAM>(&end));
        return std::pair{start, end};
    };
    // The up key, sent to the edit, is handled by the program: from the starting 1, three steps
    // give 4.
    for (int up = 0; up < 3; ++up) {  // the core steps the number
        SendMessageW(edit, WM_KEYDOWN, VK_UP, 0);
    }
    EXPECT_EQ(textOf(edit), L"4");
    // After a step the whole number is selected, so the next character replaces it instead of
    // being appended.
    EXPECT_EQ(selection(), (std::pair<DWORD, DWORD>{0, 1}));
    SendMessageW(edit, WM_CHAR, '5', 0);
    EXPECT_EQ(textOf(edit), L"5");

    // The spinner's step arrives at its parent as WM_VSCROLL with the scroll bar as lParam, as a
    // click on its arrow would send it; from 5 it gives 6, selected again.
    SendMessageW(mainWindow(), WM_VSCROLL, SB_LINEUP, reinterpret_cast<LPARAM>(spinner));
    EXPECT_EQ(textOf(edit), L"6");
    EXPECT_EQ(selection(), (std::pair<DWORD, DWORD>{0, 1}));
    SendMessageW(edit, WM_CHAR, '8', 0);
    EXPECT_EQ(frmWisplet->txtDocs.text(), "8");
}

TEST_F(ProgramTest, SpinnerArrowsStepTheCoresValueAndTheThumbFollows) {
    frmWisplet->mnuOptions_Click();
    HWND spinner = childWindow(L"ScrollBar");
    HWND edit = childWindow(L"Edit");
    // The thumb position runs opposite to the value: value 1 sits at 99 and value 2 at 98, one
    // lower per step up.
    EXPECT_EQ(GetScrollPos(spinner, SB_CTL), 99);  // value 1: bottom end
    SendMessageW(mainWindow(), WM_VSCROLL, SB_LINEUP, reinterpret_cast<LPARAM>(spinner));
    EXPECT_EQ(frmWisplet->VScroll1.value(), 2);
    EXPECT_EQ(textOf(edit), L"2");
    EXPECT_EQ(GetScrollPos(spinner, SB_CTL), 98);
    SendMessageW(mainWindow(), WM_VSCROLL, SB_LINEDOWN, reinterpret_cast<LPARAM>(spinner));
    // The first step down returns the value to 1; the second finds it already at the bottom end
    // and it stays there.
    SendMessageW(mainWindow(), WM_VSCROLL, SB_LINEDOWN, reinterpret_cast<LPARAM>(spinner));
    EXPECT_EQ(frmWisplet->VScroll1.value(), 1);  // the bottom end holds
}

TEST_F(ProgramTest, OptionButtonsShowWhatTheCoreDecides) {
    frmWisplet->mnuOptions_Click();
    HWND minutes = childWindow(L"Button", L"Every:              minute(s)");
    HWND doubleClick = childWindow(L"Button", L"Only on Double Click of System Tray icon ");
    // BM_CLICK has the button behave as if clicked; the program decides, and both buttons' check
    // states are expected to show that decision.
    SendMessageW(minutes, BM_CLICK, 0, 0);
    EXPECT_TRUE(frmWisplet->optDMinutes.value());
    EXPECT_FALSE(frmWisplet->optDDouble.value());
    EXPECT_EQ(SendMessageW(minutes, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(SendMessageW(doubleClick, BM_GETCHECK, 0, 0), BST_UNCHECKED);
}

TEST_F(ProgramTest, ModalAboutWindowDisablesItsOwnerUntilItCloses) {
    frmWisplet->mnuOptions_Click();
    frmWisplet->mnuAbout_Click();
    // The About form is a top-level window of the program's own class, found by its caption.
    HWND about = FindWindowW(L"WispletForm", L"About Wisplet");
    ASSERT_NE(about, nullptr);
    // While About is open the main window is disabled and is About's owner.
    EXPECT_FALSE(IsWindowEnabled(mainWindow()));
    EXPECT_EQ(GetWindow(about, GW_OWNER), mainWindow());
    // No system menu, so no close box.
    EXPECT_EQ(GetWindowLongW(about, GWL_STYLE) & WS_SYSMENU, 0);
    // Closing through its button destroys the About window and enables the owner again.
    SendMessageW(FindWindowExW(about, nullptr, L"Button", L"&Close"), BM_CLICK, 0, 0);
    EXPECT_FALSE(IsWindow(about));
    EXPECT_TRUE(IsWindowEnabled(mainWindow()));
}

TEST_F(ProgramTest, SettingsGoUnderTheBindingsKey) {
    // Unload writes the settings out; three values are expected under the test's settings key.
    platform::Unload(*frmWisplet);
    std::map<std::wstring, std::vector<BYTE>> values = storedValues(TestSettingsKey.c_str());
    EXPECT_EQ(values.size(), 3U);
    EXPECT_TRUE(values.contains(L"txtDocs"));
}

TEST_F(ProgramTest, StartUpPutsNoWindowOnTheScreen) {
    pumpMessages();
    // Start-up records no show and no minmax for the main window: it is never put on the screen.
    EXPECT_EQ(eventsOf(mainWindow()), std::vector<std::string>{});
    EXPECT_FALSE(IsWindowVisible(mainWindow()));
    EXPECT_FALSE(IsIconic(mainWindow()));
    // The form reports itself minimized although the window is neither visible nor iconic.
    EXPECT_EQ(frmWisplet->windowState(), platform::WindowState::Minimized);
    EXPECT_TRUE(frmWisplet->mnuOptions.enabled());
}

TEST_F(ProgramTest, OkCancelAndTheMinimizeBoxHideTheWindowWithoutMinimizingIt) {
    struct Way {
        const char* name;
        std::function<void()> act;
    };
    // Three ways to close the Options view, each run in turn on the same program.
    for (const Way& way : {
             Way{"OK", [&] { SendMessageW(childWindow(L"Button", L"&Okay"), BM_CLICK, 0, 0); }},
             Way{"Cancel",
                 [&] { SendMessageW(childWindow(L"Button", L"&Cancel"), BM_CLICK, 0, 0); }},
             Way{"minimize box",
                 [&] { SendMessageW(mainWindow(), WM_SYSCOMMAND, SC_MINIMIZE, 0); }},
         }) {
        // Each pass opens the view again and pumps until it is visible.
        frmWisplet->mnuOptions_Click();
        pumpMessages();
        ASSERT_TRUE(IsWindowVisible(mainWindow())) << way.name;
        // Events of the previous step are dropped, so only what the action causes is checked.
        events_.clear();
        way.act();
        pumpMessages();
        EXPECT_FALSE(IsWindowVisible(mainWindow())) << way.name;
        EXPECT_FALSE(IsIconic(mainWindow())) << way.name;
        // No minmax and no show: the window is hidden outright, never minimized on the screen.
        EXPECT_EQ(eventsOf(mainWindow()), std::vector<std::string>{}) << way.name;
        EXPECT_EQ(frmWisplet->windowState(), platform::WindowState::Minimized) << way.name;
        EXPECT_TRUE(frmWisplet->mnuOptions.enabled()) << way.name;
    }
}

TEST_F(ProgramTest, AMinimizeFromOutsideSendsTheWindowToTheTrayUnlessAboutIsOpen) {
    frmWisplet->mnuOptions_Click();
    pumpMessages();
    // A minimize from outside the program, not one of its own controls; the window ends up hidden
    // and the form minimized with Options enabled.
    ShowWindow(mainWindow(), SW_MINIMIZE);
    pumpMessages();
    EXPECT_FALSE(IsWindowVisible(mainWindow()));
    EXPECT_EQ(frmWisplet->windowState(), platform::WindowState::Minimized);
    EXPECT_TRUE(frmWisplet->mnuOptions.enabled());

    frmWisplet->mnuOptions_Click();
    pumpMessages();
    EXPECT_TRUE(IsWindowVisible(mainWindow()));
    EXPECT_FALSE(IsIconic(mainWindow()));

    // The modal About window takes the input: the form stays open, and so
    // does its window.
    frmWisplet->mnuAbout_Click();
    // With the modal About window open, the same minimize leaves the form Normal and its window
    // visible.
    ShowWindow(mainWindow(), SW_MINIMIZE);
    pumpMessages();
    EXPECT_TRUE(IsWindowVisible(mainWindow()));
    EXPECT_FALSE(IsIconic(mainWindow()));
    EXPECT_EQ(frmWisplet->windowState(), platform::WindowState::Normal);
}

TEST_F(ProgramTest, OptionsBringsTheWindowToTheForegroundBeforeShowingIt) {
    pumpMessages();
    events_.clear();
    frmWisplet->mnuOptions_Click();
    // Activations are asked for here, unlike the other tests, since their order is what is
    // checked.
    std::vector<std::string> events = eventsOf(mainWindow(), true);
    auto activated = std::find(events.begin(), events.end(), "activate");
    auto shown = std::find(events.begin(), events.end(), "show");
    ASSERT_NE(shown, events.end());
    // If no activation was recorded, activated is the end and is not before shown, so the check
    // fails.
    EXPECT_LT(activated, shown);
}

TEST_F(ProgramTest, TheTrayMenusOwnerGetsAMessageRightAfterTheMenu) {
    pumpMessages();
    // Closes the menu once it is open, as a click elsewhere would.
    UINT_PTR closer = SetTimer(nullptr, 0, 300, closeMenu);
    // SendMessageW returns only after the program has handled the message, so the menu has been
    // opened and closed by then.
    SendMessageW(mainWindow(), WM_MOUSEMOVE, 0, 0x205);  // the tray's right-button release
    KillTimer(nullptr, closer);
    bool nullMessage = false;
    MSG message;
    // Only messages queued for the main window are examined, and all of them are removed.
    while (PeekMessageW(&message, mainWindow(), 0, 0, PM_REMOVE)) {
        nullMessage = nullMessage || message.message == WM_NULL;
    }
    EXPECT_TRUE(nullMessage);
}

TEST_F(ProgramTest, LinksShowTheHandPointer) {
    frmWisplet->mnuOptions_Click();
    frmWisplet->mnuAbout_Click();
    HWND about = FindWindowW(L"WispletForm", L"About Wisplet");
    HWND email = FindWindowExW(about, nullptr, L"Static",
                               platform::win32::toWide(forms::build_info::SupportEmail).c_str());
    ASSERT_NE(email, nullptr);
    // The arrow is set first, so a hand cursor afterwards can only have come from the program's
    // WM_SETCURSOR handling.
    SetCursor(LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)));  // IDC_ARROW
    // As the window manager sends it when the pointer moves over the email control: that control
    // as wParam, hit test and mouse message in lParam.
    SendMessageW(about, WM_SETCURSOR, reinterpret_cast<WPARAM>(email),
                 MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(GetCursor(), binding_->cursor("hand.cur"));
    // Guards against both sides being null, which would make the equality above pass.
    EXPECT_NE(GetCursor(), nullptr);
}

// The scaling tests run once at each DPI of the table (run_at_dpis.sh), and
// at the display's own DPI with the other tests.
class Scaling : public ProgramTest {
  protected:
    static int dpi() {
        // The screen's horizontal DPI, the same value the layout checks divide 1440 twips by.
        HDC screen = GetDC(nullptr);
        int dpi = GetDeviceCaps(screen, LOGPIXELSX);
        ReleaseDC(nullptr, screen);
        return dpi;
    }

    static int iconWidth(std::int32_t handle) {
        // The record carries the icon handle as a 32-bit integer; it is turned back into an HICON
        // to measure.
        return wisplet::win32_testing::iconWidth(platform::win32::fromParameter<HICON>(handle));
    }
};

// Whether the program's icon resource holds an image of this size and depth.
bool iconResourceHolds(int size, int bits) {
    HRSRC found = FindResourceW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(WISPLET_ICON_ID),
                                MAKEINTRESOURCEW(14));  // RT_GROUP_ICON
    // The group icon directory: a 6-byte header followed by one 14-byte entry per image; null when
    // the resource is not found.
    const auto* directory =
        static_cast<const BYTE*>(LockResource(LoadResource(GetModuleHandleW(nullptr), found)));
    if (directory == nullptr) {
        return false;
    }
    // The image count is the little-endian 16-bit word at bytes 4 and 5.
    int count = directory[4] | (directory[5] << 8);
    for (int index = 0; index < count; ++index) {
        const BYTE* entry = directory + 6 + 14 * index;
        // A width byte of 0 stands for 256; the bit count is the little-endian word at bytes 6 and
        // 7 of the entry.
        if ((entry[0] == 0 ? 256 : entry[0]) == size && (entry[6] | (entry[7] << 8)) == bits) {
            return true;
        }
    }
    return false;
}

TEST(ProgramIcon, HoldsTheSixteenColourDesignAndFullColourFrom16To256) {
    // The 4-bit image exists only at 32 pixels; the full-colour images are checked at every listed
    // size.
    EXPECT_TRUE(iconResourceHolds(32, 4));
    for (int size : {16, 20, 24, 32, 48, 64, 256}) {
        EXPECT_TRUE(iconResourceHolds(size, 32)) << size;
    }
}

TEST_F(Scaling, RunsAtTheDpiOfTheTable) {
    const char* wanted = std::getenv("WISPLET_TEST_DPI");
    // Without the variable the check is skipped, so at the display's own DPI the test passes.
    if (wanted != nullptr) {
        EXPECT_EQ(dpi(), std::atoi(wanted));
    }
}

TEST_F(Scaling, TheTrayIsHandedTheSmallIconDrawnAtItsSize) {
    ASSERT_FALSE(handed_.empty());
    platform::NotifyIconFields fields = platform::readNotifyIconFields(handed_[0].bytes);
    // 16 pixels at 100 %, 24 at 150 %, 32 at 200 %, 48 at 300 %.
    EXPECT_EQ(iconWidth(fields.hIcon), 16 * dpi() / 96);
    // The tray icon should come from an image drawn at that size, not a scaled one.
    EXPECT_TRUE(iconResourceHolds(16 * dpi() / 96, 32)) << "no image drawn at that size";
}

// Controls of a form that overlap, by their texts or classes, or that run out
// of the window or of the frame they start in. Frames hold other controls,
// and the minutes box and its spinner lie over the gap in their option's
// caption: those are meant.
std::vector<std::string> layoutFaults(HWND form) {
    // One visible child with its screen rectangle, a name of the form class 'text' for messages,
    // and what kind it is for the exemptions below.
    struct Placed {
        HWND window;
        RECT rect;
        std::string name;
        bool frame;
        bool option;
        bool overCaption;
    };
    std::vector<Placed> placed;
    for (HWND child = GetWindow(form, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        std::array<wchar_t, 128> text{};
        std::array<wchar_t, 64> kind{};
        GetWindowTextW(child, text.data(), static_cast<int>(text.size()));
        GetClassNameW(child, kind.data(), static_cast<int>(kind.size()));
        LONG style = GetWindowLongW(child, GWL_STYLE);
        // Hidden controls take no space on the screen and are left out of every check.
        if ((style & WS_VISIBLE) == 0) {
            continue;
        }
        Placed item{child,
                    {},
                    platform::win32::toUtf8(std::wstring(kind.data()) + L" '" + text.data() + L"'"),
                    false,
                    false,
                    false};
        GetWindowRect(child, &item.rect);
        std::wstring className = kind.data();
        item.frame = className == L"Button" && (style & BS_TYPEMASK) == BS_GROUPBOX;
        // Only BS_RADIOBUTTON counts as an option; buttons of other radio styles do not get the
        // exemption.
        item.option = className == L"Button" && (style & BS_TYPEMASK) == BS_RADIOBUTTON;
        // Every edit and scroll bar is treated as lying over an option's caption.
        item.overCaption = className == L"Edit" || className == L"ScrollBar";
        placed.push_back(item);
    }
    std::vector<std::string> found;
    for (std::size_t a = 0; a < placed.size(); ++a) {
        for (std::size_t b = a + 1; b < placed.size(); ++b) {
            const Placed& one = placed[a];
            const Placed& other = placed[b];
            RECT common{};
            // A pair is skipped if either is a frame, if it is an option and an edit or scroll
            // bar, or if the rectangles do not meet; any other pair that meets is reported, each
            // pair once.
            if (one.frame || other.frame || (one.option && other.overCaption) ||
                (other.option && one.overCaption) ||
                IntersectRect(&common, &one.rect, &other.rect) == FALSE) {
                continue;
            }
            found.push_back(one.name + " / " + other.name);
        }
    }
    RECT client{};
    GetClientRect(form, &client);
    // The client rectangle is turned into screen coordinates, the same as the children's
    // rectangles.
    MapWindowPoints(form, nullptr, reinterpret_cast<POINT*>(&client), 2);
    for (const Placed& item : placed) {
        RECT common{};
        IntersectRect(&common, &item.rect, &client);
        // The part inside the client area equals the whole rectangle only when the control lies
        // fully inside; frames are exempt.
        if (!item.frame && EqualRect(&common, &item.rect) == FALSE) {
            found.push_back(item.name + " runs out of the window");
        }
        for (const Placed& frame : placed) {
            // A control belongs to each frame its top-left corner lies in, and may not reach past
            // that frame's right or bottom edge.
            POINT corner{item.rect.left, item.rect.top};
            if (frame.frame && !item.frame && PtInRect(&frame.rect, corner) != FALSE &&
                (item.rect.right > frame.rect.right || item.rect.bottom > frame.rect.bottom)) {
                found.push_back(item.name + " runs out of " + frame.name);
            }
        }
    }
    return found;
}

TEST_F(Scaling, TextIsInTheTrueTypeFaceOfTheDialogFontAtTheScalingsSize) {
    frmWisplet->mnuOptions_Click();
    frmWisplet->mnuAbout_Click();
    HWND about = FindWindowW(L"WispletForm", L"About Wisplet");
    // One control from the main form and one from About, so both forms' fonts are checked.
    for (HWND control :
         {childWindow(L"Button", L"&Okay"),
          FindWindowExW(about, nullptr, L"Static",
                        platform::win32::toWide(forms::build_info::SupportEmail).c_str())}) {
        LOGFONTW font{};
        ASSERT_NE(GetObjectW(platform::win32::fromParameter<HFONT>(
                                 SendMessageW(control, WM_GETFONT, 0, 0)),
                             sizeof(font), &font),
                  0);
        EXPECT_STREQ(font.lfFaceName, L"Microsoft Sans Serif");
        // 8.25 points in pixels: at 96 DPI 8.25 * 96 / 72 = 11, within one pixel.
        EXPECT_NEAR(-font.lfHeight, 8.25 * dpi() / 72, 1.0);
    }
}

TEST_F(Scaling, NoControlRunsIntoAnotherOrOutOfItsPlace) {
    frmWisplet->mnuOptions_Click();
    EXPECT_EQ(layoutFaults(mainWindow()), std::vector<std::string>{}) << dpi() << " DPI";
    frmWisplet->mnuAbout_Click();
    EXPECT_EQ(layoutFaults(FindWindowW(L"WispletForm", L"About Wisplet")),
              std::vector<std::string>{})
        << dpi() << " DPI";
}

TEST_F(Scaling, AMoveToAScreenOfAnotherScalingLaysTheWindowOutAgain) {
    frmWisplet->mnuOptions_Click();
    // A DPI well apart from the current one: 96 becomes 144 and 192 becomes 96; twipsPerPixel is
    // then 10 and 15.
    int moved = dpi() >= 192 ? dpi() / 2 : dpi() * 3 / 2;
    double twipsPerPixel = 1440.0 / moved;
    RECT before{};
    GetWindowRect(mainWindow(), &before);
    // A suggested rectangle only 10 by 10 pixels: the window must take its position but size
    // itself by its layout.
    RECT suggested{before.left + 40, before.top + 30, before.left + 50, before.top + 40};
    SendMessageW(mainWindow(), WM_DPICHANGED, MAKEWPARAM(moved, moved),
                 reinterpret_cast<LPARAM>(&suggested));

    RECT after{};
    GetWindowRect(mainWindow(), &after);
    EXPECT_EQ(after.left, suggested.left);
    EXPECT_EQ(after.top, suggested.top);
    RECT client{};
    GetClientRect(mainWindow(), &client);
    // At 144 DPI: client width at least 2835 / 10 = 284 and height 2130 / 10 = 213, within a
    // pixel.
    EXPECT_GE(client.right, std::lround(2835 / twipsPerPixel));
    EXPECT_NEAR(client.bottom, 2130 / twipsPerPixel, 1.0);
    RECT edit{};
    GetWindowRect(childWindow(L"Edit"), &edit);
    MapWindowPoints(nullptr, mainWindow(), reinterpret_cast<POINT*>(&edit), 2);
    // At 144 DPI: top 1140 / 10 = 114, bottom 1395 / 10 = 139.5, rounded by lround to 140.
    EXPECT_EQ(edit.top, std::lround((-75 + 1215) / twipsPerPixel));
    EXPECT_EQ(edit.bottom, std::lround((-75 + 1215 + 255) / twipsPerPixel));
    LOGFONTW font{};
    GetObjectW(platform::win32::fromParameter<HFONT>(
                   SendMessageW(childWindow(L"Button", L"&Okay"), WM_GETFONT, 0, 0)),
               sizeof(font), &font);
    // The font is made again for the new DPI: MulDiv(8, 144, 72) = 16 pixels.
    EXPECT_EQ(-font.lfHeight, MulDiv(8, moved, 72));
    EXPECT_EQ(layoutFaults(mainWindow()), std::vector<std::string>{}) << moved << " DPI";
}

TEST(StackingOrder, ContainersComeAfterTheControlsTheyHold) {
    // A form that is never shown: stackingOrder works from the form's controls alone.
    wisplet::FrmWisplet form;
    std::vector<platform::Control*> order = platform::win32::stackingOrder(form);
    // Index of the named control in the order; a name not found gives the order's size.
    auto place = [&](const char* name) {
        return std::find_if(order.begin(), order.end(),
                            [&](platform::Control* control) { return control->name() == name; }) -
               order.begin();
    };
    EXPECT_EQ(order.size(), 8U);  // no timer, no menus
    EXPECT_LT(place("cmdOkay"), place("cmdCancel"));
    for (const char* inside : {"VScroll1", "txtDocs", "optDMinutes", "optDDouble", "Label1"}) {
        EXPECT_LT(place(inside), place("fraDocs")) << inside;
    }
    // The box comes before the option, so it ends up above the option's caption.
    EXPECT_LT(place("txtDocs"), place("optDMinutes"));
}

// The registry store, on a key of its own.
class RegistryStoreTest : public ::testing::Test {
  protected:
    void SetUp() override { RegDeleteTreeW(HKEY_CURRENT_USER, TestKey); }
    void TearDown() override { RegDeleteTreeW(HKEY_CURRENT_USER, TestKey); }

    static void put(const wchar_t* name, DWORD type, const void* data, DWORD size) {
        HKEY key = nullptr;
        RegCreateKeyExW(HKEY_CURRENT_USER, TestSettingsKey.c_str(), 0, nullptr, 0, KEY_SET_VALUE,
                        nullptr, &key, nullptr);
        RegSetValueExW(key, name, 0, type, static_cast<const BYTE*>(data), size);
        RegCloseKey(key);
    }

    // Constructed with the fixture, before SetUp deletes the key.
    platform::win32::RegistrySettingsStore store_{HKEY_CURRENT_USER, TestKey};
};

TEST_F(RegistryStoreTest, OnlyStringValuesAreSettings) {
    DWORD number = 5;
    const std::array<wchar_t, 2> unterminated{L'4', L'2'};
    // Six bytes: "15" and its terminating NUL.
    put(L"text", REG_SZ, L"15", 6);
    put(L"number", REG_DWORD, &number, sizeof(number));
    put(L"binary", REG_BINARY, "15", 2);
    // Four bytes with no NUL after them; the read still returns "42".
    put(L"unterminated", REG_SZ, unterminated.data(), sizeof(unterminated));
    struct Case {
        const char* key;
        std::optional<std::string> expected;
    };
    for (const Case& c :
         {Case{"text", "15"}, Case{"number", std::nullopt}, Case{"binary", std::nullopt},
          Case{"unterminated", "42"}, Case{"missing", std::nullopt}}) {
        // Only string values are read as settings; a DWORD, binary data and a name never written
        // all give nullopt.
        EXPECT_EQ(store_.read("Brantwick", "Wisplet", c.key), c.expected) << c.key;
    }
    // The same value name in another section is not found.
    EXPECT_EQ(store_.read("Brantwick", "Elsewhere", "text"), std::nullopt);
}

TEST_F(RegistryStoreTest, WritesBecomeStringValuesAtFlush) {
    store_.write("Brantwick", "Wisplet", "optDDouble", "False");
    store_.write("Brantwick", "Wisplet", "txtDocs", "\u00e9t\u00e9");
    // A written value is read back from the store before any flush.
    EXPECT_EQ(store_.read("Brantwick", "Wisplet", "optDDouble"), "False");
    // nullopt from flush means every write succeeded.
    EXPECT_EQ(store_.flush(), std::nullopt);

    // A second store on the same root reads only what reached the registry.
    platform::win32::RegistrySettingsStore fresh{HKEY_CURRENT_USER, TestKey};
    EXPECT_EQ(fresh.read("Brantwick", "Wisplet", "optDDouble"), "False");
    EXPECT_EQ(fresh.read("Brantwick", "Wisplet", "txtDocs"), "\u00e9t\u00e9");
    // String values as Windows keeps them: REG_SZ, the terminating NUL
    // counted in the size, as other readers (reg.exe, RegGetValue) expect.
    std::map<std::wstring, std::vector<BYTE>> values = storedValues(TestSettingsKey.c_str());
    // "False" in UTF-16LE, ten bytes, followed by the two bytes of its NUL.
    std::vector<BYTE> falseText{'F', 0, 'a', 0, 'l', 0, 's', 0, 'e', 0, 0, 0};
    EXPECT_EQ(values[L"optDDouble"], falseText);
    DWORD type = 0;
    std::array<wchar_t, 8> text{};
    DWORD size = sizeof(text);
    EXPECT_EQ(RegGetValueW(HKEY_CURRENT_USER, TestSettingsKey.c_str(), L"txtDocs", RRF_RT_REG_SZ,
                           &type, text.data(), &size),
              ERROR_SUCCESS);
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    // Three characters plus the NUL: four units, eight bytes.
    EXPECT_EQ(size, 4 * sizeof(wchar_t));
}

TEST_F(RegistryStoreTest, FlushReportsAKeyThatCannotBeWritten) {
    HKEY gone = nullptr;
    RegCreateKeyExW(HKEY_CURRENT_USER, TestKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &gone,
                    nullptr);
    // The handle is closed before the store gets it, so its writes fail at flush.
    RegCloseKey(gone);  // a store whose root is no longer there
    platform::win32::RegistrySettingsStore store{gone, L"Locked"};
    store.write("Brantwick", "Wisplet", "txtDocs", "5");
    std::optional<std::string> failure = store.flush();
    ASSERT_TRUE(failure.has_value());
    // The failure text names the path below the root, so a message shows where saving failed.
    EXPECT_NE(failure->find("Locked\\Brantwick\\Wisplet"), std::string::npos) << *failure;
}

TEST(ProgramFolder, DropsTheFileNameAndKeepsADrivesRoot) {
    struct Case {
        const wchar_t* module;
        const wchar_t* folder;
    };
    // Only a drive root keeps its backslash; a share path drops the file name and ends without
    // one.
    for (const Case& c :
         {Case{L"C:\\Program Files\\Wisplet\\wisplet.exe", L"C:\\Program Files\\Wisplet"},
          Case{L"C:\\wisplet.exe", L"C:\\"},
          Case{L"\\\\server\\share\\wisplet.exe", L"\\\\server\\share"}}) {
        EXPECT_EQ(platform::win32::folderOfModule(c.module), c.folder);
    }
}

TEST(WideText, CountsCharactersNotUnits) {
    std::wstring text = L"a\U0001F600b";  // the middle character takes two units
    // The emoji takes two UTF-16 units, so character 2, the "b", begins at unit 3, and unit 3 maps
    // back to character 2.
    EXPECT_EQ(platform::win32::utf16Offset(text, 2), 3);
    EXPECT_EQ(platform::win32::characterOffset(text, 3), 2);
    // A round trip through UTF-16 leaves UTF-8 text unchanged, including characters outside the
    // first 65536.
    EXPECT_EQ(platform::win32::toUtf8(platform::win32::toWide("\u00e9\U0001F600")),
              "\u00e9\U0001F600");
}

TEST(WideText, AnsiConversionRefusesWhatTheCodePageCannotSpell) {
    EXPECT_EQ(platform::win32::toAnsi(L"Readme.txt"), std::string("Readme.txt"));
    // No best-fit stand-ins: a substituted name would be another file.
    EXPECT_EQ(platform::win32::toAnsi(L"\U0001F600.txt"), std::nullopt);
}

}  // namespace
