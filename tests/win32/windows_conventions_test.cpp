// What a Windows user expects of a program beyond its own behaviour, on the
// real binding under Wine: the version resource's names, the default
// button's border, the minutes box's balloon tip, and the layout and icons at
// the DPI of the window's monitor.
#include "app/frm_wisplet.h"
#include "platform/win32/win32_binding.h"
#include "platform/win32/win32_form_view.h"
#include "tests/win32/icon_width.h"
#include "tests/win32/program_on_binding.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using platform::win32::Win32Binding;
using wisplet::frmWisplet;

constexpr const wchar_t* TestKey = L"Software\\WispletConventionsTest";

// The version resource of this test program, which is built from the same
// resource script as wisplet.exe.
std::wstring versionText(const wchar_t* name) {
    std::array<wchar_t, MAX_PATH> path{};
    GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    std::vector<BYTE> data(GetFileVersionInfoSizeW(path.data(), nullptr));
    if (data.empty() || GetFileVersionInfoW(path.data(), 0, static_cast<DWORD>(data.size()),
                                            data.data()) == FALSE) {
        return L"(no version resource)";
    }
    void* text = nullptr;
    UINT length = 0;
    const std::wstring query = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
    if (VerQueryValueW(data.data(), query.c_str(), &text, &length) == FALSE) {
        return L"(no value)";
    }
    return static_cast<const wchar_t*>(text);
}

TEST(VersionResource, NamesTheProgramAsTaskManagerShowsIt) {
    EXPECT_EQ(versionText(L"FileDescription"), L"Wisplet");
    EXPECT_EQ(versionText(L"ProductName"), L"Wisplet");
}

// The program started on the real binding with its options window open.
class OptionsWindowOnWindows : public ::testing::Test {
  protected:
    void SetUp() override {
        RegDeleteTreeW(HKEY_CURRENT_USER, TestKey);
        binding_.emplace(GetModuleHandleW(nullptr), TestKey);
        wisplet::StartWisplet();
        frmWisplet->mnuOptions_Click();
    }

    void TearDown() override {
        wisplet::win32_testing::endProgram(binding_);
        RegDeleteTreeW(HKEY_CURRENT_USER, TestKey);
    }

    static HWND mainWindow() { return platform::win32::windowFromHandle(frmWisplet->hWnd()); }

    static HWND control(const wchar_t* className, const wchar_t* text) {
        return FindWindowExW(mainWindow(), nullptr, className, text);
    }

    // The Tab key, as the program's message loop hands it to the form.
    void pressTab() {
        MSG tab{GetFocus(), WM_KEYDOWN, VK_TAB, 0, 0, {}};
        ASSERT_TRUE(binding_->viewOf(mainWindow())->handleDialogKey(tab));
    }

    std::optional<Win32Binding> binding_;
};

