/*
 * Drives one form's Qt window from the core's state. The constructor sets the window flags, client
 * size and timers, and wires the window's minimize, close, dialog-key, focus and mouse callbacks
 * to the Form's user* methods. The other controls' widgets, the menu bar, caption fitting,
 * geometry and tab order wait for ensureBuilt on the first showing. viewOf_ maps each control to
 * its view (views_ owns them) and actionOf_ maps menu items to QActions, so formChanged and
 * controlChanged update only what changed. Showing goes through showWindowState, often queued to
 * the next turn of the event loop.
 */
#include "platform/qt/qt_form_view.h"

#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/form.h"
#include "platform/qt/accessibility.h"
#include "platform/qt/caption_fitting.h"
#include "platform/qt/command_button_view.h"
#include "platform/qt/frame_view.h"
#include "platform/qt/label_view.h"
#include "platform/qt/menu_actions.h"
#include "platform/qt/option_button_view.h"
#include "platform/qt/picture_box_view.h"
#include "platform/qt/program_icon.h"
#include "platform/qt/qt_binding.h"
#include "platform/qt/scroll_bar_view.h"
#include "platform/qt/text_box_view.h"
#include "platform/qt/timer_view.h"
#include "platform/qt/title_bar_hints.h"
#include "platform/qt/twips_to_pixels.h"

namespace platform::qt {

QtFormView::QtFormView(QtBinding& binding, Form& form, std::int32_t window, std::int32_t icon)
    : binding_(binding),
      form_(form),
      windowHandle_(window),
      iconHandle_(icon),
      window_(new FormWindow) {
    const FormLayout& layout = form.layout();
    window_->setObjectName(QString::fromStdString(form.name()));
    window_->setWindowTitle(QString::fromStdString(form.caption()));
    window_->setWindowIcon(programIcon());
    // Closing a form's window must not end the application; quitting is left to the core through
    // the binding's quit().
    window_->setAttribute(Qt::WA_QuitOnClose, false);
    // Because CustomizeWindowHint is set, only the hints added here appear. A layout with
    // controlBox false gets Dialog | CustomizeWindowHint | WindowTitleHint: a title and no buttons
    // at all.
    Qt::WindowFlags flags = (layout.controlBox ? Qt::Window : Qt::Dialog) |
                            Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (layout.controlBox) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        flags |= layout.minButton ? Qt::WindowMinimizeButtonHint : Qt::WindowFlags();
        flags |= layout.maxButton ? Qt::WindowMaximizeButtonHint : Qt::WindowFlags();
    }
    window_->setWindowFlags(flags);
    // The size is converted from twips to pixels: a client 4800 twips wide at 15 twips per pixel
    // is 320 pixels wide.
    window_->setClientSize(QSize(pixels(layout.clientWidth), pixelsY(layout.clientHeight)));
    // Timers run from the start; the widgets wait for the first showing (see
    // ensureBuilt).
    buildControls(ControlKind::Timer);

    // A QPointer guards each callback, because a user* call into the core can destroy this view
    // while the window lives on until deleteLater. That is why onMinimize checks the guard again
    // before showWindowState.
    const QPointer<QtFormView> guard(this);
    window_->onMinimize = [guard] {
        if (guard) {
            guard->form_.userMinimize();
        }
        if (guard) {
            guard->showWindowState();  // refused: the window comes back
        }
    };
    window_->onClose = [guard] {
        if (guard) {
            guard->form_.userClose();
        }
    };
    window_->onDialogKey = [guard](int key) {
        if (guard) {
            guard->form_.userDialogKey(key, guard->focusedControl());
        }
    };
    // The runtime's active control follows the focus the user moves.
    QObject::connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // Only focus that moves into this form's own window is reported; a focus change in another
        // form's window belongs to that form's view.
        if (now != nullptr && now->window() == window_.data()) {
            if (Control* control = focusedControl()) {
                form_.userFocus(*control);
            }
        }
    });
    window_->onMouseMove = [guard](unsigned /*buttons*/, QPoint position) {
        if (guard) {
            guard->form_.userPointerMove(position.x(), position.y());
        }
    };
}

QtFormView::~QtFormView() {
    // The open popup is closed first; WA_DeleteOnClose then deletes it.
    if (popup_) {
        popup_->close();
    }
    if (window_) {
        // The core may end a form inside one of its widgets' own signals: the
        // widgets go once that has returned.
        window_->blockSignals(true);
        for (QObject* child : window_->findChildren<QObject*>()) {
            child->blockSignals(true);
        }
        // Hidden at once but deleted only by deleteLater, once control returns to the event loop,
        // and with signals blocked so nothing reaches the destroyed view.
        window_->hide();
        window_->deleteLater();
    }
}

