// The one operation that empties the recent-documents list, and the minute
// schedule that runs it every N minutes while armed.
#include "app/frm_wisplet.h"
#include "platform/conversions.h"
#include "platform/shell_functions.h"

namespace wisplet {

void FrmWisplet::ClearRecentDocs() {
    platform::SHAddToRecentDocs(0, nullptr);
}

void FrmWisplet::ArmSchedule() {
    if (optDDouble.value()) {
        tmrDocs.setEnabled(false);
        return;
    }
    bytMinutes = platform::CByte(txtDocs.text());
    bytTicks = 1;
    // Off and on again: the first clear then comes a whole period after arming.
    tmrDocs.setEnabled(false);
    tmrDocs.setEnabled(true);
}

void FrmWisplet::tmrDocs_Timer() {
    if (bytMinutes == 1) {
        ClearRecentDocs();
        return;
    }
    if (bytTicks != bytMinutes) {
        bytTicks = platform::CByte(static_cast<std::int16_t>(bytTicks + 1));
        return;
    }
    ClearRecentDocs();
    // Every N minutes, not every minute after the first N.
    bytTicks = 1;
}

void FrmWisplet::mnuEmpty_Click() {
    ClearRecentDocs();
}

}  // namespace wisplet
