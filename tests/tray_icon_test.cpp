// The notification-area icon: the record handed to the shell, and what each
// of its notifications does.
#include <cstring>

#include "support/wisplet_fixture.h"
#include "tray/mod_wisplet.h"

namespace wisplet::testing {
namespace {

using platform::NIM_ADD;
using platform::NIM_DELETE;

class TrayIcon : public WispletTest {};

// The record holds 32-bit little-endian fields at offsets 0 to 20, then the tip text from offset
// 24 to the end.
TEST_F(TrayIcon, HandsTheSameEightyEightBytesAtRegistrationAndRemoval) {
    FrmWisplet& form = start();
    const auto& calls = platform().shell().notifyIconCalls();
    ASSERT_EQ(calls.size(), 1U);
    EXPECT_EQ(calls[0].message, NIM_ADD);

    platform::NotifyIconRecord expected{};
    // Lowest byte first: 88 becomes 0x58, 0, 0, 0.
    auto put32 = [&](std::size_t offset, std::uint32_t value) {
        for (std::size_t i = 0; i < 4; ++i) {
            expected[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
        }
    };
    // The record's own length, 88, comes first.
    put32(0, 88);
    put32(4, static_cast<std::uint32_t>(form.hWnd()));
    put32(8, 1);
    put32(12, 7);
    // 0x200 is the callback message, which the shell's icon entry reports below.
    put32(16, 0x200);
    put32(20, static_cast<std::uint32_t>(form.iconHandle()));
    // "Wisplet" fills offsets 24 to 30 and a NUL ends it at 31; offsets 32 to 87 hold 56 spaces,
    // so 24 + 8 + 56 = 88.
    std::memcpy(&expected[24], "Wisplet", 7);
    expected[31] = 0;
    std::memset(&expected[32], ' ', 56);
    EXPECT_EQ(calls[0].record, expected);
    EXPECT_NE(form.hWnd(), 0);
    EXPECT_NE(form.iconHandle(), 0);

    const auto& icon = platform().shell().trayIcons().begin()->second;
    EXPECT_EQ(icon.tip, "Wisplet");
    EXPECT_EQ(icon.callbackMessage, 0x200U);

    ASSERT_TRUE(trayMenu(form.mnuExit));
    ASSERT_EQ(calls.size(), 2U);
    EXPECT_EQ(calls[1].message, NIM_DELETE);
    // Removal must pass exactly the bytes used at registration.
    EXPECT_EQ(calls[1].record, calls[0].record);
}

struct Notification {
    double x;  // as Form_MouseMove receives it
    bool clears;
    bool opensMenu;
};

TEST_F(TrayIcon, DecodesTheMouseMessageInBothScaleModes) {
    FrmWisplet& form = start();
    // Of the messages 0x200 to 0x209, only 0x202 and 0x203 (left release, double click) empty the
    // list and only 0x205 (right release) opens the menu.
    const std::vector<std::pair<std::uint32_t, Notification>> table = {
        {0x200, {0, false, false}}, {0x201, {0, false, false}}, {0x202, {0, true, false}},
        {0x203, {0, true, false}},  {0x204, {0, false, false}}, {0x205, {0, false, true}},
        {0x206, {0, false, false}}, {0x207, {0, false, false}}, {0x208, {0, false, false}},
        {0x209, {0, false, false}},
    };
    for (std::int16_t scaleMode : {platform::vbPixels, platform::vbTwips}) {
        // 1440 / 110 gives about 13.09 twips per pixel, a scale that is not a whole number.
        for (double twipsPerPixel : {15.0, 1440.0 / 120, 1440.0 / 110}) {
            platform().setScreen({1280, 1024, twipsPerPixel, twipsPerPixel});
            form.setScaleMode(scaleMode);
            for (const auto& [message, expected] : table) {
                SCOPED_TRACE("message " + std::to_string(message) + ", scale mode " +
                             std::to_string(scaleMode) + ", twips " +
                             std::to_string(twipsPerPixel));
                int before = clears();
                // Dismissing first keeps a menu opened by 0x205 from counting for the next
                // message.
                driver().dismissPopup();
                trayClick(message);
                EXPECT_EQ(clears() - before, expected.clears ? 1 : 0);
                EXPECT_EQ(platform().popup().has_value(), expected.opensMenu);
            }
        }
    }
    EXPECT_TRUE(platform().errors().empty());
}

TEST_F(TrayIcon, ARealPointerMoveNeverActsAsATrayClick) {
    FrmWisplet& form = start();
    openOptions();
    const std::size_t foreground = platform().shell().foregroundCalls().size();
    // Where a tray callback's message would stand, at every scale: 514 is a
    // left release, 515 a double click, 517 a right release.
    for (double twipsPerPixel : {15.0, 10.0, 5.0}) {
        platform().setScreen({3840, 2160, twipsPerPixel, twipsPerPixel});
        for (std::int16_t scaleMode : {platform::vbPixels, platform::vbTwips}) {
            form.setScaleMode(scaleMode);
            for (int x : {514, 515, 517}) {
                // Each x is visited at two heights, at y = 40 and at y = 0.
                driver().moveMouse(form, x, 40);
                driver().moveMouse(form, x, 0);
            }
        }
    }
    EXPECT_EQ(clears(), 0);
    EXPECT_FALSE(platform().popup().has_value());
    EXPECT_EQ(platform().shell().foregroundCalls().size(), foreground);
}

TEST_F(TrayIcon, RightClickRaisesTheWindowThenShowsTheMenuWithItsDefault) {
    FrmWisplet& form = start();
    trayClick(RightUp);
    // The window is brought to the front exactly once, before the popup appears.
    ASSERT_EQ(platform().shell().foregroundCalls(), std::vector<std::int32_t>{form.hWnd()});
    const auto& popup = platform().popup();
    ASSERT_TRUE(popup.has_value());
    EXPECT_EQ(popup->menu, &form.mnuPop);
    EXPECT_EQ(popup->defaultItem, &form.mnuEmpty);
    std::vector<std::string> captions;
    for (const auto* item : popup->menu->items()) {
        captions.push_back(item->caption());
    }
    EXPECT_EQ(captions, (std::vector<std::string>{"&Wisplet", "-", "&Options", "-", "E&xit"}));
    // The Help menu is not part of the tray menu.
    EXPECT_FALSE(driver().pickFromPopup(form.mnuAbout));
    // Picking the default item empties the list once; the Help item before it was refused.
    EXPECT_TRUE(driver().pickFromPopup(form.mnuEmpty));
    EXPECT_EQ(clears(), 1);
}

// Four clears: left release and double click in timed mode, a left release with Options open, and
// a left release after OK switched optDDouble back on.
TEST_F(TrayIcon, ClicksEmptyTheListInBothModesAndWhileTheWindowIsOpen) {
    seed("optDDouble", "False");
    FrmWisplet& form = start();
    trayClick(LeftUp);
    trayClick(LeftDoubleClick);
    openOptions();
    trayClick(LeftUp);
    driver().click(form.optDDouble);
    driver().click(form.cmdOkay);
    trayClick(LeftUp);
    EXPECT_EQ(clears(), 4);
    // The right click still opens the menu after the mode change.
    trayClick(RightUp);
    ASSERT_TRUE(platform().popup().has_value());
}

}  // namespace
}  // namespace wisplet::testing