// Horizontal twips use the X ratio and vertical twips the Y ratio; the binding asks the screen
// afresh on each call.
int QtFormView::pixels(int twips) const {
    return toPixels(twips, binding_.screen().twipsPerPixelX);
}

int QtFormView::pixelsY(int twips) const {
    return toPixels(twips, binding_.screen().twipsPerPixelY);
}

// The main form spends most of its life hidden in the tray: building its
// widgets and fitting their captions to the fonts would load the font machinery
// at start-up for nothing. Each widget reads the core's state as it is built.
void QtFormView::ensureBuilt() {
    if (built_) {
        return;
    }
    // Set before building, so the build runs once however often showWindowState calls ensureBuilt.
    built_ = true;
    // nullopt builds every kind not yet in viewOf_; the timers the constructor built are skipped.
    buildControls(std::nullopt);
    buildMenuBar();
    // The fonts are fitted before placeControls sets the geometry, and placeOverCaptionGaps runs
    // after it, on the placed widgets. Stacking and tab order come last, once every widget exists.
    const CaptionFitting fitting(form_, binding_.screen(),
                                 [this](const Control& control) { return builtWidgetOf(control); });
    fitting.fitFonts(*window_);
    placeControls();
    fitting.placeOverCaptionGaps();
    applyStackingAndTabOrder();
    nameAccessibleControls(form_,
                           [this](const Control& control) { return builtWidgetOf(control); });
}

void QtFormView::buildControls(std::optional<ControlKind> only) {
    QObject* context = this;
    for (const auto& owned : form_.controls()) {
        Control& control = *owned;
        // Controls that already have a view are skipped, so a second call adds only the missing
        // ones; with only set, the other kinds wait.
        if (viewOf_.contains(&control) || (only && control.kind() != *only)) {
            continue;
        }
        // A control goes into its container's widget only when the container is already built; a
        // container built after its contents leaves them in the client area.
        QWidget* parent = window_->clientArea();
        if (control.container() != nullptr) {
            if (auto found = viewOf_.find(control.container()); found != viewOf_.end()) {
                parent = found->second->widget();
            }
        }
        std::unique_ptr<ControlView> view;
        switch (control.kind()) {
            case ControlKind::CommandButton:
                view = std::make_unique<CommandButtonView>(dynamic_cast<CommandButton&>(control),
                                                           parent, context);
                break;
            case ControlKind::TextBox:
                view =
                    std::make_unique<TextBoxView>(dynamic_cast<TextBox&>(control), parent, context);
                break;
            case ControlKind::VScrollBar:
                view = std::make_unique<ScrollBarView>(dynamic_cast<VScrollBar&>(control), parent,
                                                       context);
                break;
            case ControlKind::OptionButton:
                view = std::make_unique<OptionButtonView>(dynamic_cast<OptionButton&>(control),
                                                          parent, context);
                break;
            case ControlKind::Frame:
                view = std::make_unique<FrameView>(dynamic_cast<Frame&>(control), parent);
                break;
            case ControlKind::Label:
                view = std::make_unique<LabelView>(dynamic_cast<Label&>(control), parent, context);
                break;
            case ControlKind::PictureBox:
                view = std::make_unique<PictureBoxView>(dynamic_cast<PictureBox&>(control), parent);
                break;
            case ControlKind::Timer:
                // A timer gets no parent widget, only the context object.
                view = std::make_unique<TimerView>(dynamic_cast<Timer&>(control), context);
                break;
            // Menu items get no view here; buildMenuBar makes their actions.
            case ControlKind::Menu:
                continue;
        }
        // A view without a widget, such as a timer's, gets no object name but is still recorded in
        // both containers.
        if (QWidget* widget = view->widget()) {
            widget->setObjectName(QString::fromStdString(control.name()));
        }
        // viewOf_ keeps a raw pointer while views_ owns the view; both are filled together, so
        // every mapped view stays alive for this object's lifetime.
        viewOf_[&control] = view.get();
        views_.push_back(std::move(view));
    }
}

void QtFormView::buildMenuBar() {
    for (MenuItem* top : form_.menuBar()) {
        QMenu* menu = window_->menuBar()->addMenu(QString::fromStdString(top->caption()));
        menu->setObjectName(QString::fromStdString(top->name()));
        window_->leaveMenuBarOnEscape(menu);
        menu->menuAction()->setEnabled(top->enabled());
        // The top menu's own action is recorded too, so controlChanged can grey out a whole menu.
        actionOf_[top] = menu->menuAction();
        for (const MenuAction& added : addMenuActions(*menu, *top)) {
            actionOf_[added.item] = added.action;
            // Separators are recorded in actionOf_ but get no triggered handler.
            if (!added.item->isSeparator()) {
                MenuItem* item = added.item;
                QObject::connect(added.action, &QAction::triggered, this,
                                 [item] { item->userPick(); });
            }
        }
    }
    // A form with no menus shows no menu bar.
    window_->menuBar()->setVisible(!form_.menuBar().empty());
}

