// Start-up, the three settings, and shut-down.
#include <optional>
#include <string>

#include "app/frm_wisplet.h"
#include "app/minutes_text.h"
#include "platform/conversions.h"
#include "platform/runtime.h"
#include "platform/runtime_error.h"
#include "tray/mod_wisplet.h"

namespace wisplet {

using platform::CBool;
using platform::CStr;
using platform::GetSetting;
using platform::SaveSetting;

namespace {

// A stored option that is no Boolean text takes the option's default, so a
// damaged store never stops the program from starting.
bool StoredOption(const char* key, bool defaultValue) {
    std::string text = GetSetting(SettingsApplication, SettingsSection, key, CStr(defaultValue));
    try {
        return CBool(text);
    } catch (const platform::RuntimeError&) {
        return defaultValue;
    }
}

}  // namespace

void FrmWisplet::ReadOptionSettings() {
    optDMinutes.setValue(StoredOption("optDMinutes", false));
    optDDouble.setValue(StoredOption("optDDouble", true));
}

void FrmWisplet::ReadMinutesSetting() {
    // Likewise a stored minutes text that gives no period comes up as 1.
    const std::string text = GetSetting(SettingsApplication, SettingsSection, "txtDocs", "1");
    const std::optional<std::uint8_t> period = MinutesPeriod(text);
    txtDocs.setText(period ? text : "1");
    VScroll1.setValue(period.value_or(1));
}

void FrmWisplet::SaveSettings() {
    SaveSetting(SettingsApplication, SettingsSection, "txtDocs", txtDocs.text());
    SaveSetting(SettingsApplication, SettingsSection, "optDMinutes", CStr(optDMinutes.value()));
    SaveSetting(SettingsApplication, SettingsSection, "optDDouble", CStr(optDDouble.value()));
}

void FrmWisplet::Form_Load() {
    Move((platform::Screen::Width() - width()) / 2, (platform::Screen::Height() - height()) / 2);
    setWindowState(platform::WindowState::Minimized);
    ReadMinutesSetting();
    ReadOptionSettings();
    ArmSchedule();  // the minutes came up as a period, so this arms or disarms
    modWisplet::AddTrayIcon(*this);
}

void FrmWisplet::Form_QueryUnload(std::int16_t& /*Cancel*/, std::int16_t /*UnloadMode*/) {
    tmrDocs.setEnabled(false);
    SaveSettings();
}

void FrmWisplet::Form_Unload(std::int16_t& /*Cancel*/) {
    modWisplet::DeleteTrayIcon();
    platform::End();
}

}  // namespace wisplet
