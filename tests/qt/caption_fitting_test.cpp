// Captions fitted to the desktop's font, on small forms made for each case and
// shown through the Qt binding: the form's font made smaller until every kind
// of caption shows whole (and no smaller than 6 points), links sharing one
// font that keeps clear of their neighbours, and controls laid over a gap in an
// option's caption moved into it.
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>

#include "platform/form.h"
#include "platform/layout.h"
#include "qt_program_fixture.h"

namespace wisplet::qt_tests {

namespace {

using platform::ControlKind;
using platform::ControlSpec;
using platform::FormLayout;
using platform::qt::OptionWidget;

constexpr double DesktopPoints = 10.0;

// Twips of the layouts in pixels, at the offscreen screen's 96 dots an inch.
int pixels(int twips) {
    // The division rounds to the nearest pixel. For example, 2250 twips give 150 pixels, 2700 give
    // 180 and 150 give 10; 7 twips give 0 pixels and 8 give 1.
    return static_cast<int>(std::lround(twips / 15.0));
}

// Every test form uses the name "frmFitting", which show() and formPoints() look up by. Its client
// area of 6000 by 3000 twips is 400 by 200 pixels, so the sizes of the controls, not the form,
// decide whether a caption fits.
FormLayout formWith(std::vector<ControlSpec> controls) {
    return FormLayout{.name = "frmFitting",
                      .caption = "Fitting",
                      .clientWidth = 6000,
                      .clientHeight = 3000,
                      .controls = std::move(controls)};
}

// Pins the application font to DejaVu Sans at 10 points for each test, so the font metrics behind
// every expected width come from one known font. Whatever font was in place before is put back
// after the test.
class CaptionFitting : public QtProgramTest {
  protected:
    void SetUp() override {
        QtProgramTest::SetUp();
        // The font in use is saved before it is replaced, so TearDown can restore it for the tests
        // that follow.
        desktopFont_ = QApplication::font();
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    }

    // The base fixture is torn down first, then the form is released, and the saved font is
    // restored last.
    void TearDown() override {
        QtProgramTest::TearDown();
        form_.reset();
        QApplication::setFont(desktopFont_);
    }

    // Shows a form of this layout, as the program shows its own.
    platform::qt::FormWindow* show(FormLayout layout) {
        // The layout is kept in the fixture for the whole test, next to the form that is built
        // from it.
        layout_ = std::move(layout);
        form_ = std::make_shared<platform::Form>(layout_);
        form_->Show();
        settle();
        // Returns the shown window, or nullptr when no window of that name exists. Each test
        // asserts on this before reading widgets.
        return window("frmFitting");
    }

    // Reads the point size that the fitting gave the form's window; every size check in these
    // tests compares against this value.
    static double formPoints() { return window("frmFitting")->font().pointSizeF(); }

  private:
    QFont desktopFont_;
    FormLayout layout_;
    std::shared_ptr<platform::Form> form_;
};

// The caption "OK" in a box of 80 pixels needs no shrinking, so the form keeps exactly 10 points.
TEST_F(CaptionFitting, CaptionsThatFitKeepTheDesktopsFont) {
    ASSERT_NE(show(formWith({{.name = "cmdOk",
                              .kind = ControlKind::CommandButton,
                              .container = "",
                              .caption = "OK",
                              .left = 120,
                              .top = 120,
                              .width = 1200,
                              .height = 375}})),
              nullptr);
    EXPECT_DOUBLE_EQ(formPoints(), DesktopPoints);
}

// One control of each kind whose caption is too wide for its box at the
// desktop's font, and how much room the widget needs beside its text (for an
// option, its indicator's: -1).
struct TooWide {
    // Used as the suffix of the test's name through the name generator of the instantiation, and
    // printed by PrintTo.
    const char* name;
    ControlSpec control;
    // Pixels added to the caption's width to get the room the widget needs. A negative value means
    // the room is read from the option widget itself.
    int margin;
};

// Lets gtest print a case by its short name instead of dumping its bytes.
void PrintTo(const TooWide& each, std::ostream* out) {
    *out << each.name;
}

class EachKindOfCaption : public CaptionFitting, public ::testing::WithParamInterface<TooWide> {};

TEST_P(EachKindOfCaption, MakesTheFormsFontSmallerUntilItShowsWhole) {
    const ControlSpec& spec = GetParam().control;
    ASSERT_NE(show(formWith({spec})), nullptr);
    int margin = GetParam().margin;
    // For an option, the room beside the text is the x position where its text starts, which the
    // test can only learn once the widget exists.
    if (margin < 0) {
        auto* option = widget<OptionWidget>("frmFitting", spec.name.c_str());
        ASSERT_NE(option, nullptr);
        margin = option->textLeft();
    }
    // A '&' marks a mnemonic in Qt captions and is not drawn, so it is removed before measuring.
    // "&Read the whole manual" is measured as "Read the whole manual".
    const QString caption = QString::fromStdString(spec.caption).remove(QLatin1Char('&'));
    // Width in pixels that the caption needs at a given size, in the same family the fixture sets,
    // plus the widget's margin.
    const auto needed = [&](double points) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSizeF(points);
        return QFontMetrics(font).horizontalAdvance(caption) + margin;
    };
    // Guards the case itself: if the caption already fits at 10 points, the checks below would
    // prove nothing.
    ASSERT_GT(needed(DesktopPoints), pixels(spec.width)) << "the case fits as it is";

