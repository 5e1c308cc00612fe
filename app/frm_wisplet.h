// The main form: options window, owner of the tray icon and of the minute
// timer. Its handlers are spread over app/ (start-up and shut-down, schedule,
// options window, minutes field), tray/ (Form_MouseMove) and about/
// (mnuAbout_Click), each file holding one part of its behaviour.
#pragma once

#include <cstdint>

#include "platform/form.h"
#include "platform/form_instance.h"
#include "platform/second_start.h"

namespace wisplet {

// Where the three settings live.
inline constexpr const char* SettingsApplication = "Brantwick";
inline constexpr const char* SettingsSection = "Wisplet";

class FrmWisplet : public platform::Form {
  public:
    FrmWisplet();

    // Controls, as laid out.
    platform::Timer& tmrDocs;
    platform::CommandButton& cmdOkay;
    platform::CommandButton& cmdCancel;
    platform::Frame& fraDocs;
    platform::VScrollBar& VScroll1;
    platform::TextBox& txtDocs;
    platform::OptionButton& optDMinutes;
    platform::OptionButton& optDDouble;
    platform::Label& Label1;
    platform::MenuItem& mnuPop;
    platform::MenuItem& mnuEmpty;
    platform::MenuItem& mnuOptions;
    platform::MenuItem& mnuExit;
    platform::MenuItem& mnuHelp;
    platform::MenuItem& mnuAbout;

    // The armed period and the minute ticks counted since arming.
    std::uint8_t bytMinutes = 0;
    std::uint8_t bytTicks = 0;

    // Start-up and shut-down.
    void Form_Load() override;
    void Form_QueryUnload(std::int16_t& Cancel, std::int16_t UnloadMode) override;
    void Form_Unload(std::int16_t& Cancel) override;

    // Clearing schedule. ArmSchedule disarms in the click-only mode and else
    // arms with the period in the minutes box; with no period there it changes
    // nothing and says so.
    bool ArmSchedule();
    void ClearRecentDocs();
    void tmrDocs_Timer();
    void mnuEmpty_Click();

    // Options window.
    void mnuOptions_Click();
    void cmdOkay_Click();
    void cmdCancel_Click();
    void Form_Resize() override;
    void mnuExit_Click();

    // Minutes field.
    void FilterKeyByTag(platform::TextBox& box, std::int16_t& KeyAscii);
    void txtDocs_KeyPress(std::int16_t& KeyAscii);
    void txtDocs_KeyDown(std::int16_t& KeyCode, std::int16_t Shift);
    void txtDocs_Change();
    void VScroll1_Change();

    // Tray icon.
    void Form_MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y) override;

    // About window.
    void mnuAbout_Click();

    // A later start in the same session.
    void SecondStart_Request(platform::InstanceRequest request);

  private:
    // Sets both option buttons from the store, optDMinutes first.
    void ReadOptionSettings();
    // Sets the minutes text from the store (a damaged one comes up "1"), and
    // the spinner from it.
    void ReadMinutesSetting();
    // Writes the three settings from the window's values.
    void SaveSettings();
};

// The global instance of the main form.
extern platform::FormInstance<FrmWisplet> frmWisplet;

// What the runtime does at start: create the start-up form and show it, and
// take the requests of later starts.
void StartWisplet();

}  // namespace wisplet
