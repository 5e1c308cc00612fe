/*
 * A radio button that leaves choosing to the core: auto-exclusion is off, a bare arrow key goes to
 * onArrow, and a click anywhere in its rectangle counts. It paints its own indicator and
 * word-wrapped caption where the style places them, so that the focus frame can go round the
 * caption's words alone, or round the words before a gap.
 */
#include "platform/qt/option_widget.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace platform::qt {

OptionWidget::OptionWidget(const QString& text, QWidget* parent) : QRadioButton(text, parent) {
    setAutoExclusive(false);
}

void OptionWidget::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const int step = key == Qt::Key_Down || key == Qt::Key_Right ? 1
                     : key == Qt::Key_Up || key == Qt::Key_Left  ? -1
                                                                 : 0;
    // With a modifier, or with no callback, Qt's own handling runs.
    if (step != 0 && event->modifiers() == Qt::NoModifier && onArrow) {
        onArrow(step);
        return;
    }
    QRadioButton::keyPressEvent(event);
}

namespace {

// A run of this many spaces in a caption is a gap.
constexpr int GapSpaces = 3;

}  // namespace

// Finds the first run of three spaces and extends it over every following space: "Every:   ...
// minute(s)" gives "Every:" and its three spaces.
std::pair<QString, QString> OptionWidget::splitAtGap(const QString& caption) {
    const auto start = caption.indexOf(QString(GapSpaces, QLatin1Char(' ')));
    if (start < 0) {
        return {};
    }
    auto end = start;
    while (end < caption.size() && caption.at(end) == QLatin1Char(' ')) {
        ++end;
    }
    return {caption.left(start), caption.mid(start, end - start)};
}

int OptionWidget::textLeft() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this).left();
}

void OptionWidget::paintEvent(QPaintEvent* /*event*/) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    QStyleOptionButton indicator = option;
    indicator.rect = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
    painter.drawPrimitive(QStyle::PE_IndicatorRadioButton, indicator);
    const QRect textRect = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    QRect drawn;
    // drawn receives the rectangle the caption actually took.
    painter.drawText(textRect, TextFlags, text(), &drawn);
    if (hasFocus()) {
        // The frame goes round the caption's own words: round those before a
        // gap, which the controls laid over the gap would otherwise share.
        if (const QString before = splitAtGap(text()).first; !before.isEmpty()) {
            drawn = painter.boundingRect(textRect, TextFlags, before);
        }
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // Widened a pixel on each side, kept within the widget.
        focus.rect = drawn.adjusted(-1, 0, 1, 0).intersected(rect());
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

bool OptionWidget::hitButton(const QPoint& pos) const {
    return rect().contains(pos);
}

}  // namespace platform::qt
