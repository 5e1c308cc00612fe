// A form of the forms runtime, built from its layout data. The program's forms
// derive from it and override the Form_* events. All of the runtime's rules for
// windows live here: window state raising resize, show and modal show, unload
// raising query-unload then unload, dialog keys, and the mouse-move event that
// a tray callback arrives as.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/command_button.h"
#include "platform/form_view.h"
#include "platform/frame.h"
#include "platform/label.h"
#include "platform/layout.h"
#include "platform/menu_item.h"
#include "platform/option_button.h"
#include "platform/picture_box.h"
#include "platform/text_box.h"
#include "platform/timer.h"
#include "platform/vscroll_bar.h"

namespace platform {

enum class WindowState : std::int16_t { Normal = 0, Minimized = 1 };

enum class ShowStyle { Modeless = 0, Modal = 1 };

// Why a form unloads, as query-unload receives it.
enum UnloadMode : std::int16_t {
    vbFormControlMenu = 0,  // the close box or the system menu's Close
    vbFormCode = 1,         // the program unloaded it
    vbAppWindows = 2,       // the desktop session is ending
    vbAppTaskManager = 3,   // another program asked it to end
};

enum ScaleModeValue : std::int16_t { vbTwips = 1, vbPixels = 3 };

constexpr std::uint32_t WM_MOUSEMOVE = 0x200;

class Form : public std::enable_shared_from_this<Form> {
  public:
    explicit Form(const FormLayout& layout);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    [[nodiscard]] const FormLayout& layout() const { return layout_; }
    [[nodiscard]] const std::string& name() const { return layout_.name; }
    [[nodiscard]] const std::string& caption() const { return layout_.caption; }

    // Lifecycle. Load creates the window and raises Form_Load; Show loads if
    // needed. A modal show blocks the owner's input until this form unloads; it
    // returns at once, and the owner is released by the unload.
    void Load();
    void Show(ShowStyle style = ShowStyle::Modeless, Form* owner = nullptr);
    void Hide();
    [[nodiscard]] bool loaded() const { return loaded_; }
    [[nodiscard]] bool visible() const { return visible_; }

    // Position and size, in twips; the size is the outer size of the window.
    void Move(int left, int top);
    [[nodiscard]] int left() const { return left_; }
    [[nodiscard]] int top() const { return top_; }
    [[nodiscard]] int width() const;
    [[nodiscard]] int height() const;

    [[nodiscard]] WindowState windowState() const { return windowState_; }
    void setWindowState(WindowState state);

    [[nodiscard]] std::int16_t scaleMode() const { return scaleMode_; }
    void setScaleMode(std::int16_t mode) { scaleMode_ = mode; }

    [[nodiscard]] std::int32_t hWnd() const;
    [[nodiscard]] std::int32_t iconHandle() const;

    void PopupMenu(MenuItem& menu, MenuItem* defaultItem);

    // Controls and menus by name; a missing name is a programming error.
    template <typename T>
    T& control(std::string_view name) const {
        return dynamic_cast<T&>(findControl(name));
    }
    MenuItem& menu(std::string_view name) const { return control<MenuItem>(name); }
    [[nodiscard]] const std::vector<std::unique_ptr<Control>>& controls() const {
        return controls_;
    }
    [[nodiscard]] std::vector<MenuItem*> menuBar() const;
    [[nodiscard]] std::vector<OptionButton*> optionGroup(const Control* container) const;
    [[nodiscard]] Control* activeControl() const { return activeControl_; }
    [[nodiscard]] Form* modalChild() const { return modalChild_; }
    [[nodiscard]] Form* owner() const { return owner_; }
    [[nodiscard]] FormView* view() const { return view_.get(); }

    // Events.
    virtual void Form_Load() {}
    virtual void Form_Resize() {}
    virtual void Form_QueryUnload(std::int16_t& Cancel, std::int16_t UnloadMode) {
        (void)Cancel;
        (void)UnloadMode;
    }
    virtual void Form_Unload(std::int16_t& Cancel) { (void)Cancel; }
    virtual void Form_MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y) {
        (void)Button;
        (void)Shift;
        (void)X;
        (void)Y;
    }

    // Reported by bindings.
    // The tray icon's callback message, sent to the form's window: raised as
    // a mouse move carrying the mouse message where x would be.
    void trayCallback(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam);
    // A real pointer moving over the form, in pixels. Not raised: the only
    // mouse-move handler decodes the tray's callbacks, and at some scale any
    // position reads as a click.
    void userPointerMove(int xPixels, int yPixels);
    void userMinimize();
    void userClose();
    // Enter or Esc anywhere in the form: Enter (13) clicks the focused command
    // button, else the default one; Esc (27) clicks the cancel button.
    // `focused` is the control that has the keyboard focus, as the binding
    // knows it. Returns whether a button took the key.
    bool userDialogKey(int keyAscii, Control* focused = nullptr);
    // Tab and Shift+Tab: the focus moves to the next stop in Tab order. An
    // option group is one stop, its checked option.
    void userTab(Control* focused, bool forward);
    // An arrow key on an option button moves the choice within its group as
    // a click would (step +1 down or right, -1 up or left). Returns whether
    // the key was taken.
    bool userArrowKey(Control& focused, int step);
    // The user put the focus on a control (a click, or the binding's own
    // focus handling): the runtime's active control follows.
    void userFocus(Control& control);
    // The desktop session ends or the process is asked to stop.
    void systemUnload(std::int16_t unloadMode);
    // The program stops with this form still loaded: its window goes, no
    // event is raised.
    void closeWindow();

    // Used by controls.
    [[nodiscard]] bool acceptsUserInput() const;
    void dispatch(const std::function<void()>& reaction);
    void controlChanged(Control& control, Aspect aspect);
    void setActiveControl(Control* control);

    // The stops of the Tab order, an option group counting once; bindings
    // whose toolkit keeps its own focus chain follow it.
    [[nodiscard]] std::vector<Control*> tabStops() const;
    // Where the focus goes for a control: an option stands for its group's
    // checked option.
    [[nodiscard]] Control* focusStop(Control* control) const;

  private:
    friend void Unload(Form& form, std::int16_t unloadMode);

    [[nodiscard]] Control& findControl(std::string_view name) const;
    void formChanged(Aspect aspect);
    void centreOnOwner();
    // Labels, frames, pictures and timers take no focus.
    [[nodiscard]] Control* firstInTabOrder() const;

    const FormLayout& layout_;
    std::vector<std::unique_ptr<Control>> controls_;
    std::unique_ptr<FormView> view_;
    bool loaded_ = false;
    bool visible_ = false;
    bool shownOnce_ = false;
    int left_ = 0;
    int top_ = 0;
    WindowState windowState_ = WindowState::Normal;
    std::int16_t scaleMode_ = vbTwips;
    Control* activeControl_ = nullptr;
    Form* owner_ = nullptr;
    Form* modalChild_ = nullptr;
};

// Unloads a form: raises Form_QueryUnload, then Form_Unload, then closes its
// window. Either event may cancel by setting Cancel.
void Unload(Form& form, std::int16_t unloadMode = vbFormCode);

}  // namespace platform
