// A later start in the same session asks this program to act instead of
// running a second one: to open the options window, to empty the lists, or to
// end (an installer replacing the program).
#include "about/frm_about.h"
#include "app/frm_wisplet.h"
#include "platform/shell_functions.h"

namespace wisplet {

void FrmWisplet::SecondStart_Request(platform::InstanceRequest request) {
    switch (request) {
        case platform::InstanceRequest::EmptyNow:
            mnuEmpty_Click();
            return;
        case platform::InstanceRequest::Exit:
            mnuExit_Click();
            return;
        case platform::InstanceRequest::ShowOptions:
            if (mnuOptions.enabled()) {
                mnuOptions_Click();
                return;
            }
            // Already open: bring what the user sees of it to the front, the
            // modal About window when it shows over the options window.
            if (!frmAbout.isNothing() && frmAbout->loaded() && frmAbout->visible()) {
                platform::SetForegroundWindow(frmAbout->hWnd());
            } else {
                platform::SetForegroundWindow(hWnd());
            }
            return;
    }
}

}  // namespace wisplet
