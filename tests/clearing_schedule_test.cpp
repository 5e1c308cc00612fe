// The minute schedule: every N minutes while armed, restarted by OK.
#include <string>
#include <vector>

#include "support/wisplet_fixture.h"

namespace wisplet::testing {
namespace {

// Drives the main form with its stored settings seeded, then counts clears while the headless
// clock moves on a minute at a time.
class ClearingSchedule : public WispletTest {
  protected:
    // The settings are seeded before start() so the form reads them as it loads: a period, the
    // minute mode on and the double-click mode off.
    FrmWisplet& startArmed(const std::string& minutes) {
        seed("txtDocs", minutes);
        seed("optDMinutes", "True");
        seed("optDDouble", "False");
        return start();
    }

    // The minutes (counted from now) at which the list was emptied.
    std::vector<int> clearsOverMinutes(int minutes) {
        std::vector<int> at;
        // The clock moves one minute per step, so a clear is attributed to the exact minute in
        // which it happened, and two clears in one minute would still record that minute only
        // once.
        for (int minute = 1; minute <= minutes; ++minute) {
            int before = clears();
            driver().advanceMinutes(1);
            if (clears() != before) {
                at.push_back(minute);
            }
        }
        return at;
    }
};

class ClearingEveryPeriod : public ClearingSchedule, public ::testing::WithParamInterface<int> {};

TEST_P(ClearingEveryPeriod, EmptiesTheListEveryPeriodOnTheDot) {
    const int period = GetParam();
    startArmed(std::to_string(period));
    std::vector<int> expected;
    // For period 5 this yields 5, 10 and 15, the three clears expected over 15 minutes.
    for (int k = 1; k * period <= 3 * period; ++k) {
        expected.push_back(k * period);
    }
    EXPECT_EQ(clearsOverMinutes(3 * period), expected);
}

INSTANTIATE_TEST_SUITE_P(Minutes, ClearingEveryPeriod, ::testing::Values(1, 5, 99),
                         [](const ::testing::TestParamInfo<int>& testCase) {
                             return "Every" + std::to_string(testCase.param);
                         });

TEST_F(ClearingSchedule, CountsTicksUpToThePeriod) {
    FrmWisplet& form = startArmed("5");
    driver().advanceMinutes(4);
    // The count starts at 1 and gains one per minute, so after 4 minutes it stands at the period
    // without a clear yet; the fifth tick clears and sets it back to 1.
    EXPECT_EQ(form.bytTicks, 5);
    EXPECT_EQ(clears(), 0);
    driver().advanceMinutes(1);
    EXPECT_EQ(clears(), 1);
    EXPECT_EQ(form.bytTicks, 1);
}

TEST_F(ClearingSchedule, OkRestartsTheCountAndTheMinute) {
    FrmWisplet& form = startArmed("3");
    driver().advance(std::chrono::seconds(150));  // two ticks and half a minute
    // 150 seconds hold two whole minutes, so the count is 1 + 2 = 3.
    EXPECT_EQ(form.bytTicks, 3);
    openOptions();
    driver().click(form.cmdOkay);
    EXPECT_EQ(form.bytTicks, 1);
    // Without the restart of the minute a tick would come 30 seconds after OK.
    driver().advance(std::chrono::seconds(59));
    EXPECT_EQ(form.bytTicks, 1);
    EXPECT_EQ(clearsOverMinutes(6), (std::vector<int>{3, 6}));
}

TEST_F(ClearingSchedule, OkWithTheClickOnlyModeDisarmsAndKeepsTheCounters) {
    FrmWisplet& form = startArmed("4");
    driver().advanceMinutes(2);
    openOptions();
    driver().click(form.optDDouble);
    driver().click(form.cmdOkay);
    EXPECT_FALSE(form.tmrDocs.enabled());
    EXPECT_EQ(form.bytMinutes, 4);
    // After two minutes the count is 1 + 2 = 3, and OK leaves it and the period of 4 as they were.
    EXPECT_EQ(form.bytTicks, 3);
    EXPECT_EQ(form.txtDocs.text(), "4");
    EXPECT_EQ(clearsOverMinutes(10), std::vector<int>{});
}

TEST_F(ClearingSchedule, EditsWithoutOkLeaveARunningScheduleAlone) {
    FrmWisplet& form = startArmed("2");
    openOptions();
    driver().selectAll(form.txtDocs);
    driver().type(form.txtDocs, "9");
    driver().click(form.optDDouble);
    driver().pressMinimize(form);
    EXPECT_TRUE(form.tmrDocs.enabled());
    EXPECT_EQ(clearsOverMinutes(4), (std::vector<int>{2, 4}));
}

TEST_F(ClearingSchedule, AClearOnRequestLeavesTheScheduleUntouched) {
    FrmWisplet& form = startArmed("5");
    driver().advanceMinutes(2);
    trayClick(LeftUp);
    ASSERT_TRUE(trayMenu(form.mnuEmpty));
    // The left-button release on the tray icon clears once and the menu's Empty clears again,
    // giving 2.
    EXPECT_EQ(clears(), 2);
    EXPECT_EQ(form.bytTicks, 3);
    EXPECT_TRUE(form.tmrDocs.enabled());
    // Two of five minutes have passed, so the scheduled clear still falls three minutes later.
    EXPECT_EQ(clearsOverMinutes(3), std::vector<int>{3});
}

}  // namespace
}  // namespace wisplet::testing
