// A later start in the same session: it hands its request to the running
// program and ends, whatever state the program is in.
#include "platform/headless/headless_shell.h"
#include "support/case_name.h"
#include "support/wisplet_fixture.h"

namespace wisplet::testing {
namespace {

using platform::InstanceRequest;
using platform::WindowState;

class SecondStart : public WispletTest {
  protected:
    // What a request must leave alone: the tray, the stored settings, and
    // (for a start without arguments) the lists.
    struct Untouched {
        std::size_t trayCalls;
        int settingWrites;
        int clears;
    };
    Untouched untouched() {
        return {platform().shell().notifyIconCalls().size(), platform().settings().writes(),
                clears()};
    }
    void expectUntouched(const Untouched& before, int moreClears = 0) {
        EXPECT_EQ(platform().shell().notifyIconCalls().size(), before.trayCalls);
        EXPECT_EQ(platform().settings().writes(), before.settingWrites);
        EXPECT_EQ(clears(), before.clears + moreClears);
    }
    // Brings the program into a window state, one step after the other.
    void enterWindowState(FrmWisplet& form, const std::vector<std::string>& steps) {
        for (const auto& step : steps) {
            if (step == "options") {
                openOptions();
            } else if (step == "ok") {
                driver().click(form.cmdOkay);
            } else if (step == "minimize") {
                driver().pressMinimize(form);
            } else if (step == "about") {
                driver().pick(form.mnuAbout);
            }
        }
    }
};

struct WindowCase {
    std::string name;
    std::vector<std::string> steps;
};

void PrintTo(const WindowCase& c, std::ostream* out) {
    *out << c.name;
}

class SecondStartInEveryWindowState : public SecondStart,
                                      public ::testing::WithParamInterface<WindowCase> {};

TEST_P(SecondStartInEveryWindowState, ShowsTheOptionsOfTheRunningProgramInEveryWindowState) {
    FrmWisplet& form = start();
    enterWindowState(form, GetParam().steps);
    const bool aboutShown = !frmAbout.isNothing() && frmAbout->visible();
    const auto before = untouched();
    const std::size_t foregroundBefore = platform().shell().foregroundCalls().size();

    std::vector<std::string> said;
    EXPECT_EQ(driver().startAgain(InstanceRequest::ShowOptions, &said), 0);
    EXPECT_TRUE(said.empty());

    // As the tray menu's Options leaves it: restored, shown, Options greyed.
    EXPECT_EQ(form.windowState(), WindowState::Normal);
    EXPECT_TRUE(form.visible());
    EXPECT_FALSE(form.mnuOptions.enabled());
    // The window the user sees of the program comes to the front.
    ASSERT_EQ(platform().shell().foregroundCalls().size(), foregroundBefore + 1);
    EXPECT_EQ(platform().shell().foregroundCalls().back(),
              aboutShown ? frmAbout->hWnd() : form.hWnd());
    if (aboutShown) {
        EXPECT_TRUE(frmAbout->visible());
    }
    expectUntouched(before);
    EXPECT_TRUE(platform().errors().empty());
}

// --exit ends the program as its Exit does, whatever it shows: what the
// window holds saved, the icon gone, the end (the order of these is checked
// with every other cause of an end).
TEST_P(SecondStartInEveryWindowState, ExitEndsTheRunningProgramAsItsExitDoes) {
    seed("txtDocs", "5");
    FrmWisplet& form = start();
    enterWindowState(form, GetParam().steps);
    const int clearsBefore = clears();
    const int writesBefore = platform().settings().writes();

    std::vector<std::string> said;
    EXPECT_EQ(driver().startAgain(InstanceRequest::Exit, &said), 0);
    EXPECT_TRUE(said.empty());
    EXPECT_TRUE(platform().quitCalled());
    EXPECT_EQ(platform().settings().writes(), writesBefore + 3);
    EXPECT_EQ(stored("txtDocs"), "5");
    EXPECT_TRUE(platform().shell().trayIcons().empty());
    EXPECT_EQ(clears(), clearsBefore);
    EXPECT_TRUE(platform().errors().empty());

    // Asked again while it ends, the end is already under way.
    EXPECT_EQ(driver().startAgain(InstanceRequest::Exit, &said), 0);
    EXPECT_TRUE(said.empty());
}

INSTANTIATE_TEST_SUITE_P(Window, SecondStartInEveryWindowState,
                         ::testing::Values(WindowCase{"in the tray", {}},
                                           WindowCase{"after OK", {"options", "ok"}},
                                           WindowCase{"minimized", {"options", "minimize"}},
                                           WindowCase{"options open", {"options"}},
                                           WindowCase{"about open", {"options", "about"}}),
                         NamedCase());

TEST_F(SecondStart, WithNoProgramRunningExitDoesNothing) {
    std::vector<std::string> said;
    EXPECT_EQ(driver().startAgain(InstanceRequest::Exit, &said), 0);
    EXPECT_TRUE(said.empty());
    EXPECT_TRUE(platform().shell().notifyIconCalls().empty());
    EXPECT_EQ(platform().settings().writes(), 0);
    EXPECT_EQ(clears(), 0);
    EXPECT_FALSE(platform().quitCalled());
}

TEST_F(SecondStart, EmptyNowHasTheRunningProgramEmptyTheListsAndTellsWhatFailed) {
    FrmWisplet& form = start();
    const auto before = untouched();
    EXPECT_EQ(driver().startAgain(InstanceRequest::EmptyNow), 0);
    expectUntouched(before, 1);
    EXPECT_FALSE(form.visible());
    EXPECT_FALSE(form.tmrDocs.enabled());

    platform().shell().failToEmpty({"cannot empty the list /home/u/.local/share/x.xbel"});
    std::vector<std::string> said;
    EXPECT_EQ(driver().startAgain(InstanceRequest::EmptyNow, &said), 1);
    EXPECT_EQ(said, std::vector<std::string>{"cannot empty the list /home/u/.local/share/x.xbel"});
    expectUntouched(before, 2);
}

TEST_F(SecondStart, WithNoProgramRunningEmptyNowEmptiesAloneAndAStartRunsItself) {
    std::vector<std::string> said;
    EXPECT_EQ(driver().startAgain(InstanceRequest::EmptyNow, &said), 0);
    EXPECT_TRUE(said.empty());
    EXPECT_EQ(clears(), 1);
    // No icon, no settings read or written.
    EXPECT_TRUE(platform().shell().notifyIconCalls().empty());
    EXPECT_EQ(platform().settings().writes(), 0);
    EXPECT_TRUE(platform().loadedForms().empty());

    platform().shell().failToEmpty({"cannot empty it"});
    EXPECT_EQ(driver().startAgain(InstanceRequest::EmptyNow, &said), 1);
    EXPECT_EQ(said, std::vector<std::string>{"cannot empty it"});

    EXPECT_EQ(driver().startAgain(InstanceRequest::ShowOptions), std::nullopt);
}

TEST_F(SecondStart, WhileTheProgramEndsARequestIsRefusedAndChangesNothing) {
    FrmWisplet& form = start();
    openOptions();
    driver().click(form.optDMinutes);
    driver().pick(form.mnuExit);
    ASSERT_TRUE(platform().quitCalled());
    const auto stored = this->stored("optDMinutes");
    const auto before = untouched();

    for (auto request : {InstanceRequest::ShowOptions, InstanceRequest::EmptyNow}) {
        std::vector<std::string> said;
        EXPECT_EQ(driver().startAgain(request, &said), 1);
        ASSERT_EQ(said.size(), 1U);
        EXPECT_NE(said[0].find("ending"), std::string::npos) << said[0];
    }
    expectUntouched(before);
    EXPECT_EQ(this->stored("optDMinutes"), stored);
    EXPECT_EQ(stored, "True");
}

TEST_F(SecondStart, WithoutASessionBusAStartSaysTheProgramRunsAndEmptyNowEmptiesAlone) {
    FrmWisplet& form = start();
    platform().setSessionBus(false);
    const auto before = untouched();

    // Found by its lock, not reached: no second program, one line, status 1.
    std::vector<std::string> said;
    EXPECT_EQ(driver().startAgain(InstanceRequest::ShowOptions, &said), 1);
    ASSERT_EQ(said.size(), 1U);
    EXPECT_NE(said[0].find("already running (process 4242)"), std::string::npos) << said[0];
    EXPECT_NE(said[0].find("session bus"), std::string::npos) << said[0];
    EXPECT_FALSE(form.visible());
    expectUntouched(before);

    // Emptying touches no settings, so it needs no hand-over: done alone.
    said.clear();
    EXPECT_EQ(driver().startAgain(InstanceRequest::EmptyNow, &said), 0);
    EXPECT_TRUE(said.empty());
    expectUntouched(before, 1);

    // With no program holding the lock, a start without a bus runs itself.
    newDesktop();
    platform().setSessionBus(false);
    EXPECT_EQ(driver().startAgain(InstanceRequest::ShowOptions), std::nullopt);
}

TEST(SecondStartRequests, TravelAsTheirNamesAndNoOtherTextIsOne) {
    for (auto request :
         {InstanceRequest::ShowOptions, InstanceRequest::EmptyNow, InstanceRequest::Exit}) {
        EXPECT_EQ(platform::requestNamed(platform::requestName(request)), request);
    }
    for (const char* malformed :
         {"", "show", "EMPTY-NOW", "empty-now ", "empty-now\n", "quit", "EXIT"}) {
        EXPECT_EQ(platform::requestNamed(malformed), std::nullopt) << malformed;
    }
}

}  // namespace
}  // namespace wisplet::testing
