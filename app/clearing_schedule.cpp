// The one operation that empties the recent-documents list, and the minute
// schedule that runs it every N minutes while armed.
#include <optional>

#include "app/frm_wisplet.h"
#include "app/minutes_text.h"
#include "platform/conversions.h"
#include "platform/shell_functions.h"

namespace wisplet {

void FrmWisplet::ClearRecentDocs() {
    platform::SHAddToRecentDocs(0, nullptr);
}

bool FrmWisplet::ArmSchedule() {
    if (optDDouble.value()) {
        tmrDocs.setEnabled(false);
        return true;
    }
    const std::optional<std::uint8_t> period = MinutesPeriod(txtDocs.text());
    if (!period) {
        return false;  // nothing changed: a running schedule goes on as it was
    }
    bytMinutes = *period;
    bytTicks = 1;
    // Off and on again: the first clear then comes a whole period after arming.
    tmrDocs.setEnabled(false);
    tmrDocs.setEnabled(true);
    return true;
}

void FrmWisplet::tmrDocs_Timer() {
    // A period of 1 needs no case of its own: the count starts at 1, so every tick clears.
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