void QtFormView::placeControls() {
    for (const auto& owned : form_.controls()) {
        const ControlSpec& spec = owned->spec();
        auto found = viewOf_.find(owned.get());
        // Controls with no view (menus) or no widget (timers) have nothing to place.
        if (found == viewOf_.end() || found->second->widget() == nullptr) {
            continue;
        }
        found->second->widget()->setGeometry(pixels(spec.left), pixelsY(spec.top),
                                             pixels(spec.width), pixelsY(spec.height));
        // A label is refitted to its caption after its layout geometry is set.
        if (auto* label = dynamic_cast<LabelView*>(found->second)) {
            label->fitToCaption();
        }
    }
}

void QtFormView::applyStackingAndTabOrder() {
    // An earlier control stacks above a later one: raise them last to first.
    // Reverse iterators, not views::reverse, which Clang 14 cannot compile
    // against GCC 12's library (the sanitizer build uses Clang).
    const auto& controls = form_.controls();
    for (auto owned = controls.rbegin(); owned != controls.rend(); ++owned) {
        if (auto found = viewOf_.find(owned->get());
            found != viewOf_.end() && found->second->widget() != nullptr) {
            found->second->widget()->raise();
        }
    }
    // Only focusable widgets with a tabIndex of at least 0 join the Tab order. The stable sort
    // keeps equal indices in the order of controls(). For example, indices 2, 0 and 1 are chained
    // 0 → 1 → 2, and the widget with index 0 becomes firstInTabOrder_.
    std::vector<std::pair<int, QWidget*>> order;
    for (const auto& owned : controls) {
        auto found = viewOf_.find(owned.get());
        if (found != viewOf_.end() && found->second->widget() != nullptr &&
            found->second->widget()->focusPolicy() != Qt::NoFocus && owned->spec().tabIndex >= 0) {
            order.emplace_back(owned->spec().tabIndex, found->second->widget());
        }
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // showWindowState uses this to give the focus on the first showing when the core names no
    // active control.
    firstInTabOrder_ = order.empty() ? nullptr : order.front().second;
    for (std::size_t i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order[i - 1].second, order[i].second);
    }
}

QWidget* QtFormView::builtWidgetOf(const Control& control) const {
    auto found = viewOf_.find(&control);
    return found != viewOf_.end() ? found->second->widget() : nullptr;
}

FrameExtent QtFormView::frameExtent() const {
    if (!built_) {
        // No menu bar yet, and the window manager adds its frame on showing.
        return {};
    }
    const QSize client = window_->clientArea()->size();
    // Before the first showing, the outer size comes from sizeHint. Once the window is shown, it
    // comes from frameGeometry, which includes the window manager's frame.
    const QSize outer = window_->isVisible() || shownBefore_ ? window_->frameGeometry().size()
                                                             : window_->sizeHint();
    const auto twipsPerPixelX = binding_.screen().twipsPerPixelX;
    const auto twipsPerPixelY = binding_.screen().twipsPerPixelY;
    // The difference is converted to twips: an outer 340×260 around a 320×200 client at 15 twips
    // per pixel gives 300 × 900.
    return FrameExtent{
        static_cast<int>(std::lround((outer.width() - client.width()) * twipsPerPixelX)),
        static_cast<int>(std::lround((outer.height() - client.height()) * twipsPerPixelY))};
}

void QtFormView::formChanged(Aspect aspect) {
    switch (aspect) {
        case Aspect::Visible:
        case Aspect::WindowState:
            // Visible and WindowState both lead here, and both go through showWindowState.
            if (!form_.visible()) {
                window_->hide();
            } else {
                // Shown on the next turn of the event loop: a form shown
                // minimized is hidden again by its resize event before that,
                // and never flashes on the screen.
                QMetaObject::invokeMethod(this, &QtFormView::showWindowState, Qt::QueuedConnection);
            }
            break;
        case Aspect::Position:
            // A position change moves the window at once, with twips converted to pixels.
            window_->move(pixels(form_.left()), pixelsY(form_.top()));
            break;
        case Aspect::Focus:
            showFocus();
            break;
        default:
            break;
    }
}

