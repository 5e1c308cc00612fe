#include "platform/qt/frame_widget.h"

#include <qdrawutil.h>
#include <QPainter>
#include <QStyle>
#include <algorithm>

namespace platform::qt {

namespace {

// The caption's distance from the frame's left edge, and the line left clear
// on each side of it.
constexpr int CaptionLeft = 7;
constexpr int CaptionClearance = 1;
// The layouts place frames for their dialog font, 13 pixels high, whose frame
// line runs 5 pixels below a frame's top; a smaller font keeps that line.
constexpr int LayoutFontHeight = 13;
constexpr int TextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextShowMnemonic;

}  // namespace

FrameWidget::FrameWidget(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

int FrameWidget::lineTop() const {
    return std::max(fontMetrics().height(), LayoutFontHeight) / 2 - 1;
}

QRect FrameWidget::captionRect() const {
    if (title().isEmpty()) {
        return {};
    }
    const QRect text =
        fontMetrics().boundingRect(QRect(0, 0, width(), height()), TextFlags, title());
    // Its middle on the line.
    const int height = fontMetrics().height();
    return {CaptionLeft, std::max(0, lineTop() + 1 - height / 2), text.width(), height};
}

void FrameWidget::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QRect caption = captionRect();
    // An etched line, as the layouts' frames have; the style's own group box
    // frame would start below a title.
    painter.save();
    if (!caption.isEmpty()) {
        painter.setClipRegion(QRegion(rect()).subtracted(
            caption.adjusted(-CaptionClearance, 0, CaptionClearance, 0)));
    }
    qDrawShadeRect(&painter, rect().adjusted(0, lineTop(), 0, 0), palette(), true, 1, 0);
    painter.restore();
    if (!caption.isEmpty()) {
        style()->drawItemText(&painter, caption, TextFlags, palette(), isEnabled(), title(),
                              QPalette::WindowText);
    }
}

}  // namespace platform::qt
