// The keyboard follows the desktop's conventions: Enter clicks the focused
// command button, else the default one; an option group is one Tab stop, its
// checked option; arrows move the choice as a click would.
#include "support/case_name.h"
#include "support/wisplet_fixture.h"

namespace wisplet::testing {
namespace {

using platform::headless::VK_DOWN;
using platform::headless::VK_ESCAPE;
using platform::headless::VK_RETURN;
using platform::headless::VK_TAB;
using platform::headless::VK_UP;

// A negative entry in a key list stands for that key pressed with Shift. The table test negates it
// back and passes true as the shift flag, so ShiftTab presses VK_TAB with Shift held.
constexpr std::int16_t ShiftTab = -VK_TAB;

// One row of the options-window table: the keys pressed after the window opens, and the focus,
// option and timer state expected afterwards.
struct KeyCase {
    std::string name;
    // When true, the test seeds optDMinutes "True" and optDDouble "False" before start, so the
    // window opens with the timed option chosen and the timer armed. When false, nothing is seeded
    // and the form starts in click-only mode.
    bool timedStored;
    std::vector<std::int16_t> keys;
    std::string focused;  // after the keys; empty when the window closed
    // The test also checks that optDDouble holds the opposite of this, so each row fixes both
    // options of the group.
    bool timedChosen;
    bool armed;
};

void PrintTo(const KeyCase& c, std::ostream* out) {
    *out << c.name;
}

class Keyboard : public WispletTest {};

class KeyboardInTheOptionsWindow : public Keyboard,
                                   public ::testing::WithParamInterface<KeyCase> {};

// Worked row: "esc is Cancel" seeds the timed mode. Down from optDMinutes wraps to optDDouble, and
// Esc then cancels, so timed is chosen and armed again. Likewise, three Tabs from optDDouble land
// on txtDocs, then cmdOkay, then cmdCancel, because the option group is a single stop.
std::vector<KeyCase> optionsWindowCases() {
    return {
        {"shown with the click-only mode", false, {}, "optDDouble", false, false},
        {"shown with the timed mode", true, {}, "optDMinutes", true, true},
        {"the group is one stop", true, {VK_TAB}, "txtDocs", true, true},
        {"and so backwards", false, {VK_TAB, ShiftTab}, "optDDouble", false, false},
        {"on to OK and Cancel", false, {VK_TAB, VK_TAB, VK_TAB}, "cmdCancel", false, false},
        {"down chooses the next option", false, {VK_DOWN}, "optDMinutes", true, false},
        {"and wraps round", false, {VK_DOWN, VK_DOWN}, "optDDouble", false, false},
        {"up from the first wraps too", false, {VK_UP}, "optDMinutes", true, false},
        {"enter on an option is OK", false, {VK_DOWN, VK_RETURN}, "", true, true},
        {"enter in the box is OK", false, {VK_DOWN, VK_TAB, VK_RETURN}, "", true, true},
        {"enter on OK", false, {VK_DOWN, VK_TAB, VK_TAB, VK_RETURN}, "", true, true},
        {"enter on Cancel is Cancel",
         false,
         {VK_DOWN, VK_TAB, VK_TAB, VK_TAB, VK_RETURN},
         "",
         false,
         false},
        {"esc is Cancel", true, {VK_DOWN, VK_ESCAPE}, "", true, true},
    };
}

TEST_P(KeyboardInTheOptionsWindow, OptionsWindowTable) {
    const KeyCase& c = GetParam();
    // Both values are seeded so the stored pair never has both or neither option set.
    if (c.timedStored) {
        seed("optDMinutes", "True");
        seed("optDDouble", "False");
    }
    FrmWisplet& form = start();
    openOptions();
    // Negative entries become the positive key with Shift held.
    for (std::int16_t key : c.keys) {
        driver().pressKey(form, key < 0 ? static_cast<std::int16_t>(-key) : key, key < 0);
    }
    // An empty expected focus means the keys should have hidden the window, so focus is not
    // checked.
    if (c.focused.empty()) {
        EXPECT_FALSE(form.visible());
    } else {
        // These are ASSERTs so that the dereference below never runs on a hidden window or a null
        // active control.
        ASSERT_TRUE(form.visible());
        ASSERT_NE(form.activeControl(), nullptr);
        EXPECT_EQ(form.activeControl()->name(), c.focused);
    }
    EXPECT_EQ(form.optDMinutes.value(), c.timedChosen);
    EXPECT_EQ(form.optDDouble.value(), !c.timedChosen);
    EXPECT_EQ(form.tmrDocs.enabled(), c.armed);
    // Every row also requires that the platform recorded no errors on the way.
    EXPECT_TRUE(platform().errors().empty());
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyboardInTheOptionsWindow,
                         ::testing::ValuesIn(optionsWindowCases()), NamedCase());

// Down chooses and focuses optDMinutes, and Esc cancels back to click-only. Reopening must focus
// the option that is checked now, optDDouble, not the one that had focus when the window was left.
TEST_F(Keyboard, ReopeningFocusesTheOptionThatIsChosenNow) {
    FrmWisplet& form = start();
    openOptions();
    driver().pressKey(form, VK_DOWN);    // timed, focused
    driver().pressKey(form, VK_ESCAPE);  // Cancel brings back click-only
    openOptions();
    ASSERT_NE(form.activeControl(), nullptr);
    EXPECT_EQ(form.activeControl()->name(), "optDDouble");
    EXPECT_TRUE(form.optDDouble.value());
}

// One row of the About-window table: the keys pressed with About showing, and what should follow.
struct AboutCase {
    std::string name;
    std::vector<std::int16_t> keys;
    bool open;           // About still showing
    std::size_t opened;  // targets handed to the shell
};

void PrintTo(const AboutCase& c, std::ostream* out) {
    *out << c.name;
}

class KeyboardInTheAboutWindow : public Keyboard,
                                 public ::testing::WithParamInterface<AboutCase> {};

// About is opened from the main form's Help menu while the options window is open. Focus starts on
// cmdClose, so a lone Enter presses Close, while Tab then Enter presses Read Me.
TEST_P(KeyboardInTheAboutWindow, AboutWindowTable) {
    const AboutCase& c = GetParam();
    FrmWisplet& form = start();
    openOptions();
    driver().pick(form.mnuAbout);
    // frmAbout is a global handle, and isNothing means no About form exists. The ASSERT stops the
    // case before the dereference below.
    ASSERT_FALSE(frmAbout.isNothing());
    FrmAbout& about = *frmAbout;
    EXPECT_EQ(about.activeControl(), &about.cmdClose);
    for (std::int16_t key : c.keys) {
        driver().pressKey(about, key);
    }
    // Closing frees the window: look through its global, not the reference.
    EXPECT_EQ(!frmAbout.isNothing() && frmAbout->loaded(), c.open);
    // Each target opened through the shell's execute call is counted here, so Read Me should add
    // exactly one.
    EXPECT_EQ(platform().shell().executeCalls().size(), c.opened);
    // The main form stays visible whichever way the About window goes.
    EXPECT_TRUE(form.visible());
}

// Esc is expected to leave About open, which agrees with the layout test giving neither About
// button the Cancel role.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyboardInTheAboutWindow,
    ::testing::Values(AboutCase{"enter on the focused Close closes", {VK_RETURN}, false, 0},
                      AboutCase{"enter on Read Me opens the read-me", {VK_TAB, VK_RETURN}, true, 1},
                      AboutCase{"esc does not close it", {VK_ESCAPE}, true, 0}),
    NamedCase());

}  // namespace
}  // namespace wisplet::testing
