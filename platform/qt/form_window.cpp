/*
 * Builds a form's window as a margin-free vertical layout: the menu bar, drawn by Qt and hidden at
 * first, above the client area. The layout's fixed-size constraint makes the window follow the
 * client area's fixed size. Qt's events become the callbacks: a minimize, a close request (always
 * refused here), a bare Enter or Esc, and mouse moves over the client area, seen through the
 * window's own event filter. The same filter, once installed on a menu, turns Esc there into a
 * queued Esc sent to the menu bar.
 */
#include "platform/qt/form_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace platform::qt {

namespace {

// The mouse-move message's key and button bits.
constexpr unsigned MK_LBUTTON = 0x01;
constexpr unsigned MK_RBUTTON = 0x02;
constexpr unsigned MK_SHIFT = 0x04;
constexpr unsigned MK_CONTROL = 0x08;
constexpr unsigned MK_MBUTTON = 0x10;

// Left button with Shift held gives 0x01 | 0x04 = 0x05; Alt and any other button are not reported.
unsigned mouseKeyBits(const QMouseEvent& event) {
    unsigned bits = 0;
    bits |= event.buttons().testFlag(Qt::LeftButton) ? MK_LBUTTON : 0;
    bits |= event.buttons().testFlag(Qt::RightButton) ? MK_RBUTTON : 0;
    bits |= event.buttons().testFlag(Qt::MiddleButton) ? MK_MBUTTON : 0;
    bits |= event.modifiers().testFlag(Qt::ShiftModifier) ? MK_SHIFT : 0;
    bits |= event.modifiers().testFlag(Qt::ControlModifier) ? MK_CONTROL : 0;
    return bits;
}

}  // namespace

FormWindow::FormWindow() : menuBar_(new QMenuBar(this)), client_(new QWidget(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar_);
    layout->addWidget(client_);
    // The window takes the size of the bar plus the client area, so setClientSize alone sizes it,
    // and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    menuBar_->setNativeMenuBar(false);
    menuBar_->hide();
    client_->setObjectName(QStringLiteral("clientArea"));
    // Moves are reported with no button held too, not only during drags.
    client_->setMouseTracking(true);
    client_->installEventFilter(this);
}

void FormWindow::setClientSize(QSize size) {
    client_->setFixedSize(size);
}

void FormWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized() && onMinimize) {
        onMinimize();
    }
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The form decides whether it unloads; the window never closes by itself.
    event->ignore();
    if (onClose) {
        onClose();
    }
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Keypad Enter carries the keypad modifier and Shift is let through; with Ctrl or Alt these
    // keys go on to Qt.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) &&
        (event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) == Qt::NoModifier) {
        if (onDialogKey) {
            onDialogKey(key == Qt::Key_Escape ? 27 : 13);
        }
        // Consumed even when no callback is set.
        return;
    }
    QWidget::keyPressEvent(event);
}

void FormWindow::leaveMenuBarOnEscape(QMenu* menu) {
    menu->installEventFilter(this);
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == client_ && event->type() == QEvent::MouseMove && onMouseMove) {
        auto& move = static_cast<QMouseEvent&>(*event);
        onMouseMove(mouseKeyBits(move), move.position().toPoint());
    }
    if (event->type() == QEvent::KeyPress && qobject_cast<QMenu*>(watched) != nullptr &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel)) {
        // Esc closes the menu and leaves the bar too, so the next Esc reaches
        // the window; Qt would keep the bar's keyboard mode.
        QMetaObject::invokeMethod(
            this,
            [this] {
                QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QCoreApplication::sendEvent(menuBar_, &escape);
            },
            Qt::QueuedConnection);
    }
    // Never swallowed: the watched widget still handles the event itself.
    return QWidget::eventFilter(watched, event);
}

}  // namespace platform::qt
