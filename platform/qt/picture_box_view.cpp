/*
 * Sets the named picture once, at the widget's device pixel ratio, top-left aligned, with a box
 * border if asked; nothing updates later.
 */
#include "platform/qt/picture_box_view.h"

#include "platform/qt/program_icon.h"

namespace platform::qt {

PictureBoxView::PictureBoxView(PictureBox& box, QWidget* parent) : widget_(new QLabel(parent)) {
    widget_->setPixmap(pictureResource(box.picture(), widget_->devicePixelRatioF()));
    widget_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    widget_->setFrameShape(box.border() ? QFrame::Box : QFrame::NoFrame);
}

}  // namespace platform::qt
