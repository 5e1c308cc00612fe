/*
 * Holds the global main-form instance and builds the main form: each control and menu item is
 * bound by its layout name, then every event is routed to the FrmWisplet handler spread over the
 * other files. StartWisplet creates and shows that form and only then registers for the requests
 * of later starts, forwarding each to SecondStart_Request.
 */
#include "app/frm_wisplet.h"

#include "forms/frm_wisplet_layout.h"
#include "platform/runtime.h"

namespace wisplet {

platform::FormInstance<FrmWisplet> frmWisplet;

FrmWisplet::FrmWisplet()
    : Form(forms::frmWispletLayout()),
      tmrDocs(control<platform::Timer>("tmrDocs")),
      cmdOkay(control<platform::CommandButton>("cmdOkay")),
      cmdCancel(control<platform::CommandButton>("cmdCancel")),
      fraDocs(control<platform::Frame>("fraDocs")),
      VScroll1(control<platform::VScrollBar>("VScroll1")),
      txtDocs(control<platform::TextBox>("txtDocs")),
      optDMinutes(control<platform::OptionButton>("optDMinutes")),
      optDDouble(control<platform::OptionButton>("optDDouble")),
      Label1(control<platform::Label>("Label1")),
      mnuPop(menu("mnuPop")),
      mnuEmpty(menu("mnuEmpty")),
      mnuOptions(menu("mnuOptions")),
      mnuExit(menu("mnuExit")),
      mnuHelp(menu("mnuHelp")),
      mnuAbout(menu("mnuAbout")) {
    tmrDocs.onTimer = [this] { tmrDocs_Timer(); };
    mnuEmpty.onClick = [this] { mnuEmpty_Click(); };
    mnuOptions.onClick = [this] { mnuOptions_Click(); };
    mnuExit.onClick = [this] { mnuExit_Click(); };
    mnuAbout.onClick = [this] { mnuAbout_Click(); };
    cmdOkay.onClick = [this] { cmdOkay_Click(); };
    cmdCancel.onClick = [this] { cmdCancel_Click(); };
    // The key handlers receive the key by reference, so a handler that sets it to 0 cancels the
    // key, as FilterKeyByTag and the arrow stepping do.
    txtDocs.onKeyPress = [this](std::int16_t& KeyAscii) { txtDocs_KeyPress(KeyAscii); };
    txtDocs.onKeyDown = [this](std::int16_t& KeyCode, std::int16_t Shift) {
        txtDocs_KeyDown(KeyCode, Shift);
    };
    txtDocs.onChange = [this] { txtDocs_Change(); };
    VScroll1.onChange = [this] { VScroll1_Change(); };
}

void StartWisplet() {
    frmWisplet.create();
    frmWisplet->Show();
    // A later start may arrive when frmWisplet is empty, so the request is dropped then instead of
    // reaching a form that is gone.
    platform::OnSecondStart([](platform::InstanceRequest request) {
        if (!frmWisplet.isNothing()) {
            frmWisplet->SecondStart_Request(request);
        }
    });
}

}  // namespace wisplet
