// The keyboard in the real widgets, keys sent where the focus is, as a user
// types them: the option group is one Tab stop and the checked option takes
// the focus, arrows move the choice, Enter clicks the focused button.
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include "platform/qt/option_widget.h"
#include "platform/qt/spinner_widget.h"
#include "qt_program_fixture.h"
#include "support/case_name.h"

namespace wisplet::qt_tests {
namespace {

using platform::qt::OptionWidget;
using platform::qt::SpinnerWidget;

// One keyboard scenario. It gives the mode stored before start-up, the keys pressed in order, the
// object name expected to hold the focus afterwards, and whether the timed option ends up chosen.
struct KeyCase {
    const char* name;
    bool timedStored;
    std::vector<Qt::Key> keys;
    const char* focused;  // nullptr when the window closed
    bool timedChosen;
};

void PrintTo(const KeyCase& c, std::ostream* out) {
    *out << c.name;
}

class KeyboardWidgets : public QtProgramTest, public ::testing::WithParamInterface<KeyCase> {
  protected:
    // Writes a settings file that chooses the timed option (optDMinutes=True). The test calls it
    // before start().
    void storeTimedMode() {
        QFile file(settingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Wisplet]\ntxtDocs=3\noptDMinutes=True\noptDDouble=False\n");
    }

    // Sends the key to whichever widget holds the focus, as a user's keystroke would arrive.
    // Qt::Key_Backtab is sent as Shift+Tab. The assertion returns early when nothing has the
    // focus.
    static void press(Qt::Key key) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr) << "no widget has the focus";
        QTest::keyClick(focus, key == Qt::Key_Backtab ? Qt::Key_Tab : key,
                        key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        // Pending events are processed after each key, so a focus move or a close has taken effect
        // before the next key is sent.
        settle();
    }
};

TEST_P(KeyboardWidgets, OptionsWindowTable) {
    const KeyCase& c = GetParam();
    if (c.timedStored) {
        storeTimedMode();
    }
    start();
    auto* window = openOptions();
    ASSERT_NE(window, nullptr);
    // The options window is activated first so that the focus, and with it the keys, lands inside
    // it.
    window->activateWindow();
    settle();
    for (Qt::Key key : c.keys) {
        press(key);
    }
    // A null focus name means the keys should have closed the window, so only its visibility is
    // checked.
    if (c.focused == nullptr) {
        EXPECT_FALSE(window->isVisible());
    } else {
        ASSERT_TRUE(window->isVisible());
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), c.focused);
    }
    // The chosen mode is checked in both the program's option and the widget, so the two must
    // agree.
    EXPECT_EQ(frmWisplet->optDMinutes.value(), c.timedChosen);
    EXPECT_EQ(widget<OptionWidget>("frmWisplet", "optDMinutes")->isChecked(), c.timedChosen);
}

// As these cases trace it, the Tab order from the options runs to txtDocs, then OK, then Cancel.
// Down then two Tabs and Enter reaches OK; three Tabs reaches Cancel.
INSTANTIATE_TEST_SUITE_P(
    Qt, KeyboardWidgets,
    ::testing::Values(
        KeyCase{"shown with the click-only mode", false, {}, "optDDouble", false},
        KeyCase{"shown with the timed mode", true, {}, "optDMinutes", true},
        KeyCase{"the group is one Tab stop", false, {Qt::Key_Tab}, "txtDocs", false},
        KeyCase{"and so backwards", true, {Qt::Key_Tab, Qt::Key_Backtab}, "optDMinutes", true},
        KeyCase{"down chooses the next option", false, {Qt::Key_Down}, "optDMinutes", true},
        KeyCase{"up wraps round", false, {Qt::Key_Up}, "optDMinutes", true},
        KeyCase{"enter on Cancel is Cancel",
                false,
                {Qt::Key_Down, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return},
                nullptr,
                false},
        KeyCase{"enter on OK is OK",
                false,
                {Qt::Key_Down, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return},
                nullptr,
                true}),
    wisplet::testing::NamedCase());

// After the arrow keys or a spinner arrow change the minutes, the line edit
// shows the whole number selected, and the next digit typed replaces it.
enum class Step { Up, Down, UpperArrow, LowerArrow };

// One run of steps on the minutes box, followed by one typed key. It gives the text expected after
// the steps, which must be fully selected, and the text expected after the key.
struct StepCase {
    const char* name;
    const char* start;  // typed over the box's text
    std::vector<Step> steps;
    const char* shown;  // the number after the steps, all of it selected
    Qt::Key typed;
    const char* text;
};

void PrintTo(const StepCase& c, std::ostream* out) {
    *out << c.name;
}

class MinutesBoxSteps : public QtProgramTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(MinutesBoxSteps, SelectTheNumberSoThatTypingReplacesIt) {
    const StepCase& c = GetParam();
    start();
    auto* window = openOptions();
    ASSERT_NE(window, nullptr);
    window->activateWindow();
    settle();
    QLineEdit* box = minutesBox();
    auto* spinner = widget<SpinnerWidget>("frmWisplet", "VScroll1");
    ASSERT_NE(spinner, nullptr);
    // The test assumes the focus starts on the option group, one Tab before the box.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // to the box, its text selected
    settle();
    ASSERT_EQ(QApplication::focusWidget(), box);
    // The box's text is fully selected at this point, so these characters replace it.
    QTest::keyClicks(box, QString::fromLatin1(c.start));
    for (Step step : c.steps) {
        switch (step) {
            case Step::Up:
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
                break;
            case Step::Down:
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
                break;
            case Step::UpperArrow:
                QTest::mouseClick(spinner->upperArrow(), Qt::LeftButton);
                break;
            case Step::LowerArrow:
                QTest::mouseClick(spinner->lowerArrow(), Qt::LeftButton);
                break;
        }
        settle();
    }
    EXPECT_EQ(box->text().toStdString(), c.shown);
    EXPECT_EQ(box->selectedText().toStdString(), c.shown);
    // The focus must still be in the box, even after a spinner click, so that the typed key
    // reaches it.
    ASSERT_EQ(QApplication::focusWidget(), box);
    QTest::keyClick(box, c.typed);
    EXPECT_EQ(box->text().toStdString(), c.text);
    // The typed digit must reach the program's own text too, not only the widget.
    EXPECT_EQ(frmWisplet->txtDocs.text(), c.text);
}

// Ninety-nine is the top, so Up at 99 leaves 99. A click and then a key combine: 5 goes to 6, then
// to 7.
INSTANTIATE_TEST_SUITE_P(
    Qt, MinutesBoxSteps,
    ::testing::Values(
        StepCase{
            "up three times from one", "1", {Step::Up, Step::Up, Step::Up}, "4", Qt::Key_5, "5"},
        StepCase{"down", "7", {Step::Down}, "6", Qt::Key_3, "3"},
        StepCase{"up at ninety nine", "99", {Step::Up}, "99", Qt::Key_4, "4"},
        StepCase{"the upper spinner arrow", "5", {Step::UpperArrow}, "6", Qt::Key_8, "8"},
        StepCase{"the lower spinner arrow", "5", {Step::LowerArrow}, "4", Qt::Key_8, "8"},
        StepCase{"a key after a click", "5", {Step::UpperArrow, Step::Up}, "7", Qt::Key_2, "2"}),
    wisplet::testing::NamedCase());

}  // namespace
}  // namespace wisplet::qt_tests
