// The options window's states: in the tray, open, open with About showing.
#include <functional>

#include "platform/utf8_text.h"
#include "support/case_name.h"
#include "support/wisplet_fixture.h"

namespace wisplet::testing {
namespace {

using platform::InstanceRequest;
using platform::WindowState;
using platform::headless::HeadlessDriver;
using platform::headless::VK_ESCAPE;
using platform::headless::VK_RETURN;

// Fixture for options-window tests that need to pick hint entries out of the platform journal.
class OptionsWindow : public WispletTest {
  protected:
    // The hints shown at text boxes since the mark.
    std::vector<std::string> hintsSince(std::size_t mark) {
        // Takes the journal entries recorded since mark, then drops every entry that does not
        // start with "hint ".
        std::vector<std::string> hints = platform().journal().since(mark);
        std::erase_if(hints, [](const std::string& entry) { return !entry.starts_with("hint "); });
        return hints;
    }
};

// One row of the state table: the step words to act out, and the window state, visibility, Options
// item and timer expected afterwards.
struct StateCase {
    std::string name;
    std::vector<std::string> steps;
    WindowState state;
    bool visible;
    bool optionsEnabled;
    bool armed;
};

void PrintTo(const StateCase& c, std::ostream* out) {
    *out << c.name;
}

class OptionsWindowStates : public WispletTest, public ::testing::WithParamInterface<StateCase> {
  protected:
    // Maps each step word to one user action on the form. An unknown word records a fatal failure,
    // which returns from act but not from the loop that calls it.
    void act(const std::string& step, FrmWisplet& form) {
        if (step == "options") {
            openOptions();
        } else if (step == "options greyed") {
            // The tray menu is opened with a right-button release, then Options is picked while
            // greyed. pickFromPopup is expected to report the pick even though it has no effect.
            trayClick(RightUp);
            ASSERT_TRUE(driver().pickFromPopup(form.mnuOptions));  // picked, but greyed
        } else if (step == "ok") {
            driver().click(form.cmdOkay);
        } else if (step == "enter") {
            // Enter and Esc are sent to txtDocs, so they reach OK and Cancel only through the
            // form's default and cancel buttons.
            driver().pressKey(form.txtDocs, VK_RETURN);
        } else if (step == "cancel") {
            driver().click(form.cmdCancel);
        } else if (step == "esc") {
            driver().pressKey(form.txtDocs, VK_ESCAPE);
        } else if (step == "minimize") {
            driver().pressMinimize(form);
        } else if (step == "timed") {
            driver().click(form.optDMinutes);
        } else if (step == "about") {
            driver().pick(form.mnuAbout);
        } else if (step == "close about") {
            // Dereferences the About global, so this step is valid only after "about".
            driver().click(frmAbout->cmdClose);
        } else {
            FAIL() << "unknown step " << step;
        }
    }
};

// After start the form is minimized and hidden, Options is enabled and the timer is off. Opening
// makes it Normal and visible and greys Options. OK, Enter, Cancel, Esc and minimize all return it
// to the tray. Only "timed then ok" arms the timer, and About does not re-enable Options.
std::vector<StateCase> stateCases() {
    return {
        {"start", {}, WindowState::Minimized, false, true, false},
        {"open", {"options"}, WindowState::Normal, true, false, false},
        {"ok", {"options", "ok"}, WindowState::Minimized, false, true, false},
        {"enter", {"options", "enter"}, WindowState::Minimized, false, true, false},
        {"cancel", {"options", "cancel"}, WindowState::Minimized, false, true, false},
        {"esc", {"options", "esc"}, WindowState::Minimized, false, true, false},
        {"minimize", {"options", "minimize"}, WindowState::Minimized, false, true, false},
        {"timed then ok arms",
         {"options", "timed", "ok"},
         WindowState::Minimized,
         false,
         true,
         true},
        {"timed then minimize applies nothing",
         {"options", "timed", "minimize"},
         WindowState::Minimized,
         false,
         true,
         false},
        {"timed then cancel applies nothing",
         {"options", "timed", "cancel"},
         WindowState::Minimized,
         false,
         true,
         false},
        {"reopened", {"options", "minimize", "options"}, WindowState::Normal, true, false, false},
        {"options while open does nothing",
         {"options", "options greyed"},
         WindowState::Normal,
         true,
         false,
         false},
        {"about keeps options greyed",
         {"options", "about"},
         WindowState::Normal,
         true,
         false,
         false},
        {"about closed",
         {"options", "about", "close about"},
         WindowState::Normal,
         true,
         false,
         false},
        {"ok after about",
         {"options", "about", "close about", "ok"},
         WindowState::Minimized,
         false,
         true,
         false},
    };
}

// Each case starts from a fresh start and acts out its steps in order.
TEST_P(OptionsWindowStates, FollowTheStateTable) {
    const StateCase& c = GetParam();
    FrmWisplet& form = start();
    for (const auto& step : c.steps) {
        act(step, form);
    }
    EXPECT_EQ(form.windowState(), c.state);
    EXPECT_EQ(form.visible(), c.visible);
    EXPECT_EQ(form.mnuOptions.enabled(), c.optionsEnabled);
    EXPECT_EQ(form.tmrDocs.enabled(), c.armed);
    EXPECT_TRUE(platform().errors().empty());
}

INSTANTIATE_TEST_SUITE_P(Steps, OptionsWindowStates, ::testing::ValuesIn(stateCases()),
                         NamedCase());

// Values typed and chosen survive minimizing without OK. Reopening makes the form's window the
// most recent foreground request.
TEST_F(OptionsWindow, OpeningBringsItToTheForegroundWithTheValuesItHeld) {
    FrmWisplet& form = start();
    openOptions();
    driver().selectAll(form.txtDocs);
    driver().type(form.txtDocs, "12");
    driver().click(form.optDMinutes);
    driver().pressMinimize(form);
    openOptions();
    EXPECT_EQ(platform().shell().foregroundCalls().back(), form.hWnd());
    EXPECT_EQ(form.txtDocs.text(), "12");
    EXPECT_TRUE(form.optDMinutes.value());
    // Greyed in the File menu too: it is the same menu.
    driver().pick(form.mnuOptions);
    EXPECT_TRUE(form.visible());
    EXPECT_FALSE(form.mnuOptions.enabled());
}

// One way of asking for the options window, and the exact journal entries it should add.
struct OpenCase {
    std::string name;
    bool windowOpen;
    std::function<void(HeadlessDriver&, FrmWisplet&)> pickOptions;
    std::vector<std::string> asked;
};

void PrintTo(const OpenCase& c, std::ostream* out) {
    *out << c.name;
}

class OpeningTheOptionsWindow : public OptionsWindow,
                                public ::testing::WithParamInterface<OpenCase> {};

// Opening asks the desktop for the foreground and for nothing else (the tray
// icon stays as registered); a greyed Options item asks for nothing at all.
TEST_P(OpeningTheOptionsWindow, OpeningAsksOnlyForTheForegroundAndAGreyedItemNothing) {
    const OpenCase& c = GetParam();
    FrmWisplet& form = start();
    if (c.windowOpen) {
        openOptions();
    }
    // The tray menu is opened before the mark, so its own journal entries are not counted.
    trayClick(RightUp);  // the tray menu, as the user opens it
    const std::size_t mark = platform().journal().mark();
    c.pickOptions(driver(), form);
    // The comparison is exact, so a greyed item must add no entry at all and an enabled one only
    // "SetForegroundWindow".
    EXPECT_EQ(platform().journal().since(mark), c.asked);
    // In the greyed cases the last foreground request is the one made when the window was first
    // opened.
    EXPECT_EQ(platform().shell().foregroundCalls().back(), form.hWnd());
    EXPECT_TRUE(form.visible());
    EXPECT_EQ(form.windowState(), WindowState::Normal);
    EXPECT_FALSE(form.mnuOptions.enabled());
}

INSTANTIATE_TEST_SUITE_P(
    Asked, OpeningTheOptionsWindow,
    ::testing::Values(OpenCase{"Options in the tray menu",
                               false,
                               [](HeadlessDriver& driver, FrmWisplet& form) {
                                   ASSERT_TRUE(driver.pickFromPopup(form.mnuOptions));
                               },
                               {"SetForegroundWindow"}},
                      OpenCase{"a second start",
                               false,
                               [](HeadlessDriver& driver, FrmWisplet&) {
                                   // A second start asking to show options is expected to return 0
                                   // and bring up the first instance's window.
                                   ASSERT_EQ(driver.startAgain(InstanceRequest::ShowOptions), 0);
                               },
                               {"SetForegroundWindow"}},
                      OpenCase{"greyed Options in the tray menu",
                               true,
                               [](HeadlessDriver& driver, FrmWisplet& form) {
                                   driver.pickFromPopup(form.mnuOptions);
                               },
                               {}},
                      OpenCase{"greyed Options in the File menu",
                               true,
                               [](HeadlessDriver& driver, FrmWisplet& form) {
                                   driver.pick(form.mnuOptions);
                               },
                               {}}),
    NamedCase());

TEST_F(OptionsWindow, OkMakesWhatItConfirmsLastingAndCancelBringsItBack) {
    // With nothing stored, the form starts in click-only mode.
    FrmWisplet& form = start();  // nothing stored: click-only mode
    openOptions();
    driver().click(form.optDMinutes);
    driver().selectAll(form.txtDocs);
    driver().type(form.txtDocs, "5");
    // Counts are taken before OK, so exactly one flush and no hint must come from OK itself.
    const int flushes = platform().settings().flushes();
    const std::size_t mark = platform().journal().mark();
    driver().click(form.cmdOkay);
    ASSERT_TRUE(form.tmrDocs.enabled());
    EXPECT_EQ(hintsSince(mark), std::vector<std::string>{});
    // Lasting at once, not only at the end.
    EXPECT_EQ(platform().settings().flushes(), flushes + 1);
    EXPECT_EQ(stored("txtDocs"), "5");
    EXPECT_EQ(stored("optDMinutes"), "True");
    EXPECT_EQ(stored("optDDouble"), "False");

    // Cancel drops both the mode and the minutes typed since.
    openOptions();
    driver().selectAll(form.txtDocs);
    driver().type(form.txtDocs, "8");
    driver().click(form.optDDouble);
    driver().click(form.cmdCancel);
    // Cancel restores the confirmed timed mode and 5 minutes, and the spinner follows the text
    // back to 5.
    EXPECT_FALSE(form.optDDouble.value());
    EXPECT_TRUE(form.optDMinutes.value());
    EXPECT_EQ(form.txtDocs.text(), "5");
    EXPECT_EQ(form.VScroll1.value(), 5);
    // The window shows the schedule that runs.
    EXPECT_TRUE(form.tmrDocs.enabled());
    EXPECT_EQ(form.bytMinutes, 5);
    // The confirmed period is 5 minutes, so advancing 5 minutes clears once.
    driver().advanceMinutes(5);
    EXPECT_EQ(clears(), 1);
    // And the end stores what the window shows, which is what was confirmed.
    ASSERT_TRUE(trayMenu(form.mnuExit));
    EXPECT_EQ(stored("txtDocs"), "5");
    EXPECT_EQ(stored("optDMinutes"), "True");
    EXPECT_EQ(stored("optDDouble"), "False");
}

TEST_F(OptionsWindow, AnAbruptEndAfterOkLosesNothingConfirmed) {
    FrmWisplet& form = start();
    openOptions();
    driver().click(form.optDMinutes);
    driver().selectAll(form.txtDocs);
    driver().type(form.txtDocs, "3");
    driver().click(form.cmdOkay);
    // The process is killed: no unload, no end. The next start finds the schedule.
    newDesktop();
    FrmWisplet& again = start();
    EXPECT_TRUE(again.optDMinutes.value());
    EXPECT_EQ(again.txtDocs.text(), "3");
    EXPECT_TRUE(again.tmrDocs.enabled());
    EXPECT_EQ(again.bytMinutes, 3);
}

TEST_F(OptionsWindow, OkThatCannotSaveSaysSoAndStillConfirms) {
    FrmWisplet& form = start();
    // From here on every settings write fails with this message.
    platform().settings().failWrites("read-only file system");
    openOptions();
    driver().click(form.optDMinutes);
    driver().click(form.cmdOkay);
    // OK still arms the timer and hides the window despite the failed write, and reports exactly
    // one failure that carries the write error's text.
    EXPECT_TRUE(form.tmrDocs.enabled());
    EXPECT_FALSE(form.visible());
    ASSERT_EQ(platform().failures().size(), 1U);
    EXPECT_NE(platform().failures()[0].find("read-only file system"), std::string::npos);
}

TEST_F(OptionsWindow, CancelWithADamagedStoreTakesTheDefaults) {
    // These stored values are neither "True" nor "False", so reading them back falls to the
    // defaults: click-only chosen, no error recorded.
    seed("optDMinutes", "yes");
    seed("optDDouble", "no");
    FrmWisplet& form = start();
    openOptions();
    driver().click(form.optDMinutes);
    driver().click(form.cmdCancel);
    EXPECT_TRUE(form.optDDouble.value());
    EXPECT_FALSE(form.optDMinutes.value());
    EXPECT_TRUE(platform().errors().empty());
}

// One minutes text that gives a timed mode no valid period.
struct NoPeriod {
    std::string name;
    std::string text;
};

void PrintTo(const NoPeriod& c, std::ostream* out) {
    *out << c.name << " \"" << c.text << "\"";
}

class OkWithoutAPeriod : public OptionsWindow, public ::testing::WithParamInterface<NoPeriod> {};

// The seeds start the app timed with a 4-minute period, and two minutes pass before the window
// opens. A refused OK must leave that schedule untouched, so two more minutes complete the period
// and clear once.
TEST_P(OkWithoutAPeriod, OkWithATimedModeNeedsAPeriod) {
    const std::string& text = GetParam().text;
    seed("txtDocs", "4");
    seed("optDDouble", "False");
    FrmWisplet& form = start();
    driver().advanceMinutes(2);
    openOptions();
    driver().selectAll(form.txtDocs);
    // Deleting then pasting lets texts the key filter would refuse, such as letters, still reach
    // the box.
    driver().pressKey(form.txtDocs, platform::headless::VK_DELETE);
    driver().paste(form.txtDocs, text);
    ASSERT_EQ(form.txtDocs.text(), text);
    int beeps = platform().beeps();
    const std::size_t mark = platform().journal().mark();
    driver().click(form.cmdOkay);
    EXPECT_EQ(platform().beeps(), beeps + 1);
    // Besides the beep, the box says what it takes.
    EXPECT_EQ(hintsSince(mark),
              std::vector<std::string>{
                  "hint txtDocs Minutes: Type a whole number of minutes from 1 to 99."});
    EXPECT_TRUE(form.visible());
    EXPECT_FALSE(form.mnuOptions.enabled());
    EXPECT_EQ(form.activeControl(), &form.txtDocs);
    EXPECT_EQ(form.txtDocs.selStart(), 0);
    // The whole text is selected, measured in characters, so "é" counts as one although UTF-8
    // stores it in two bytes.
    EXPECT_EQ(form.txtDocs.selLength(), static_cast<int>(platform::characterCount(text)));
    // The schedule keeps running as it was.
    EXPECT_EQ(form.bytMinutes, 4);
    EXPECT_EQ(form.bytTicks, 3);
    driver().advanceMinutes(2);
    EXPECT_EQ(clears(), 1);
    EXPECT_TRUE(platform().errors().empty());
}

INSTANTIATE_TEST_SUITE_P(MinutesText, OkWithoutAPeriod,
                         ::testing::Values(NoPeriod{"two zeros", "00"}, NoPeriod{"empty", ""},
                                           NoPeriod{"letters", "ab"},
                                           NoPeriod{"zero and a letter", "0a"},
                                           NoPeriod{"letter past ASCII", "é"}),
                         NamedCase());

// The parameter is true to end by the close box and false to pick Exit in the File menu.
class EndingWithTheWindowOpen : public OptionsWindow, public ::testing::WithParamInterface<bool> {};

// Either way the app quits, stores the values shown even though OK was never pressed, and removes
// its tray icon.
TEST_P(EndingWithTheWindowOpen, ExitAndTheCloseBoxWriteTheUnconfirmedValues) {
    const bool byCloseBox = GetParam();
    FrmWisplet& form = start();
    openOptions();
    driver().click(form.optDMinutes);
    driver().selectAll(form.txtDocs);
    driver().type(form.txtDocs, "33");
    if (byCloseBox) {
        driver().pressClose(form);
    } else {
        driver().pick(form.mnuExit);
    }
    EXPECT_TRUE(platform().quitCalled());
    EXPECT_EQ(stored("txtDocs"), "33");
    EXPECT_EQ(stored("optDMinutes"), "True");
    EXPECT_EQ(stored("optDDouble"), "False");
    EXPECT_TRUE(platform().shell().trayIcons().empty());
}

INSTANTIATE_TEST_SUITE_P(Unload, EndingWithTheWindowOpen, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& testCase) {
                             // Names each parameter case after the way the app is ended.
                             return std::string(testCase.param ? "CloseBox" : "ExitInTheFileMenu");
                         });

}  // namespace
}  // namespace wisplet::testing
