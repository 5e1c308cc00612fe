/*
 * Builds the About window from its layout, binds each control by its layout name and wires the
 * four clickable ones to their handlers. The read-me button, the e-mail label and the web label
 * each build a target and hand it to OpenWithShell, which passes it to the desktop shell with this
 * window as owner; Close unloads the window, and the unload in turn empties the global instance so
 * that the next Help, About builds a fresh window.
 */
#include "about/frm_about.h"

#include "forms/build_info.h"
#include "forms/frm_about_layout.h"
#include "platform/runtime.h"
#include "platform/shell_functions.h"

namespace wisplet {

platform::FormInstance<FrmAbout> frmAbout;

FrmAbout::FrmAbout()
    : Form(forms::frmAboutLayout()),
      Picture1(control<platform::PictureBox>("Picture1")),
      cmdRead(control<platform::CommandButton>("cmdRead")),
      Frame2(control<platform::Frame>("Frame2")),
      lblEmail(control<platform::Label>("lblEmail")),
      Label6(control<platform::Label>("Label6")),
      lblWeb(control<platform::Label>("lblWeb")),
      Label4(control<platform::Label>("Label4")),
      Frame1(control<platform::Frame>("Frame1")),
      Label2(control<platform::Label>("Label2")),
      Label1(control<platform::Label>("Label1")),
      cmdClose(control<platform::CommandButton>("cmdClose")),
      Label3(control<platform::Label>("Label3")) {
    // The handlers are wired only after every reference is bound, and each lambda captures this,
    // so it works only while this form lives.
    cmdClose.onClick = [this] { cmdClose_Click(); };
    cmdRead.onClick = [this] { cmdRead_Click(); };
    lblEmail.onClick = [this] { lblEmail_Click(); };
    lblWeb.onClick = [this] { lblWeb_Click(); };
}

std::string ReadmePath(const std::string& programFolder) {
    std::string path = programFolder;
    // Exactly one separator joins folder and file name: a folder "x" gains a separator before
    // "Readme.txt", a folder already ending in one gains none, and an empty folder gives a
    // separator followed by "Readme.txt".
    if (path.empty() || path.back() != platform::PathSeparator) {
        path += platform::PathSeparator;
    }
    return path + "Readme.txt";
}

void FrmAbout::OpenWithShell(const std::string& target) {
    platform::ShellExecuteA(hWnd(), "Open", target, nullptr, nullptr, platform::SW_SHOWMAXIMIZED);
}

void FrmAbout::cmdRead_Click() {
    OpenWithShell(ReadmePath(platform::App::Path()));
}

void FrmAbout::lblEmail_Click() {
    OpenWithShell(std::string("mailto:") + forms::build_info::SupportEmail);
}

void FrmAbout::lblWeb_Click() {
    OpenWithShell(forms::build_info::WebAddress);
}

void FrmAbout::cmdClose_Click() {
    platform::Unload(*this);
}

// Cancel is left untouched, so the unload always goes on; emptying frmAbout here is what makes
// isNothing true again for the next Help, About.
void FrmAbout::Form_QueryUnload(std::int16_t& /*Cancel*/, std::int16_t /*UnloadMode*/) {
    frmAbout.setNothing();
}

}  // namespace wisplet
