// Help, About: the About window, modal over the options window.
#include "about/frm_about.h"
#include "app/frm_wisplet.h"

namespace wisplet {

void FrmWisplet::mnuAbout_Click() {
    if (frmAbout.isNothing()) {
        frmAbout.create();
    }
    frmAbout->Show(platform::ShowStyle::Modal, this);
}

}  // namespace wisplet