TEST_F(OptionsWindowOnWindows, TheDefaultBorderFollowsTheFocusedPushButton) {
    HWND okay = control(L"Button", L"&Okay");
    HWND cancel = control(L"Button", L"&Cancel");
    HWND minutes = control(L"Edit", nullptr);
    auto bordered = [&] {
        std::wstring found;
        for (HWND button : {okay, cancel}) {
            if ((GetWindowLongW(button, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
                found += found.empty() ? L"" : L" and ";
                found += button == okay ? L"Okay" : L"Cancel";
            }
        }
        return found;
    };
    struct Step {
        const char* what;
        std::function<void()> act;
        HWND focused;
        const wchar_t* border;
    };
    const std::vector<Step> steps = {
        {"shown: the checked option", [] {},
         control(L"Button", L"Only on Double Click of System Tray icon "), L"Okay"},
        {"Tab to the minutes box", [&] { pressTab(); }, minutes, L"Okay"},
        {"Tab to Okay", [&] { pressTab(); }, okay, L"Okay"},
        {"Tab to Cancel", [&] { pressTab(); }, cancel, L"Cancel"},
        {"Tab round to the options", [&] { pressTab(); },
         control(L"Button", L"Only on Double Click of System Tray icon "), L"Okay"},
        {"a click's focus on Cancel", [&] { SetFocus(cancel); }, cancel, L"Cancel"},
        {"a click's focus on Okay", [&] { SetFocus(okay); }, okay, L"Okay"},
        {"Cancel, then the minutes box",
         [&] {
             SetFocus(cancel);
             SetFocus(minutes);
         },
         minutes, L"Okay"},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(GetFocus(), step.focused) << step.what;
        EXPECT_EQ(bordered(), step.border) << step.what;
    }
}

// What the edit was asked to show as balloon tips: "title|text|icon". Wine's
// edit does not draw them, so the test reads the request itself.
LRESULT CALLBACK recordBalloonTip(HWND edit, UINT message, WPARAM wParam, LPARAM lParam,
                                  UINT_PTR /*id*/, DWORD_PTR asked) {
    if (message == EM_SHOWBALLOONTIP) {
        const auto* tip = platform::win32::fromParameter<const EDITBALLOONTIP*>(lParam);
        platform::win32::fromParameter<std::vector<std::wstring>*>(
            static_cast<std::intptr_t>(asked))
            ->push_back(std::wstring(tip->pszTitle) + L"|" + tip->pszText + L"|" +
                        std::to_wstring(tip->ttiIcon));
    }
    return DefSubclassProc(edit, message, wParam, lParam);
}

TEST_F(OptionsWindowOnWindows, OkRefusingTheMinutesAsksForABalloonTipAtTheBox) {
    HWND minutes = control(L"Edit", nullptr);
    std::vector<std::wstring> asked;
    SetWindowSubclass(minutes, recordBalloonTip, 1000, reinterpret_cast<DWORD_PTR>(&asked));
    SendMessageW(control(L"Button", L"Every:              minute(s)"), BM_CLICK, 0, 0);
    SendMessageW(control(L"Button", L"&Okay"), BM_CLICK, 0, 0);  // "1": accepted
    EXPECT_EQ(asked, std::vector<std::wstring>{});

    frmWisplet->mnuOptions_Click();
    SetWindowTextW(minutes, L"");
    SendMessageW(control(L"Button", L"&Okay"), BM_CLICK, 0, 0);
    EXPECT_EQ(GetFocus(), minutes);
    EXPECT_EQ(asked, std::vector<std::wstring>{
                         L"Minutes|Type a whole number of minutes from 1 to 99.|1"});  // TTI_INFO
    RemoveWindowSubclass(minutes, recordBalloonTip, 1000);
}

// Run at each DPI of the table too (run_at_dpis.sh): the first show lays the
// window out, and draws its icons, at the DPI of the monitor it is on. Wine
// has one monitor, whose DPI is the system's.
class ScalingAtTheWindowsMonitor : public OptionsWindowOnWindows {
  protected:
    static int monitorDpi(HWND window) {
        using DpiForMonitor = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
        FARPROC found = GetProcAddress(LoadLibraryW(L"shcore.dll"), "GetDpiForMonitor");
        auto query = reinterpret_cast<DpiForMonitor>(reinterpret_cast<void (*)()>(found));
        UINT x = 0;
        UINT y = 0;
        if (query == nullptr ||
            FAILED(query(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), 0, &x, &y))) {
            return 0;
        }
        return static_cast<int>(y);
    }

    static HICON windowIcon(HWND window, WPARAM which) {
        return platform::win32::fromParameter<HICON>(SendMessageW(window, WM_GETICON, which, 0));
    }
};

TEST_F(ScalingAtTheWindowsMonitor, TheFirstShowIsLaidOutAndDrawnAtTheMonitorsDpi) {
    const int dpi = monitorDpi(mainWindow());
    ASSERT_GT(dpi, 0);
    const double twipsPerPixel = 1440.0 / dpi;
    RECT client{};
    GetClientRect(mainWindow(), &client);
    EXPECT_NEAR(client.bottom, 2130 / twipsPerPixel, 1.0) << dpi << " DPI";
    RECT edit{};
    GetWindowRect(control(L"Edit", nullptr), &edit);
    MapWindowPoints(nullptr, mainWindow(), reinterpret_cast<POINT*>(&edit), 2);
    EXPECT_EQ(edit.top, std::lround((-75 + 1215) / twipsPerPixel));
    EXPECT_EQ(edit.bottom, std::lround((-75 + 1215 + 255) / twipsPerPixel));
    EXPECT_EQ(wisplet::win32_testing::iconWidth(windowIcon(mainWindow(), ICON_SMALL)),
              MulDiv(16, dpi, 96));
    EXPECT_EQ(wisplet::win32_testing::iconWidth(windowIcon(mainWindow(), ICON_BIG)),
              MulDiv(32, dpi, 96));

    frmWisplet->mnuAbout_Click();
    HWND about = FindWindowW(L"WispletForm", L"About Wisplet");
    HWND picture = FindWindowExW(about, nullptr, L"Static", L"");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(wisplet::win32_testing::iconWidth(
                  platform::win32::fromParameter<HICON>(SendMessageW(picture, STM_GETICON, 0, 0))),
              MulDiv(32, dpi, 96));
}

}  // namespace
