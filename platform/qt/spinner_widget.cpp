/*
 * Builds the two-arrow spinner from two auto-repeating tool buttons that never take focus. Their
 * clicks are passed on as the widget's own signals, and resizeEvent splits the widget's height
 * between them.
 */
#include "platform/qt/spinner_widget.h"

namespace platform::qt {

namespace {

QToolButton* arrowButton(Qt::ArrowType arrow, const QString& name, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setArrowType(arrow);
    // Holding an arrow keeps emitting clicked, so each repeat is one more step.
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(false);
    return button;
}

}  // namespace

SpinnerWidget::SpinnerWidget(QWidget* parent)
    : QWidget(parent),
      upper_(arrowButton(Qt::UpArrow, QStringLiteral("upperArrow"), this)),
      lower_(arrowButton(Qt::DownArrow, QStringLiteral("lowerArrow"), this)) {
    setFocusPolicy(Qt::NoFocus);
    connect(upper_, &QToolButton::clicked, this, &SpinnerWidget::upperArrowClicked);
    connect(lower_, &QToolButton::clicked, this, &SpinnerWidget::lowerArrowClicked);
}

void SpinnerWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // An odd height gives the spare pixel to the lower arrow, e.g. 21 splits into 10 and 11.
    const int upperHeight = height() / 2;
    upper_->setGeometry(0, 0, width(), upperHeight);
    lower_->setGeometry(0, upperHeight, width(), height() - upperHeight);
}

}  // namespace platform::qt
