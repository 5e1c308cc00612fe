// The forms runtime's own rules, on a small form of their own.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/form.h"
#include "platform/headless/headless_binding.h"
#include "platform/headless/headless_driver.h"
#include "platform/runtime_error.h"

namespace {

using platform::ControlKind;
using platform::ErrorNumber;
using platform::RuntimeError;
using platform::VScrollBar;

// The layout is built once and kept, so every TestForm refers to the same lasting description. It
// has two frames so that option-button grouping can be tested, a scroll bar whose minimum lies
// above its maximum, and tab indexes that put the button before the text box.
const platform::FormLayout& testLayout() {
    static const platform::FormLayout layout{
        .name = "frmTest",
        .caption = "Test",
        .clientWidth = 3000,
        .clientHeight = 2000,
        .controls =
            {
                {.name = "fraA", .kind = ControlKind::Frame, .container = "", .caption = ""},
                {.name = "fraB", .kind = ControlKind::Frame, .container = "", .caption = ""},
                {.name = "optA1",
                 .kind = ControlKind::OptionButton,
                 .container = "fraA",
                 .caption = "",
                 .checked = true},
                {.name = "optA2",
                 .kind = ControlKind::OptionButton,
                 .container = "fraA",
                 .caption = ""},
                {.name = "optB1",
                 .kind = ControlKind::OptionButton,
                 .container = "fraB",
                 .caption = "",
                 .checked = true},
                {.name = "vsUp",
                 .kind = ControlKind::VScrollBar,
                 .container = "",
                 .caption = "",
                 .min = 99,
                 .max = 1,
                 .value = 50},
                {.name = "vsDown",
                 .kind = ControlKind::VScrollBar,
                 .container = "",
                 .caption = "",
                 .min = 1,
                 .max = 10,
                 .value = 1},
                {.name = "txt",
                 .kind = ControlKind::TextBox,
                 .container = "",
                 .caption = "",
                 .tabIndex = 1},
                {.name = "cmd",
                 .kind = ControlKind::CommandButton,
                 .container = "",
                 .caption = "&Go",
                 .tabIndex = 0},
            },
        .menus = {{.name = "mnuFile", .caption = "&File", .parent = ""},
                  {.name = "mnuGo", .caption = "&Go", .parent = "mnuFile"}},
    };
    return layout;
}

// Records the events it raises, in order, as strings; cancelQueryUnload is copied into Cancel, so
// setting it to nonzero refuses an unload.
class TestForm : public platform::Form {
  public:
    TestForm() : Form(testLayout()) {}
    std::vector<std::string> events;
    std::int16_t cancelQueryUnload = 0;

    void Form_Resize() override { events.emplace_back("resize"); }
    void Form_QueryUnload(std::int16_t& Cancel, std::int16_t UnloadMode) override {
        events.push_back("query-unload " + std::to_string(UnloadMode));
        Cancel = cancelQueryUnload;
    }
    void Form_Unload(std::int16_t& /*Cancel*/) override { events.emplace_back("unload"); }
};

// The driver takes the binding in its initializer, so the binding must be declared before it.
// SetUp shows the form so that each test starts with a visible window.
class FormsRuntime : public ::testing::Test {
  protected:
    platform::headless::HeadlessBinding platform;
    platform::headless::HeadlessDriver driver{platform};
    std::shared_ptr<TestForm> form = std::make_shared<TestForm>();

