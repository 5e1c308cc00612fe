// The options window: opened from the tray menu, closed with OK or Cancel,
// sent back to the tray whenever it is minimized.
#include "app/frm_wisplet.h"
#include "platform/runtime.h"
#include "platform/shell_functions.h"

namespace wisplet {

using platform::WindowState;

void FrmWisplet::mnuOptions_Click() {
    setWindowState(WindowState::Normal);
    platform::SetForegroundWindow(hWnd());
    Show();
    mnuOptions.setEnabled(false);
}

void FrmWisplet::cmdOkay_Click() {
    // A timed mode with no period in the box arms nothing: keep the window
    // open and point at the box.
    if (!ArmSchedule()) {
        platform::Beep();
        txtDocs.SetFocus();
        txtDocs.selectAll();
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
