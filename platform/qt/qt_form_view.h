// The view of one loaded form: a FormWindow with a real widget for every
// control, placed from the layout's twips. It shows the core's state after
// each notice and reports what the user does; it decides nothing.
#pragma once

#include <QMenu>
#include <QObject>
#include <QPointer>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/form_view.h"
#include "platform/layout.h"
#include "platform/qt/control_view.h"
#include "platform/qt/form_window.h"

class QAction;

namespace platform {
class Form;
class MenuItem;
}  // namespace platform

namespace platform::qt {

class QtBinding;

class QtFormView : public QObject, public FormView {
    Q_OBJECT

  public:
    QtFormView(QtBinding& binding, Form& form, std::int32_t window, std::int32_t icon);
    ~QtFormView() override;
    QtFormView(const QtFormView&) = delete;
    QtFormView& operator=(const QtFormView&) = delete;

    [[nodiscard]] std::int32_t windowHandle() const override { return windowHandle_; }
    [[nodiscard]] std::int32_t iconHandle() const override { return iconHandle_; }
    [[nodiscard]] FrameExtent frameExtent() const override;

    void formChanged(Aspect aspect) override;
    void controlChanged(Control& control, Aspect aspect) override;
    void popupMenu(MenuItem& menu, MenuItem* defaultItem) override;

    [[nodiscard]] Form& form() const { return form_; }
    [[nodiscard]] FormWindow* window() const { return window_; }
    // The popup menu the program opened, while it is open.
    [[nodiscard]] QMenu* openPopup() const { return popup_; }
    // Raises and activates the window; a hidden one is activated when shown.
    void bringToFront();

  private:
    void ensureBuilt();
    // Views for the controls not yet built, or only for one kind of them.
    void buildControls(std::optional<ControlKind> only);
    [[nodiscard]] QWidget* builtWidgetOf(const Control& control) const;
    // The control whose widget (or a widget inside it) has the keyboard focus.
    [[nodiscard]] Control* focusedControl() const;
    void buildMenuBar();
    void placeControls();
    void applyStackingAndTabOrder();
    void showWindowState();
    void showFocus();
    [[nodiscard]] int pixels(int twips) const;
    [[nodiscard]] int pixelsY(int twips) const;

    QtBinding& binding_;
    Form& form_;
    std::int32_t windowHandle_;
    std::int32_t iconHandle_;
    QPointer<FormWindow> window_;
    std::vector<std::unique_ptr<ControlView>> views_;
    std::map<const Control*, ControlView*> viewOf_;
    std::map<const MenuItem*, QAction*> actionOf_;
    QPointer<QMenu> popup_;
    QPointer<QWidget> firstInTabOrder_;
    bool activateWhenShown_ = false;
    bool shownBefore_ = false;
    bool built_ = false;
};

}  // namespace platform::qt