    void SetUp() override { form->Show(); }
};

TEST_F(FormsRuntime, ScrollBarRangeRunsEitherWayAndRefusesOutsideIt) {
    auto& up = form->control<VScrollBar>("vsUp");
    int changes = 0;
    up.onChange = [&] { ++changes; };
    // Of the three assignments, only the two that change the value raise Change, so the count is
    // 2.
    up.setValue(99);
    up.setValue(1);
    up.setValue(1);  // the value it holds: nothing
    EXPECT_EQ(changes, 2);
    // The range runs from 1 to 99 whichever way round the bounds are, so 0, 100 and -1 are each
    // refused with InvalidPropertyValue and the value stays 1.
    for (const std::int16_t outside : {std::int16_t{0}, std::int16_t{100}, std::int16_t{-1}}) {
        try {
            up.setValue(outside);
            ADD_FAILURE() << outside << " was accepted";
        } catch (const RuntimeError& error) {
            EXPECT_EQ(error.number(), ErrorNumber::InvalidPropertyValue);
        }
    }
    EXPECT_EQ(up.value(), 1);
    // The upper arrow steps toward the minimum: with 99 at the top, it raises.
    driver.clickArrow(up, VScrollBar::Arrow::Top);
    EXPECT_EQ(up.value(), 2);
    auto& down = form->control<VScrollBar>("vsDown");
    // The value already sits at the minimum of 1, so the top arrow leaves it there; the bottom
    // arrow then steps it up to 2.
    driver.clickArrow(down, VScrollBar::Arrow::Top);
    EXPECT_EQ(down.value(), 1);
    driver.clickArrow(down, VScrollBar::Arrow::Bottom);
    EXPECT_EQ(down.value(), 2);
}

TEST_F(FormsRuntime, OptionButtonsExcludeEachOtherWithinTheirFrameOnly) {
    auto& a1 = form->control<platform::OptionButton>("optA1");
    auto& a2 = form->control<platform::OptionButton>("optA2");
    auto& b1 = form->control<platform::OptionButton>("optB1");
    a2.setValue(true);
    EXPECT_FALSE(a1.value());
    EXPECT_TRUE(b1.value());
    a2.setValue(false);  // all false is allowed
    EXPECT_FALSE(a1.value());
    EXPECT_FALSE(a2.value());
}

TEST_F(FormsRuntime, ChangeRunsInsideTheAssignmentAndFocusNeedsAVisibleWindow) {
    auto& txt = form->control<platform::TextBox>("txt");
    std::string seenInside;
    // The handler reads the text while the assignment is still running, and it already sees the
    // new value.
    txt.onChange = [&] { seenInside = txt.text(); };
    txt.setText("abc");
    EXPECT_EQ(seenInside, "abc");
    txt.SetFocus();
    EXPECT_EQ(form->activeControl(), &txt);
    form->Hide();
    // Once the form is hidden, SetFocus raises a run-time error.
    EXPECT_THROW(txt.SetFocus(), RuntimeError);
}

TEST_F(FormsRuntime, WindowStateRaisesResizeAndUnloadAsksFirst) {
    EXPECT_EQ(form->events, std::vector<std::string>{"resize"});  // the first showing
    form->setWindowState(platform::WindowState::Minimized);
    // Setting the state the form already holds raises nothing, so only one resize is added and the
    // count becomes 2.
    form->setWindowState(platform::WindowState::Minimized);
    EXPECT_EQ(form->events.size(), 2U);

    // A nonzero Cancel in QueryUnload keeps the form loaded.
    form->cancelQueryUnload = 1;
    platform::Unload(*form);
    EXPECT_TRUE(form->loaded());
    form->cancelQueryUnload = 0;
    form->events.clear();
    form->setWindowState(platform::WindowState::Normal);
    driver.pressClose(*form);
    // Restoring the window raises Resize, and the close box then asks QueryUnload with mode 0
    // before Unload runs.
    EXPECT_EQ(form->events, (std::vector<std::string>{"resize", "query-unload 0", "unload"}));
    EXPECT_FALSE(form->loaded());
    // After the unload the form has no window handle, read as 0.
    EXPECT_EQ(form->hWnd(), 0);
}

TEST_F(FormsRuntime, AnErrorInAHandlerIsReportedAndTheProgramGoesOn) {
    auto& cmd = form->control<platform::CommandButton>("cmd");
    int clicks = 0;
    cmd.onClick = [&] {
        ++clicks;
        throw RuntimeError(ErrorNumber::Overflow, "on purpose");
    };
    // Both clicks run the handler, and each error is reported through the binding instead of
    // ending the program. The report carries the error number, its name and the message.
    driver.click(cmd);
    driver.click(cmd);
    EXPECT_EQ(clicks, 2);
    ASSERT_EQ(platform.errors().size(), 2U);
    EXPECT_EQ(platform.errors()[0], "Run-time error 6: Overflow (on purpose)");
    EXPECT_TRUE(form->loaded());
}

TEST(StartUpErrors, AreReportedAndTheProgramGoesOnOnlyWithAFormLoaded) {
    platform::headless::HeadlessBinding platform;
    const auto fail = [] { throw RuntimeError(ErrorNumber::Overflow, "at start"); };
    // Nothing loaded: nothing to run, status 1.
    EXPECT_EQ(platform.runStartUp(fail), 1);
    std::shared_ptr<TestForm> form;
    // A form loaded before the error: the program goes on with it.
    EXPECT_EQ(platform.runStartUp([&] {
        form = std::make_shared<TestForm>();
        form->Show();
        fail();
    }),
              std::nullopt);
    // Each failed start-up is reported once, with the same text both times.
    EXPECT_EQ(platform.errors(),
              (std::vector<std::string>{"Run-time error 6: Overflow (at start)",
                                        "Run-time error 6: Overflow (at start)"}));
    // The form that stayed loaded is unloaded before the binding goes out of scope.
    platform::Unload(*form);
}

TEST_F(FormsRuntime, DisabledMenusAndButtonsCannotBePicked) {
    auto& go = form->menu("mnuGo");
    int picks = 0;
    go.onClick = [&] { ++picks; };
    driver.pick(go);
    // A disabled parent menu blocks picking its child just as disabling the child itself does, so
    // only the first pick counts.
    form->menu("mnuFile").setEnabled(false);
    driver.pick(go);
    form->menu("mnuFile").setEnabled(true);
    go.setEnabled(false);
    driver.pick(go);
    EXPECT_EQ(picks, 1);
    // Enter goes to the default button only; this form has none.
    EXPECT_FALSE(form->userDialogKey(13));
}

}  // namespace
