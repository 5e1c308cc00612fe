// The program on the headless binding, as every behaviour test starts it.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "about/frm_about.h"
#include "app/frm_wisplet.h"
#include "platform/headless/headless_driver.h"
#include "platform/headless/headless_binding.h"

namespace wisplet::testing {

constexpr std::uint32_t LeftUp = 0x202;
constexpr std::uint32_t LeftDoubleClick = 0x203;
constexpr std::uint32_t RightUp = 0x205;

class WispletTest : public ::testing::Test {
  protected:
    ~WispletTest() override { forgetForms(); }

    platform::headless::HeadlessBinding& platform() { return desktop_->platform; }
    platform::headless::HeadlessDriver& driver() { return desktop_->driver; }

    // A fresh desktop, as after logging in again: the settings store keeps
    // what the last run made lasting (unless told not to), everything else
    // starts anew.
    void newDesktop(bool keepSettings = true) {
        std::map<std::string, std::string> kept;
        for (const char* key : {"txtDocs", "optDMinutes", "optDDouble"}) {
            if (auto value = stored(key); value && keepSettings) {
                kept[key] = *value;
            }
        }
        forgetForms();
        desktop_.reset();
        desktop_ = std::make_unique<Desktop>();
        for (const auto& [key, value] : kept) {
            seed(key, value);
        }
    }

    void seed(const std::string& key, const std::string& value) {
        platform().settings().seed("Brantwick", "Wisplet", key, value);
    }
    std::optional<std::string> stored(const std::string& key) {
        return platform().settings().stored("Brantwick", "Wisplet", key);
    }

    FrmWisplet& start() {
        StartWisplet();
        return *frmWisplet;
    }

    int clears() { return platform().shell().recentDocsClears(); }

    void trayClick(std::uint32_t mouseMessage) { driver().clickTrayIcon(mouseMessage); }

    // Right click on the tray icon, then the item in the menu that opens.
    bool trayMenu(platform::MenuItem& item) {
        trayClick(RightUp);
        return driver().pickFromPopup(item);
    }

    void openOptions() { ASSERT_TRUE(trayMenu(frmWisplet->mnuOptions)); }

  private:
    struct Desktop {
        platform::headless::HeadlessBinding platform;
        platform::headless::HeadlessDriver driver{platform};
    };

    static void forgetForms() {
        frmAbout.setNothing();
        frmWisplet.setNothing();
    }

    std::unique_ptr<Desktop> desktop_ = std::make_unique<Desktop>();
};

}  // namespace wisplet::testing