void QtFormView::showWindowState() {
    // By the time a queued call runs, the form may be unloaded or hidden; in that case the window
    // is hidden rather than shown.
    if (!form_.loaded() || !form_.visible()) {
        window_->hide();
        return;
    }
    ensureBuilt();
    // A minimized form is shown minimized, with no parenting, activation or focus.
    if (form_.windowState() == WindowState::Minimized) {
        setTitleBarHints(*window_, form_.layout());
        window_->showMinimized();
        return;
    }
    Form* owner = form_.owner();
    // Runs when the owner holds this form as its modal child. The window is reparented to the
    // owner's window only once, since the parentWidget check fails afterwards. Passing the current
    // flags stops setParent from resetting them.
    if (owner != nullptr && owner->modalChild() == &form_ && !window_->parentWidget()) {
        auto* ownerView = dynamic_cast<QtFormView*>(owner->view());
        if (ownerView != nullptr) {
            // Modal over its owner only: the tray and other windows still work.
            const Qt::WindowFlags flags = window_->windowFlags();
            window_->setParent(ownerView->window(), flags);
            window_->setWindowModality(Qt::WindowModal);
            window_->move(pixels(form_.left()), pixelsY(form_.top()));
        }
    }
    // Clearing only the minimized bit brings back a window minimized earlier and keeps its other
    // state bits.
    window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
    setTitleBarHints(*window_, form_.layout());
    window_->show();
    const bool first = !shownBefore_;
    shownBefore_ = true;
    // The window is activated on its first showing, or when bringToFront was called while it was
    // hidden; later showings leave activation to the window manager.
    if (activateWhenShown_ || first) {
        activateWhenShown_ = false;
        window_->raise();
        window_->activateWindow();
    }
    // The core's active control takes precedence; with none, only the first showing focuses the
    // first control in the Tab order.
    if (form_.activeControl() != nullptr) {
        showFocus();
    } else if (first && firstInTabOrder_ != nullptr) {
        // The first control in the Tab order has the focus.
        firstInTabOrder_->setFocus(Qt::TabFocusReason);
    }
}

Control* QtFormView::focusedControl() const {
    const QWidget* focus = QApplication::focusWidget();
    // A control matches when its widget is the focus widget or contains it, so focus inside a
    // composite widget still names its control.
    for (const auto& [control, view] : viewOf_) {
        const QWidget* widget = view->widget();
        if (widget != nullptr && focus != nullptr &&
            (widget == focus || widget->isAncestorOf(focus))) {
            return const_cast<Control*>(control);  // NOLINT: the form owns it, not this map
        }
    }
    return nullptr;
}

void QtFormView::showFocus() {
    if (Control* active = form_.activeControl()) {
        if (QWidget* widget = builtWidgetOf(*active)) {
            widget->setFocus(Qt::OtherFocusReason);
        }
    }
}

void QtFormView::bringToFront() {
    // A visible window is raised now; a hidden one records the request for showWindowState.
    if (window_->isVisible()) {
        window_->raise();
        window_->activateWindow();
    } else {
        activateWhenShown_ = true;
    }
}

void QtFormView::controlChanged(Control& control, Aspect aspect) {
    // A menu item updates three places: its menu bar action, any action in the open popup whose
    // object name equals the item's name, and the tray's menu.
    if (auto* item = dynamic_cast<MenuItem*>(&control)) {
        if (auto found = actionOf_.find(item); found != actionOf_.end()) {
            found->second->setEnabled(item->enabled());
        }
        if (popup_) {
            for (QAction* action : popup_->actions()) {
                if (action->objectName() == QString::fromStdString(item->name())) {
                    action->setEnabled(item->enabled());
                }
            }
        }
        binding_.shell().tray().menuItemChanged(*item);
        return;
    }
    // Any other control with a view redraws just the changed aspect.
    if (auto found = viewOf_.find(&control); found != viewOf_.end()) {
        found->second->show(aspect);
    }
}

void QtFormView::popupMenu(MenuItem& menu, MenuItem* defaultItem) {
    // Only one popup is open at a time: any open popup closes before the new one.
    if (popup_) {
        popup_->close();
    }
    // The popup has no parent; WA_DeleteOnClose frees it when it closes, and popup_, a QPointer,
    // then reads null.
    auto* popup = new QMenu;
    popup->setObjectName(QStringLiteral("popup_") + QString::fromStdString(menu.name()));
    popup->setAttribute(Qt::WA_DeleteOnClose);
    // A screen reader names the menu by its window title: the program's.
    popup->setWindowTitle(QString::fromStdString(form_.caption()));
    const QPointer<QtFormView> guard(this);
    for (const MenuAction& added : addMenuActions(*popup, menu, defaultItem)) {
        if (!added.item->isSeparator()) {
            MenuItem* item = added.item;
            // A pick is passed to the core only while this view still exists.
            QObject::connect(added.action, &QAction::triggered, this, [guard, item] {
                if (guard) {
                    item->userPickFromPopup();
                }
            });
        }
    }
    popup_ = popup;
    // The menu opens at the pointer's current position, and popup returns without waiting for a
    // choice.
    popup->popup(QCursor::pos());
}

}  // namespace platform::qt
