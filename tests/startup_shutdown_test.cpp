// Start-up from what the store holds, and the shut-down that writes it back.
#include <functional>
#include <map>

#include "support/case_name.h"
#include "support/wisplet_fixture.h"

namespace wisplet::testing {
namespace {

using platform::headless::HeadlessDriver;
using platform::headless::VK_DELETE;

// One start-up scenario: the settings seeded into the store, then what the controls and the timer
// must show once the program has started.
struct StartCase {
    std::string name;
    // Keys absent here are not seeded at all, which differs from seeding them empty, as the
    // "empty" case does.
    std::map<std::string, std::string> stored;
    std::string text;
    int spinner;
    bool minutes;
    bool doubleClick;
    // Across the cases, the timer is armed exactly when optDDouble ends up false.
    bool armed;
    int period;  // meaningful only when armed
};

// GoogleTest prints a parameter through this in failure messages, so only the case name appears
// rather than a byte dump.
void PrintTo(const StartCase& c, std::ostream* out) {
    *out << c.name;
}

class StartUp : public WispletTest {};

class StartUpFromTheStore : public StartUp, public ::testing::WithParamInterface<StartCase> {};

// Worked readings: "0" and "00" fall back to 1 while "05" gives 5; "100" and "150" are out of
// range and give 1, but "99" is kept. For the options, "-1" reads as true and "FALSE" or "0" as
// false, while "maybe" and "" take the defaults (minutes off, double click on).
std::vector<StartCase> startCases() {
    return {
        {"nothing stored", {}, "1", 1, false, true, false, 0},
        {"five minutes, timed",
         {{"txtDocs", "5"}, {"optDMinutes", "True"}, {"optDDouble", "False"}},
         "5",
         5,
         true,
         false,
         true,
         5},
        {"both options true",
         {{"optDMinutes", "True"}, {"optDDouble", "True"}},
         "1",
         1,
         false,
         true,
         false,
         0},
        {"both options false arms anyway",
         {{"txtDocs", "7"}, {"optDMinutes", "False"}, {"optDDouble", "False"}},
         "7",
         7,
         false,
         false,
         true,
         7},
        {"lone zero", {{"txtDocs", "0"}}, "1", 1, false, true, false, 0},
        {"leading zero", {{"txtDocs", "05"}}, "5", 5, false, true, false, 0},
        {"two zeros", {{"txtDocs", "00"}, {"optDDouble", "False"}}, "1", 1, false, false, true, 1},
        {"empty", {{"txtDocs", ""}, {"optDDouble", "False"}}, "1", 1, false, false, true, 1},
        {"letters", {{"txtDocs", "abc"}}, "1", 1, false, true, false, 0},
        {"too large", {{"txtDocs", "150"}, {"optDDouble", "0"}}, "1", 1, false, false, true, 1},
        // Not cut to its first two characters, as the box would cut it.
        {"one past the range",
         {{"txtDocs", "100"}, {"optDDouble", "False"}},
         "1",
         1,
         false,
         false,
         true,
         1},
        {"99", {{"txtDocs", "99"}}, "99", 99, false, true, false, 0},
        {"options that are no Booleans take their defaults",
         {{"optDMinutes", "maybe"}, {"optDDouble", ""}},
         "1",
         1,
         false,
         true,
         false,
         0},
        {"Booleans in other spellings",
         {{"txtDocs", "3"}, {"optDMinutes", "-1"}, {"optDDouble", "FALSE"}},
         "3",
         3,
         true,
         false,
         true,
         3},
    };
}

TEST_P(StartUpFromTheStore, LoadsTheStoredValuesWithFallbacksForDamagedOnes) {
    const StartCase& c = GetParam();
    // Only the three known keys are seeded, in a fixed order.
    for (const char* key : {"txtDocs", "optDMinutes", "optDDouble"}) {
        if (c.stored.contains(key)) {
            seed(key, c.stored.at(key));
        }
    }
    FrmWisplet& form = start();
    EXPECT_EQ(form.txtDocs.text(), c.text);
    EXPECT_EQ(form.VScroll1.value(), c.spinner);
    EXPECT_EQ(form.optDMinutes.value(), c.minutes);
    EXPECT_EQ(form.optDDouble.value(), c.doubleClick);
    EXPECT_EQ(form.tmrDocs.enabled(), c.armed);
    if (c.armed) {
        // The timer period equals the minutes shown, and its tick count starts at 1.
        EXPECT_EQ(form.bytMinutes, c.period);
        EXPECT_EQ(form.bytTicks, 1);
    }
    // Start-up leaves the window hidden and minimized, with exactly one tray icon.
    EXPECT_FALSE(form.visible());
    EXPECT_EQ(form.windowState(), platform::WindowState::Minimized);
    EXPECT_EQ(platform().shell().trayIcons().size(), 1U);
    EXPECT_TRUE(platform().errors().empty());
    // The store is written only at the end.
    EXPECT_EQ(platform().settings().writes(), 0);
}

// NamedCase turns each case name into a test name, so "two zeros" runs as TwoZeros.
INSTANTIATE_TEST_SUITE_P(Stored, StartUpFromTheStore, ::testing::ValuesIn(startCases()),
                         NamedCase());

TEST_F(StartUp, CentresTheWindowHalvingTowardZero) {
    // 1280 x 1024 pixels at 15 twips: 19200 x 15360 twips. The frame adds 120 x 750.
    FrmWisplet& form = start();
    // The form is 2835 + 120 = 2955 twips wide and 2130 + 750 = 2880 high.
    EXPECT_EQ(form.width(), 2835 + 120);
    EXPECT_EQ(form.height(), 2130 + 750);
    // (19200 - 2955) / 2 = 16245 / 2 = 8122 under integer division; the top is (15360 - 2880) / 2
    // = 6240.
    EXPECT_EQ(form.left(), (19200 - 2955) / 2);
    EXPECT_EQ(form.top(), (15360 - 2880) / 2);

    // newDesktop keeps the stored settings and replaces everything else, the forms included.
    newDesktop();
    // A screen narrower than the form: a difference of -75 twips halves to -37.
    platform().setScreen({192, 100, 15, 15});
    EXPECT_EQ(start().left(), -37);
    // frmWisplet was set by the start() just above; (1500 - 2880) / 2 gives -690.
    EXPECT_EQ(frmWisplet->top(), (1500 - 2880) / 2);
}

class StartUpInOrder : public StartUp, public ::testing::WithParamInterface<bool> {};

// Seeding optDDouble as False is what arms the timer. since(0) takes the journal from the creation
// of the desktop, so nothing may come before the three reads.
TEST_P(StartUpInOrder, ReadsThenArmsAndRegistersTheTrayIconLast) {
    const bool timed = GetParam();
    if (timed) {
        seed("optDDouble", "False");
    }
    start();
    std::vector<std::string> expected = {"read txtDocs", "read optDMinutes", "read optDDouble"};
    if (timed) {
        expected.emplace_back("timer on tmrDocs");
    }
    expected.emplace_back("NIM_ADD");
    EXPECT_EQ(platform().journal().since(0), expected);
}

// A bool parameter carries no name field, so NamedCase cannot be used and the lambda names the two
// cases.
INSTANTIATE_TEST_SUITE_P(Stored, StartUpInOrder, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& testCase) {
                             return std::string(testCase.param ? "TimedMode" : "Nothing");
                         });

class ShutDown : public WispletTest {};

// windowOpen opens Options before the unload; trayMenuOpen right-clicks the icon so that a popup
// is open; unload performs the ending.
struct Cause {
    std::string name;
    bool windowOpen;
    bool trayMenuOpen;
    std::function<void(HeadlessDriver&, FrmWisplet&)> unload;
};

void PrintTo(const Cause& cause, std::ostream* out) {
    *out << cause.name;
}

class ShutDownByEveryCause : public ShutDown, public ::testing::WithParamInterface<Cause> {};

// Whatever unloads the main form: the timer stops before the settings are
// written, every setting is written even when the store holds it already,
// and the tray icon goes before the program ends.
TEST_P(ShutDownByEveryCause, EveryCauseOfUnloadKeepsTheOrder) {
    // Each setting is written even though the values were seeded unchanged, and the store is made
    // lasting only after the icon is deleted.
    const std::vector<std::string> expected = {
        "timer off tmrDocs",
        "write txtDocs 5",
        "write optDMinutes True",
        "write optDDouble False",
        "NIM_DELETE",
        "settings lasting",
        "end",
    };
    seed("txtDocs", "5");
    seed("optDMinutes", "True");
    seed("optDDouble", "False");
    FrmWisplet& form = start();
    if (GetParam().windowOpen) {
        openOptions();
    }
    if (GetParam().trayMenuOpen) {
        trayClick(RightUp);
    }
    // The mark is taken after setup, so only the shut-down's journal entries are compared.
    const std::size_t mark = platform().journal().mark();
    GetParam().unload(driver(), form);
    EXPECT_EQ(platform().journal().since(mark), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Unload, ShutDownByEveryCause,
    ::testing::Values(
        Cause{"Exit in the tray menu", false, true,
              [](HeadlessDriver& driver, FrmWisplet& form) {
                  // pickFromPopup fails when the item is not in an open popup; trayMenuOpen opened
                  // the tray menu first.
                  ASSERT_TRUE(driver.pickFromPopup(form.mnuExit));
              }},
        Cause{"Exit in the tray menu, window open", true, true,
              [](HeadlessDriver& driver, FrmWisplet& form) {
                  ASSERT_TRUE(driver.pickFromPopup(form.mnuExit));
              }},
        Cause{"Exit in the File menu", true, false,
              [](HeadlessDriver& driver, FrmWisplet& form) { driver.pick(form.mnuExit); }},
        Cause{"the close box", true, false,
              [](HeadlessDriver& driver, FrmWisplet& form) { driver.pressClose(form); }},
        Cause{"the session ends", false, false,
              [](HeadlessDriver& driver, FrmWisplet&) { driver.endSession(); }},
        Cause{"another program asks it to end", true, false,
              [](HeadlessDriver& driver, FrmWisplet&) { driver.askToEnd(); }},
        Cause{"a later start asks it to exit", false, false,
              [](HeadlessDriver& driver, FrmWisplet&) {
                  // A later start asking to exit returns status 0 from the start.
                  EXPECT_EQ(driver.startAgain(platform::InstanceRequest::Exit), 0);
              }},
        Cause{"a later start asks it to exit, window open", true, false,
              [](HeadlessDriver& driver, FrmWisplet&) {
                  EXPECT_EQ(driver.startAgain(platform::InstanceRequest::Exit), 0);
              }}),
    NamedCase());

TEST_F(ShutDown, UnloadWritesWhatTheControlsHoldAndStopsTheTimer) {
    seed("txtDocs", "5");
    seed("optDDouble", "False");
    FrmWisplet& form = start();
    ASSERT_TRUE(form.tmrDocs.enabled());
    openOptions();
    // Selecting all before typing makes "42" replace the text rather than add to it.
    driver().selectAll(form.txtDocs);
    driver().type(form.txtDocs, "42");
    // Clicking optDDouble turns it on and optDMinutes off, as the stored values below show.
    driver().click(form.optDDouble);  // changed, never confirmed
    ASSERT_TRUE(trayMenu(form.mnuExit));

    EXPECT_FALSE(form.tmrDocs.enabled());
    EXPECT_EQ(stored("txtDocs"), "42");
    EXPECT_EQ(stored("optDMinutes"), "False");
    EXPECT_EQ(stored("optDDouble"), "True");
    EXPECT_TRUE(platform().shell().trayIcons().empty());
    EXPECT_TRUE(platform().quitCalled());
    // The timer ran every 5 minutes, so ten minutes with a live timer would have emptied the list.
    driver().advanceMinutes(10);
    EXPECT_EQ(clears(), 0);
}

TEST_F(ShutDown, AnEmptiedMinutesBoxIsStoredEmptyAndComesBackAsOne) {
    FrmWisplet& form = start();
    openOptions();
    driver().selectAll(form.txtDocs);
    // Deleting the selection leaves the box empty, which is then stored as it is.
    driver().pressKey(form.txtDocs, VK_DELETE);
    ASSERT_EQ(form.txtDocs.text(), "");
    driver().pressClose(form);
    EXPECT_EQ(stored("txtDocs"), "");

    // The empty value carries over to the next start, where it reads as 1, as in the "empty" start
    // case.
    newDesktop();
    EXPECT_EQ(start().txtDocs.text(), "1");
}

TEST_F(ShutDown, TheEndOfTheSessionWritesTheSettingsLikeExit) {
    FrmWisplet& form = start();
    openOptions();
    // Clicking optDMinutes also turns optDDouble off, so both values differ from the defaults that
    // were never seeded.
    driver().click(form.optDMinutes);
    driver().endSession();
    EXPECT_EQ(stored("optDMinutes"), "True");
    EXPECT_EQ(stored("optDDouble"), "False");
    EXPECT_TRUE(platform().quitCalled());
    EXPECT_TRUE(platform().shell().trayIcons().empty());
}

TEST_F(ShutDown, AFailedWriteIsReportedAndTheProgramStillEnds) {
    start();
    // Every later write fails; the test expects one error in all, not one for each setting.
    platform().settings().failWrites("the disk is full");
    ASSERT_TRUE(trayMenu(frmWisplet->mnuExit));
    EXPECT_TRUE(platform().quitCalled());
    ASSERT_EQ(platform().errors().size(), 1U);
    EXPECT_NE(platform().errors().front().find("the disk is full"), std::string::npos);
    EXPECT_TRUE(platform().shell().trayIcons().empty());
}

}  // namespace
}  // namespace wisplet::testing
