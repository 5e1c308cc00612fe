#include "platform/qt/option_button_view.h"

#include <QPointer>
#include <QSignalBlocker>

#include "platform/form.h"

namespace platform::qt {

OptionButtonView::OptionButtonView(OptionButton& option, QWidget* parent, QObject* context)
    : option_(option), widget_(new OptionWidget(QString::fromStdString(option.caption()), parent)) {
    widget_->setChecked(option.value());
    widget_->setEnabled(option.enabled());
    QObject::connect(widget_, &QRadioButton::clicked, context, [this, context] {
        // The widget has toggled itself; the core's answer is what shows,
        // unless the click ended the form and this view with it.
        const QPointer<QObject> alive(context);
        option_.userClick();
        if (alive) {
            show(Aspect::Value);
        }
    });
    widget_->onArrow = [this](int step) { option_.form().userArrowKey(option_, step); };
    showTabStop();
}

void OptionButtonView::showTabStop() {
    // The group is one Tab stop, its checked option; the others still take
    // the focus from a click.
    widget_->setFocusPolicy(option_.form().focusStop(&option_) == &option_ ? Qt::StrongFocus
                                                                           : Qt::ClickFocus);
}

void OptionButtonView::show(Aspect aspect) {
    switch (aspect) {
        case Aspect::Value: {
            const QSignalBlocker blocker(widget_);
            widget_->setChecked(option_.value());
            showTabStop();
            break;
        }
        case Aspect::Enabled:
            widget_->setEnabled(option_.enabled());
            break;
        default:
            break;
    }
}

}  // namespace platform::qt
