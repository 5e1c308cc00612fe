// The options window and the tray menu as real Qt widgets: keys and clicks go
// in as Qt events and the program's state comes back out of the widgets.
#include <QClipboard>
#include <QFileInfo>
#include <QFontMetrics>
#include <QSettings>
#include <QToolTip>
#include <cstdlib>

#include "qt_program_fixture.h"

namespace wisplet::qt_tests {

namespace {

using platform::qt::OptionWidget;
using platform::qt::SpinnerWidget;

// Shares the program fixture; these tests drive the widgets through Qt events and read the state
// back.
class OptionsWindowWidgets : public QtProgramTest {};

// After start() the options window stays hidden and only the tray icon is registered. In the tray
// menu, Empty is shown bold and Exit is not.
TEST_F(OptionsWindowWidgets, StartsInTheTrayWithOptionsOffered) {
    start();
    ASSERT_NE(options(), nullptr);
    EXPECT_FALSE(options()->isVisible());
    EXPECT_TRUE(binding_->shell().tray().registered());
    QMenu* menu = openTrayMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(item(menu, "mnuOptions")->isEnabled());
    EXPECT_TRUE(item(menu, "mnuEmpty")->font().bold());
    EXPECT_FALSE(item(menu, "mnuExit")->font().bold());
    menu->close();
}

// While the options window is shown, Options is disabled in both the window's menu bar and the
// tray menu. It comes back in the menu bar once Cancel hides the window.
TEST_F(OptionsWindowWidgets, OptionsIsGreyedInBothMenusWhileTheWindowIsOpen) {
    start();
    openOptions();
    ASSERT_TRUE(options()->isVisible());
    EXPECT_FALSE(menuBarItem("frmWisplet", "mnuOptions")->isEnabled());
    QMenu* menu = openTrayMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(item(menu, "mnuOptions")->isEnabled());
    menu->close();

    QTest::mouseClick(widget<QPushButton>("frmWisplet", "cmdCancel"), Qt::LeftButton);
    settle();
    EXPECT_FALSE(options()->isVisible());
    EXPECT_TRUE(menuBarItem("frmWisplet", "mnuOptions")->isEnabled());
}

// A letter is refused with one beep and the box keeps "1". Then 7 replaces the text, Up gives 8,
// and End then 9 gives 89. A third digit is dropped without another beep, since the count stays at
// 1.
TEST_F(OptionsWindowWidgets, TypingInTheMinutesBoxGoesThroughTheProgram) {
    start();
    openOptions();
    QLineEdit* box = minutesBox();
    ASSERT_NE(box, nullptr);
    box->setFocus();
    box->selectAll();

    QTest::keyClick(box, Qt::Key_A);
    EXPECT_EQ(binding_->beeps, 1);
    EXPECT_EQ(box->text(), QStringLiteral("1"));

    box->selectAll();
    QTest::keyClick(box, Qt::Key_7);
    EXPECT_EQ(box->text(), QStringLiteral("7"));
    EXPECT_EQ(frmWisplet->txtDocs.text(), "7");
    EXPECT_EQ(frmWisplet->VScroll1.value(), 7);

    QTest::keyClick(box, Qt::Key_Up);
    EXPECT_EQ(box->text(), QStringLiteral("8"));
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_9);
    EXPECT_EQ(box->text(), QStringLiteral("89"));
    QTest::keyClick(box, Qt::Key_5);  // a third character does not fit
    EXPECT_EQ(box->text(), QStringLiteral("89"));
    EXPECT_EQ(frmWisplet->VScroll1.value(), 89);
    EXPECT_EQ(binding_->beeps, 1);
}

// Pasting "4567" over a selection keeps only "45", and the program's text and scroll value follow
// the pasted result.
TEST_F(OptionsWindowWidgets, PasteGoesThroughTheSameEdit) {
    start();
    openOptions();
    QLineEdit* box = minutesBox();
    box->setFocus();
    box->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("4567"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->text(), QStringLiteral("45"));
    EXPECT_EQ(frmWisplet->txtDocs.text(), "45");
    EXPECT_EQ(frmWisplet->VScroll1.value(), 45);
}

// From the box's starting number, two upper-arrow clicks show 3 and one lower-arrow click shows 2.
// The spinner's accessible description tracks the same number.
TEST_F(OptionsWindowWidgets, TheUpperSpinnerArrowRaisesTheNumber) {
    start();
    openOptions();
    auto* spinner = widget<SpinnerWidget>("frmWisplet", "VScroll1");
    ASSERT_NE(spinner, nullptr);
    QTest::mouseClick(spinner->upperArrow(), Qt::LeftButton);
    QTest::mouseClick(spinner->upperArrow(), Qt::LeftButton);
    EXPECT_EQ(minutesBox()->text(), QStringLiteral("3"));
    QTest::mouseClick(spinner->lowerArrow(), Qt::LeftButton);
    EXPECT_EQ(minutesBox()->text(), QStringLiteral("2"));
    EXPECT_EQ(spinner->accessibleDescription(), QStringLiteral("2"));
}

// One way to close the options window after choosing the timed mode and typing 5, and whether that
// way should leave the mode armed.
struct ClosingCase {
    const char* name;
    std::function<void(QtProgramTest&)> close;
    bool armed;  // OK arms the timed mode, Cancel restores the stored mode
};

void PrintTo(const ClosingCase& closing, std::ostream* out) {
    *out << closing.name;
}

class ClosingTheWindow : public QtProgramTest, public ::testing::WithParamInterface<ClosingCase> {};

// Each case chooses the timed option, types 5 over the minutes, and then closes. Only the closing
// step differs between cases.
TEST_P(ClosingTheWindow, OkArmsAndCancelRestores) {
    start();
    openOptions();
    QTest::mouseClick(widget<OptionWidget>("frmWisplet", "optDMinutes"), Qt::LeftButton);
    EXPECT_TRUE(widget<OptionWidget>("frmWisplet", "optDMinutes")->isChecked());
    EXPECT_FALSE(widget<OptionWidget>("frmWisplet", "optDDouble")->isChecked());
    minutesBox()->setFocus();
    minutesBox()->selectAll();
    QTest::keyClick(minutesBox(), Qt::Key_5);

    GetParam().close(*this);
    settle();

    EXPECT_FALSE(options()->isVisible());
    EXPECT_TRUE(menuBarItem("frmWisplet", "mnuOptions")->isEnabled());
    // The timer runs only when the close confirmed the choice. The stored minutes are checked only
    // in that case.
    EXPECT_EQ(frmWisplet->tmrDocs.enabled(), GetParam().armed);
    EXPECT_EQ(frmWisplet->optDMinutes.value(), GetParam().armed);
    EXPECT_EQ(widget<OptionWidget>("frmWisplet", "optDMinutes")->isChecked(), GetParam().armed);
    if (GetParam().armed) {
        EXPECT_EQ(frmWisplet->bytMinutes, 5);
    }
}

// Enter in the box or on an option acts as OK. Escape acts as Cancel even when the OK button holds
// the focus.
INSTANTIATE_TEST_SUITE_P(
    Qt, ClosingTheWindow,
    ::testing::Values(
        ClosingCase{"OkClicked",
                    [](QtProgramTest&) {
                        QTest::mouseClick(
                            QtProgramTest::widget<QPushButton>("frmWisplet", "cmdOkay"),
                            Qt::LeftButton);
                    },
                    true},
        ClosingCase{
            "EnterInTheBox",
            [](QtProgramTest&) { QTest::keyClick(QtProgramTest::minutesBox(), Qt::Key_Return); },
            true},
        ClosingCase{"EnterOnAnOption",
                    [](QtProgramTest&) {
                        QTest::keyClick(
                            QtProgramTest::widget<OptionWidget>("frmWisplet", "optDMinutes"),
                            Qt::Key_Enter);
                    },
                    true},
        ClosingCase{"CancelClicked",
                    [](QtProgramTest&) {
                        QTest::mouseClick(
                            QtProgramTest::widget<QPushButton>("frmWisplet", "cmdCancel"),
                            Qt::LeftButton);
                    },
                    false},
        ClosingCase{
            "EscInTheBox",
            [](QtProgramTest&) { QTest::keyClick(QtProgramTest::minutesBox(), Qt::Key_Escape); },
            false},
        ClosingCase{"EscOnAButton",
                    [](QtProgramTest&) {
                        QTest::keyClick(QtProgramTest::widget<QPushButton>("frmWisplet", "cmdOkay"),
                                        Qt::Key_Escape);
                    },
                    false}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// OK with an empty box refuses to close: it beeps once, puts the focus back in the box, and shows
// a tooltip there.
TEST_F(OptionsWindowWidgets, OkWithAnEmptyBoxKeepsTheWindowOpen) {
    start();
    openOptions();
    QTest::mouseClick(widget<OptionWidget>("frmWisplet", "optDMinutes"), Qt::LeftButton);
    minutesBox()->setFocus();
    minutesBox()->selectAll();
    QTest::keyClick(minutesBox(), Qt::Key_Delete);
    EXPECT_EQ(minutesBox()->text(), QString());
    EXPECT_FALSE(QToolTip::isVisible());
    QTest::mouseClick(widget<QPushButton>("frmWisplet", "cmdOkay"), Qt::LeftButton);
    settle();
    EXPECT_TRUE(options()->isVisible());
    EXPECT_EQ(binding_->beeps, 1);
    EXPECT_TRUE(minutesBox()->hasFocus());
    // A tooltip at the box says what it takes.
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Type a whole number of minutes from 1 to 99."));
    const QRect box(minutesBox()->mapToGlobal(QPoint(0, 0)), minutesBox()->size());
    // QTipLabel is the class of Qt's tooltip window. The top of each visible one must lie within
    // one box height of the box's bottom edge.
    for (QWidget* shown : QApplication::topLevelWidgets()) {
        if (shown->isVisible() && shown->inherits("QTipLabel")) {
            EXPECT_LE(std::abs(shown->geometry().top() - box.bottom()), box.height())
                << "the tooltip is not at the box";
        }
    }
    // Hides the tooltip so it does not stay on screen after this test.
    QToolTip::hideText();
}

// Minimizing hides the window without quitting and enables Options again. Reopening it shows the
// window in its normal, unminimized state.
TEST_F(OptionsWindowWidgets, TheMinimizeBoxSendsTheWindowToTheTray) {
    start();
    openOptions();
    options()->setWindowState(Qt::WindowMinimized);
    settle();
    EXPECT_FALSE(options()->isVisible());
    EXPECT_TRUE(menuBarItem("frmWisplet", "mnuOptions")->isEnabled());
    EXPECT_EQ(binding_->quits, 0);

    openOptions();
    EXPECT_TRUE(options()->isVisible());
    EXPECT_FALSE(options()->isMinimized());
}

// Closing refuses to close the window itself, yet ends the program, removes the tray icon, and
// writes the options as "True" or "False" under the Wisplet group.
TEST_F(OptionsWindowWidgets, TheCloseBoxEndsTheProgramAndSavesTheSettings) {
    start();
    openOptions();
    QTest::mouseClick(widget<OptionWidget>("frmWisplet", "optDMinutes"), Qt::LeftButton);
    EXPECT_FALSE(options()->close());  // the window itself never closes
    settle();
    EXPECT_EQ(binding_->quits, 1);
    EXPECT_FALSE(binding_->shell().tray().registered());
    QSettings saved(settingsPath(), QSettings::IniFormat);
    EXPECT_EQ(saved.value("Wisplet/optDMinutes").toString(), QStringLiteral("True"));
    EXPECT_EQ(saved.value("Wisplet/optDDouble").toString(), QStringLiteral("False"));
}

// Exit from the tray ends the program and leaves a settings file behind.
TEST_F(OptionsWindowWidgets, ExitFromTheTrayMenuEndsTheProgram) {
    start();
    QMenu* menu = openTrayMenu();
    ASSERT_NE(menu, nullptr);
    item(menu, "mnuExit")->trigger();
    settle();
    EXPECT_EQ(binding_->quits, 1);
    EXPECT_TRUE(QFileInfo::exists(settingsPath()));
}

// About opens window-modal over the options, has no close button, and gives the focus to its own
// Close button.
TEST_F(OptionsWindowWidgets, AboutIsModalOverTheOptionsWindowUntilClosed) {
    start();
    openOptions();
    menuBarItem("frmWisplet", "mnuAbout")->trigger();
    settle();
    platform::qt::FormWindow* about = window("frmAbout");
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(about->windowModality(), Qt::WindowModal);
    EXPECT_FALSE(about->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(QApplication::focusWidget(), widget<QPushButton>("frmAbout", "cmdClose"));

    QTest::mouseClick(widget<QPushButton>("frmAbout", "cmdClose"), Qt::LeftButton);
    settle();
    // Flushes pending deferred deletions, so a window scheduled for deletion is really gone before
    // the lookup below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window("frmAbout"), nullptr);
    EXPECT_TRUE(options()->isVisible());
    EXPECT_TRUE(frmAbout.isNothing());
}

// The box and spinner must overlap neither "Every:" nor "minute(s)". The second word is placed by
// taking the whole caption's width and subtracting the word's width, so it is taken to end the
// caption.
TEST_F(OptionsWindowWidgets, EveryCaptionShowsAndTheMinutesLineKeepsBothWords) {
    start();
    openOptions();
    auto* option = widget<OptionWidget>("frmWisplet", "optDMinutes");
    const QFontMetrics metrics(option->font());
    const QString caption = option->text();
    const int textLeft = option->x() + option->textLeft();
    const QRect every(textLeft, option->y(), metrics.horizontalAdvance(QStringLiteral("Every:")),
                      option->height());
    const int minutesLeft = textLeft + metrics.horizontalAdvance(caption) -
                            metrics.horizontalAdvance(QStringLiteral("minute(s)"));
    const QRect minutes(minutesLeft, option->y(),
                        metrics.horizontalAdvance(QStringLiteral("minute(s)")), option->height());
    for (QWidget* over : {static_cast<QWidget*>(minutesBox()),
                          static_cast<QWidget*>(widget<SpinnerWidget>("frmWisplet", "VScroll1"))}) {
        EXPECT_FALSE(over->geometry().intersects(every)) << over->objectName().toStdString();
        EXPECT_FALSE(over->geometry().intersects(minutes)) << over->objectName().toStdString();
    }
    // The whole caption, counted from where its text starts, must end inside the option's width.
    EXPECT_LE(textLeft + metrics.horizontalAdvance(caption), option->x() + option->width());
    // Two digits show whole in the box.
    EXPECT_GE(minutesBox()->width(), QFontMetrics(minutesBox()->font()).horizontalAdvance("99"));
}

}  // namespace
}  // namespace wisplet::qt_tests
