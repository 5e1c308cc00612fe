// The program on the headless binding, as every behaviour test starts it.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "about/frm_about.h"
#include "app/frm_wisplet.h"
#include "platform/headless/headless_driver.h"
#include "platform/headless/headless_platform.h"

namespace wisplet::testing {

constexpr std::uint32_t TrayCallback = 0x200;
constexpr std::uint32_t LeftUp = 0x202;
constexpr std::uint32_t LeftDoubleClick = 0x203;
constexpr std::uint32_t RightUp = 0x205;

class WispletTest : public ::testing::Test {
protected:
    ~WispletTest() override {
        frmAbout.setNothing();
        frmWisplet.setNothing();
    }

    void seed(const std::string& key, const std::string& value) {
        platform.settings().seed("Brantwick", "Wisplet", key, value);
    }
    std::optional<std::string> stored(const std::string& key) {
        return platform.settings().stored("Brantwick", "Wisplet", key);
    }

    FrmWisplet& start() {
        StartWisplet();
        return *frmWisplet;
    }

    [[nodiscard]] int clears() { return platform.shell().recentDocsClears(); }

    void trayClick(std::uint32_t mouseMessage) {
        driver.postTrayCallback(frmWisplet->hWnd(), TrayCallback, mouseMessage);
    }

    // Right click on the tray icon, then the item in the menu that opens.
    bool trayMenu(platform::MenuItem& item) {
        trayClick(RightUp);
        return driver.pickFromPopup(item);
    }

    void openOptions() { ASSERT_TRUE(trayMenu(frmWisplet->mnuOptions)); }

    platform::headless::HeadlessPlatform platform;
    platform::headless::HeadlessDriver driver{platform};
};

}  // namespace wisplet::testing
