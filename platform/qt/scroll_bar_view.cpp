/*
 * Binds a core VScrollBar to a SpinnerWidget. Arrow clicks reach the bar as user steps. The bar's
 * value and enabled state are copied onto the widget when show is called.
 */
#include "platform/qt/scroll_bar_view.h"

namespace platform::qt {

ScrollBarView::ScrollBarView(VScrollBar& bar, QWidget* parent, QObject* context)
    : bar_(bar), widget_(new SpinnerWidget(parent)) {
    widget_->setEnabled(bar.enabled());
    // Tying the lambdas to context ends these connections when context is destroyed.
    QObject::connect(widget_, &SpinnerWidget::upperArrowClicked, context,
                     [this] { bar_.userArrow(VScrollBar::Arrow::Top); });
    QObject::connect(widget_, &SpinnerWidget::lowerArrowClicked, context,
                     [this] { bar_.userArrow(VScrollBar::Arrow::Bottom); });
    showValue();
}

void ScrollBarView::showValue() {
    // Nothing on the arrows shows the value; assistive tools read it here.
    widget_->setAccessibleDescription(QString::number(bar_.value()));
}

void ScrollBarView::show(Aspect aspect) {
    switch (aspect) {
        case Aspect::Value:
            showValue();
            break;
        case Aspect::Enabled:
            widget_->setEnabled(bar_.enabled());
            break;
        // Other aspects have nothing to show on a spinner.
        default:
            break;
    }
}

}  // namespace platform::qt
