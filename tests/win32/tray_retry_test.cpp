// A notification area that is not there when the program starts (signed in,
// Explorer's tray not up yet). Wine's own tray is there from the first window
// on, so the shell's function is wrapped: it refuses as Shell_NotifyIcon does
// without a tray window until the tray "arrives", then the real shell answers.
#include "app/frm_wisplet.h"
#include "platform/notify_icon_fields.h"
#include "platform/win32/win32_binding.h"
#include "tests/win32/program_on_binding.h"

#include <gtest/gtest.h>
#include <shellapi.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

using platform::NotifyIconFields;
using platform::win32::Win32Binding;
using platform::win32::Win32Shell;
using wisplet::frmWisplet;

constexpr const wchar_t* TestKey = L"Software\\WispletTrayRetryTest";

// The program started on the real binding, with no notification area yet.
class LateTray : public ::testing::Test {
  protected:
    void SetUp() override {
        RegDeleteTreeW(HKEY_CURRENT_USER, TestKey);
        binding_.emplace(GetModuleHandleW(nullptr), TestKey);
        binding_->shell().shellNotifyIcon = [this](DWORD message, NOTIFYICONDATAA* data) {
            asked_.push_back(message);
            return trayUp_ ? Shell_NotifyIconA(message, data) : FALSE;
        };
        binding_->balloon().observer = [this](DWORD /*message*/, const NOTIFYICONDATAW& data) {
            balloons_.emplace_back(data.szInfo);
        };
        wisplet::StartWisplet();
    }

    void TearDown() override {
        trayUp_ = true;  // the icon, if held, leaves Wine's tray
        wisplet::win32_testing::endProgram(binding_);
        RegDeleteTreeW(HKEY_CURRENT_USER, TestKey);
    }

    static HWND mainWindow() { return platform::win32::windowFromHandle(frmWisplet->hWnd()); }

    Win32Shell& shell() { return binding_->shell(); }

    // Runs the program's messages until its retry timer next elapses; false
    // when it does not within a few of its intervals.
    static bool runUntilRetryTimer() {
        const DWORD deadline = GetTickCount() + 3 * Win32Shell::RetryInterval;
        for (DWORD now = GetTickCount(); now < deadline; now = GetTickCount()) {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, deadline - now, QS_ALLINPUT);
            MSG message;
            while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
                DispatchMessageW(&message);
                if (message.message == WM_TIMER && message.hwnd == mainWindow() &&
                    message.wParam == Win32Shell::RetryTimerId) {
                    return true;
                }
            }
        }
        return false;
    }

    std::optional<Win32Binding> binding_;
    bool trayUp_ = false;
    std::vector<DWORD> asked_;
    std::vector<std::wstring> balloons_;
};

// How the tray lets the program know it is up.
enum class Arrival { RetryTimer, TaskbarCreated };

class TrayArrival : public LateTray, public ::testing::WithParamInterface<Arrival> {};

// Explorer's tray, once up, tells the top-level windows so (Wine's never
// does); an add refused while it was coming up is offered again on the retry
// timer whether it tells or not.
TEST_P(TrayArrival, TheIconComesWhenTheTrayDoes) {
    ASSERT_EQ(asked_, std::vector<DWORD>{NIM_ADD});
    EXPECT_FALSE(shell().heldIcon().has_value());
    EXPECT_TRUE(balloons_.empty()) << "the greeting waits for the icon";

    trayUp_ = true;
    if (GetParam() == Arrival::TaskbarCreated) {
        SendMessageW(mainWindow(), RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
    } else {
        ASSERT_TRUE(runUntilRetryTimer()) << "no retry timer after the refused add";
        EXPECT_FALSE(KillTimer(mainWindow(), Win32Shell::RetryTimerId))
            << "the retry timer runs on after the icon is held";
    }

    const std::optional<platform::NotifyIconRecord> held = shell().heldIcon();
    ASSERT_TRUE(held.has_value()) << "the icon was not added";
    const NotifyIconFields fields = platform::readNotifyIconFields(*held);
    EXPECT_EQ(platform::win32::windowFromHandle(fields.hWnd), mainWindow());
    EXPECT_EQ(fields.uID, 1U);
    EXPECT_EQ(fields.uCallbackMessage, 0x200U);
    EXPECT_EQ(fields.hIcon, frmWisplet->iconHandle());
    EXPECT_EQ(fields.tip, "Wisplet");
    // Wine's tray has it: it answers a change to the icon.
    NOTIFYICONDATAA inTray{};
    std::memcpy(&inTray, held->data(), held->size());
    EXPECT_TRUE(Shell_NotifyIconA(NIM_MODIFY, &inTray));
    EXPECT_EQ(balloons_.size(), 1U) << "the first start's greeting, once the icon is there";
}

INSTANTIATE_TEST_SUITE_P(LateTray, TrayArrival,
                         ::testing::Values(Arrival::RetryTimer, Arrival::TaskbarCreated),
                         [](const ::testing::TestParamInfo<Arrival>& arrival) {
                             return arrival.param == Arrival::RetryTimer ? "RetryTimer"
                                                                         : "TaskbarCreated";
                         });

TEST_F(LateTray, AfterAMinuteOfRefusalsOnlyTheTaskbarsBroadcastBringsTheIcon) {
    for (int tick = 1; tick < Win32Shell::RetryTries; ++tick) {
        SendMessageW(mainWindow(), WM_TIMER, Win32Shell::RetryTimerId, 0);
    }
    const std::size_t asks = asked_.size();
    EXPECT_GT(asks, static_cast<std::size_t>(Win32Shell::RetryTries - 1)) << "every tick asks";
    SendMessageW(mainWindow(), WM_TIMER, Win32Shell::RetryTimerId, 0);
    EXPECT_GT(asked_.size(), asks) << "the last try asks too";

    EXPECT_FALSE(KillTimer(mainWindow(), Win32Shell::RetryTimerId))
        << "the retry timer runs on after the last try";
    const std::size_t afterLastTry = asked_.size();
    SendMessageW(mainWindow(), WM_TIMER, Win32Shell::RetryTimerId, 0);
    EXPECT_EQ(asked_.size(), afterLastTry) << "asked again after the last try";
    EXPECT_FALSE(shell().heldIcon().has_value());
    EXPECT_TRUE(balloons_.empty());

    // A tray later still: Explorer's broadcast brings the icon, and the
    // greeting that waited for it.
    trayUp_ = true;
    SendMessageW(mainWindow(), RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
    EXPECT_TRUE(shell().heldIcon().has_value());
    EXPECT_EQ(balloons_.size(), 1U);
}

}  // namespace
