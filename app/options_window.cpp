// The options window: opened from the tray menu, closed with OK or Cancel,
// sent back to the tray whenever it is minimized.
#include "app/frm_wisplet.h"
#include "platform/runtime.h"
#include "platform/shell_functions.h"

namespace wisplet {

using platform::WindowState;

namespace {

// What the minutes box takes, said when OK refuses its text.
constexpr const char* MinutesHintTitle = "Minutes";
constexpr const char* MinutesHint = "Type a whole number of minutes from 1 to 99.";

}  // namespace

void FrmWisplet::mnuOptions_Click() {
    setWindowState(WindowState::Normal);
    platform::SetForegroundWindow(hWnd());
    Show();
    mnuOptions.setEnabled(false);
}

void FrmWisplet::cmdOkay_Click() {
    // A timed mode with no period in the box arms nothing: keep the window
    // open, point at the box and say what it takes.
    if (!ArmSchedule()) {
        platform::Beep();
        txtDocs.SetFocus();
        txtDocs.selectAll();
        txtDocs.ShowHint(MinutesHintTitle, MinutesHint);
        return;
    }
    // What OK confirms is lasting at once: Cancel reads it back, and an
    // abrupt end loses nothing confirmed.
    SaveSettings();
    platform::CommitSettings();
    mnuOptions.setEnabled(true);
    setWindowState(WindowState::Minimized);
}

void FrmWisplet::cmdCancel_Click() {
    ReadOptionSettings();
    // The minutes too, so that the window shows the schedule that runs.
    ReadMinutesSetting();
    setWindowState(WindowState::Minimized);
    mnuOptions.setEnabled(true);
}

void FrmWisplet::Form_Resize() {
    if (windowState() == WindowState::Minimized) {
        Hide();
        mnuOptions.setEnabled(true);
    }
}

void FrmWisplet::mnuExit_Click() {
    platform::Unload(*this);
}

}  // namespace wisplet
