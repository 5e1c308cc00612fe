// How the two windows are drawn where they differ from Qt's own habits: frame
// captions on the frame's line, the focus frame of an option round its own
// words, controls at the distances the layouts give them, and Esc leaving the
// menu bar.
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <algorithm>
#include <cmath>

#include "platform/qt/frame_widget.h"
#include "qt_program_fixture.h"

namespace wisplet::qt_tests {

namespace {

using platform::qt::FrameWidget;
using platform::qt::OptionWidget;

class WindowLayout : public QtProgramTest {
  protected:
    void openAbout() {
        start();
        openOptions();
        menuBarItem("frmWisplet", "mnuAbout")->trigger();
        settle();
    }

    // Twips of the layouts in pixels, at the offscreen screen's 96 dots an inch.
    static int pixels(int twips) { return static_cast<int>(std::lround(twips / 15.0)); }
};

// The columns of an image that differ between two renderings of one widget.
QList<int> changedColumns(const QImage& a, const QImage& b) {
    QList<int> columns;
    for (int x = 0; x < a.width(); ++x) {
        for (int y = 0; y < a.height(); ++y) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                columns.push_back(x);
                break;
            }
        }
    }
    return columns;
}

TEST_F(WindowLayout, TheFocusFrameOfEveryGoesRoundItsOwnWordOnly) {
    start();
    openOptions();
    auto* option = widget<OptionWidget>("frmWisplet", "optDMinutes");
    ASSERT_NE(option, nullptr);
    // Focus moved with the keyboard, which is when styles draw the frame.
    options()->setAttribute(Qt::WA_KeyboardFocusChange);
    widget<OptionWidget>("frmWisplet", "optDDouble")->setFocus(Qt::TabFocusReason);
    settle();
    const QImage unfocused = option->grab().toImage();
    option->setFocus(Qt::TabFocusReason);
    settle();
    ASSERT_TRUE(option->hasFocus());
    const QImage focused = option->grab().toImage();

    const QList<int> columns = changedColumns(unfocused, focused);
    ASSERT_FALSE(columns.isEmpty()) << "no focus frame is drawn";
    const int everyRight = option->textLeft() +
                           QFontMetrics(option->font()).horizontalAdvance(QStringLiteral("Every:"));
    EXPECT_LE(columns.back(), everyRight + 2)
        << "the focus frame reaches under the minutes box, to x = " << columns.back();
    // The frame itself is there, round "Every:" (the indicator may change too).
    EXPECT_TRUE(std::ranges::any_of(
        columns, [&](int x) { return x >= option->textLeft() - 2 && x <= everyRight + 2; }));
}

TEST_F(WindowLayout, FrameCaptionsSitOnTheFramesTopLine) {
    openAbout();
    for (const char* name : {"Frame1", "Frame2"}) {
        auto* frame = widget<FrameWidget>("frmAbout", name);
        ASSERT_NE(frame, nullptr) << name;
        const QRect caption = frame->captionRect();
        ASSERT_FALSE(caption.isEmpty()) << name;
        // The line runs through the caption's middle, not under it.
        EXPECT_LE(std::abs(caption.center().y() - frame->lineTop()), 2) << name;
        // The caption keeps clear of the frame's own corner, and so of the
        // window's edge.
        EXPECT_GE(caption.left(), 5) << name;

        // Drawn so: right of the caption, the first thing from the top is the
        // line, where the caption's middle is.
        const QImage image = window("frmAbout")->grab().toImage();
        const QPoint origin = frame->mapTo(window("frmAbout"), QPoint(frame->width() - 12, 0));
        const QRgb background = image.pixel(origin.x(), origin.y() + 1);
        int firstDrawn = -1;
        for (int y = 0; y < frame->height() && firstDrawn < 0; ++y) {
            if (image.pixel(origin.x(), origin.y() + y) != background) {
                firstDrawn = y;
            }
        }
        EXPECT_LE(std::abs(firstDrawn - frame->lineTop()), 1)
            << name << ": the top line is drawn at y = " << firstDrawn << ", not "
            << frame->lineTop();
    }
}

TEST_F(WindowLayout, TheEmptyFrameOfTheOptionsWindowDrawsItsLineBelowTheMenuBar) {
    start();
    openOptions();
    auto* frame = widget<FrameWidget>("frmWisplet", "fraDocs");
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->captionRect().isEmpty());
    // The frame starts 5 pixels above the client area; its line shows inside.
    EXPECT_LT(frame->y(), 0);
    EXPECT_GE(frame->y() + frame->lineTop(), 0);
}

TEST_F(WindowLayout, ReadMeKeepsItsLayoutDistanceFromTheEmailLink) {
    openAbout();
    auto* email = widget<QLabel>("frmAbout", "lblEmail");
    auto* read = widget<QPushButton>("frmAbout", "cmdRead");
    ASSERT_NE(email, nullptr);
    ASSERT_NE(read, nullptr);
    const int emailRight = email->mapTo(window("frmAbout"), QPoint(email->width(), 0)).x();
    const int readLeft = read->mapTo(window("frmAbout"), QPoint(0, 0)).x();
    // The layout: the link's box ends at 30 + 1065 + 1455 twips, Read Me
    // starts at 2865.
    EXPECT_GE(readLeft - emailRight, pixels(2865) - pixels(30 + 1065 + 1455))
        << "the link ends at " << emailRight << ", Read Me starts at " << readLeft;
    // The whole address still shows, at the fractional width it is drawn at.
    EXPECT_GE(
        email->width(),
        static_cast<int>(std::ceil(QFontMetricsF(email->font()).horizontalAdvance(email->text()))));
}

TEST_F(WindowLayout, OneEscapeClosesAMenuOfTheMenuBarAndTheNextReachesTheWindow) {
    start();
    openOptions();
    platform::qt::FormWindow* form = options();
    QMenuBar* bar = form->menuBar();
    auto* file = form->findChild<QMenu*>(QStringLiteral("mnuPop"));
    ASSERT_NE(file, nullptr);
    bar->setActiveAction(file->menuAction());
    settle();
    ASSERT_TRUE(file->isVisible());

    QTest::keyClick(file, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(file->isVisible());
    EXPECT_EQ(bar->activeAction(), nullptr) << "the menu bar is still active";
    EXPECT_TRUE(form->isVisible());

    // The next Esc is the window's: Cancel sends it back to the tray.
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    EXPECT_NE(focused, bar);
    QTest::keyClick(focused, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(form->isVisible());
}

}  // namespace
}  // namespace wisplet::qt_tests
