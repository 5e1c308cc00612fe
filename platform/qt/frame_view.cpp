/*
 * Gives the frame's widget its caption and enabled state; later, only a change of Enabled is
 * shown, and every other aspect is ignored.
 */
#include "platform/qt/frame_view.h"

namespace platform::qt {

FrameView::FrameView(Frame& frame, QWidget* parent)
    : frame_(frame), widget_(new FrameWidget(QString::fromStdString(frame.caption()), parent)) {
    widget_->setEnabled(frame.enabled());
}

void FrameView::show(Aspect aspect) {
    if (aspect == Aspect::Enabled) {
        widget_->setEnabled(frame_.enabled());
    }
}

}  // namespace platform::qt
