/*
 * Shows a core CommandButton as a QPushButton: its clicks go to the button's userClick, and show()
 * refreshes only the enabled state.
 */
#include "platform/qt/command_button_view.h"

namespace platform::qt {

CommandButtonView::CommandButtonView(CommandButton& button, QWidget* parent, QObject* context)
    : button_(button), widget_(new QPushButton(QString::fromStdString(button.caption()), parent)) {
    widget_->setAutoDefault(false);
    widget_->setDefault(false);
    widget_->setEnabled(button.enabled());
    // Because the connection is tied to context, it is dropped when context is destroyed.
    QObject::connect(widget_, &QPushButton::clicked, context, [this] { button_.userClick(); });
}

void CommandButtonView::show(Aspect aspect) {
    if (aspect == Aspect::Enabled) {
        widget_->setEnabled(button_.enabled());
    }
}

}  // namespace platform::qt