    // The font must shrink, must stay at or above the 6-point floor, and at the new size the
    // caption plus its margin must fit the box. The next check asks that half a point more would
    // overflow again.
    EXPECT_LT(formPoints(), DesktopPoints);
    EXPECT_GE(formPoints(), 6.0);
    EXPECT_LE(needed(formPoints()), pixels(spec.width)) << "at " << formPoints() << " points";
    // Made no smaller than it needs.
    EXPECT_GT(needed(formPoints() + 0.5), pixels(spec.width)) << "at " << formPoints() << " points";
}

// Box widths in pixels are 150 for the button, 200 for the option, and 180 for both the label and
// the frame. The label's caption is a single word with no spaces.
INSTANTIATE_TEST_SUITE_P(Fitting, EachKindOfCaption,
                         ::testing::Values(TooWide{"Button",
                                                   {.name = "cmdRead",
                                                    .kind = ControlKind::CommandButton,
                                                    .container = "",
                                                    .caption = "&Read the whole manual",
                                                    .left = 120,
                                                    .top = 120,
                                                    .width = 2250,
                                                    .height = 375},
                                                   6},
                                           TooWide{"Option",
                                                   {.name = "optNever",
                                                    .kind = ControlKind::OptionButton,
                                                    .container = "",
                                                    .caption = "Never: keep every list   as it is",
                                                    .left = 120,
                                                    .top = 120,
                                                    .width = 3000,
                                                    .height = 255},
                                                   -1},
                                           TooWide{"Label",
                                                   {.name = "lblAbout",
                                                    .kind = ControlKind::Label,
                                                    .container = "",
                                                    .caption = "Keepstherecentdocumentsempty",
                                                    .left = 120,
                                                    .top = 120,
                                                    .width = 2700,
                                                    .height = 255},
                                                   0},
                                           TooWide{"Frame",
                                                   {.name = "fraWhen",
                                                    .kind = ControlKind::Frame,
                                                    .container = "",
                                                    .caption = "When the lists are emptied",
                                                    .left = 120,
                                                    .top = 120,
                                                    .width = 2700,
                                                    .height = 1200},
                                                   16}),
                         [](const ::testing::TestParamInfo<TooWide>& each) {
                             // The case name becomes the test's suffix, such as
                             // EachKindOfCaption.MakesTheFormsFontSmallerUntilItShowsWhole/Button.
                             return std::string(each.param.name);
                         });

// The caption cannot fit in a box of 600 twips (40 pixels) at any size, so the fitting stops at
// its floor of 6 points rather than going lower.
TEST_F(CaptionFitting, ACaptionThatFitsAtNoSizeLeavesTheFontAtSixPoints) {
    ASSERT_NE(show(formWith({{.name = "cmdLong",
                              .kind = ControlKind::CommandButton,
                              .container = "",
                              .caption = "A caption far too long for its button",
                              .left = 120,
                              .top = 120,
                              .width = 600,
                              .height = 375}})),
              nullptr);
    EXPECT_DOUBLE_EQ(formPoints(), 6.0);
}

TEST_F(CaptionFitting, LinksShareOneFontThatKeepsClearOfTheirNeighbours) {
    // Both address labels get this same spec, so after fitting they are expected to end up with
    // one identical font.
    const platform::FontSpec link{"DejaVu Sans", 10, 400, true};
    // The address grows to its caption; the button starts 150 twips right of
    // its laid-out box.
    ASSERT_NE(show(formWith({{.name = "lblEmail",
                              .kind = ControlKind::Label,
                              .container = "",
                              .caption = "someone.with.a.long.name@example.org",
                              .left = 120,
                              .top = 120,
                              .width = 1800,
                              .height = 255,
                              .autoSize = true,
                              .font = link},
                             {.name = "cmdRead",
                              .kind = ControlKind::CommandButton,
                              .container = "",
                              .caption = "Read",
                              .left = 120 + 1800 + 150,
                              .top = 60,
                              .width = 900,
                              .height = 375},
                             {.name = "lblHome",
                              .kind = ControlKind::Label,
                              .container = "",
                              .caption = "Home",
                              .left = 120,
                              .top = 600,
                              .width = 1800,
                              .height = 255,
                              .autoSize = true,
                              .font = link}})),
              nullptr);
    // Widgets are found by form name and control name; each lookup is checked for null before it
    // is used.
    auto* email = widget<QLabel>("frmFitting", "lblEmail");
    auto* home = widget<QLabel>("frmFitting", "lblHome");
    auto* read = widget<QPushButton>("frmFitting", "cmdRead");
    ASSERT_NE(email, nullptr);
    ASSERT_NE(home, nullptr);
    ASSERT_NE(read, nullptr);

    // The two links must share one font. That font must be underlined and no larger than the
    // form's fitted font.
    EXPECT_EQ(email->font(), home->font());
    EXPECT_TRUE(email->font().underline());
    EXPECT_LE(email->font().pointSizeF(), formPoints());
    // The whole address shows (at the fractional width it is drawn at), and the
    // link keeps the layout's distance from the button.
    EXPECT_GE(
        email->width(),
        static_cast<int>(std::ceil(QFontMetricsF(email->font()).horizontalAdvance(email->text()))));
    // The right edge of the grown address, in pixels. The button was laid out at 2070 twips, which
    // is 138 pixels, and must still start at least pixels(150), which is 10 pixels, past this
    // edge.
    const int emailEnd = email->x() + email->width();
    EXPECT_LE(emailEnd + pixels(150), read->x())
        << "the link ends at " << emailEnd << ", the button starts at " << read->x();
}

// The box sits at 40 pixels and is 10 wide; the spinner sits at 50 pixels and is 13 wide. Both lie
// over the long run of spaces in "Every:   minute(s)".
TEST_F(CaptionFitting, ControlsOverAGapInACaptionMoveIntoItAndTheBoxWidensToItsText) {
    // A box for two digits, too narrow for them, and its spinner, laid over
    // the spaces of the option's caption.
    ASSERT_NE(show(formWith({{.name = "txtMinutes",
                              .kind = ControlKind::TextBox,
                              .container = "",
                              .caption = "15",
                              .left = 600,
                              .top = 120,
                              .width = 150,
                              .height = 255,
                              .maxLength = 2},
                             {.name = "vscMinutes",
                              .kind = ControlKind::VScrollBar,
                              .container = "",
                              .caption = "",
                              .left = 750,
                              .top = 120,
                              .width = 195,
                              .height = 255},
                             {.name = "optEvery",
                              .kind = ControlKind::OptionButton,
                              .container = "",
                              .caption = "Every:                        minute(s)",
                              .left = 120,
                              .top = 150,
                              .width = 3600,
                              .height = 225}})),
              nullptr);
    auto* option = widget<OptionWidget>("frmFitting", "optEvery");
    auto* box = widget<QLineEdit>("frmFitting", "txtMinutes");
    auto* spinner = widget<QWidget>("frmFitting", "vscMinutes");
    ASSERT_NE(option, nullptr);
    ASSERT_NE(box, nullptr);
    ASSERT_NE(spinner, nullptr);

    // Uses the option's own font, as fitted, so the measured words line up with the pixels the
    // option draws.
    const QFontMetrics metrics(option->font());
    // The x position, in form coordinates, where "Every:" ends: the option's left edge, plus the
    // indicator room, plus the word's width.
    const int everyRight =
        option->x() + option->textLeft() + metrics.horizontalAdvance(QStringLiteral("Every:"));
    const auto [before, gap] = OptionWidget::splitAtGap(option->text());
    // The x position where the text after the gap begins, measured as the end of "Every:" plus the
    // width of the second part that splitAtGap returns.
    const int minuteLeft = everyRight + metrics.horizontalAdvance(gap);
    EXPECT_GE(box->x(), everyRight) << "the box covers \"Every:\"";
    EXPECT_LE(spinner->geometry().right(), minuteLeft) << "the spinner covers \"minute(s)\"";
    // The box must end before the spinner starts, so moving them into the gap does not make them
    // overlap.
    EXPECT_LT(box->geometry().right(), spinner->x());
    // The box must be widened to hold "00" plus 8 pixels, since its laid-out width of 10 pixels
    // cannot show two digits.
    EXPECT_GE(box->width(), QFontMetrics(box->font()).horizontalAdvance(QStringLiteral("00")) + 8)
        << "the box cannot show two digits";
}

}  // namespace
}  // namespace wisplet::qt_tests
