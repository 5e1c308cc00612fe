/*
 * Turns a form's layout into live controls and menus, and applies the runtime's window rules on
 * top of the view that the current binding creates. Load and Show create the view and raise the
 * Form_* events. Unload raises the query-unload and unload events, then drops the view. The user*
 * entry points first check acceptsUserInput, then hand each reaction to the binding through
 * dispatch. Every state change is reported to the view through formChanged or controlChanged,
 * which do nothing while no view exists. The Tab order, option groups and focus stops are all
 * derived from controls_ and each control's tabIndex.
 */
#include "platform/form.h"

#include <algorithm>
#include <stdexcept>

#include "platform/binding.h"

namespace platform {

namespace {

// Creates the concrete control for a spec's kind. Menus are built separately by the constructor,
// so a Menu kind here is an error and throws logic_error naming the spec.
std::unique_ptr<Control> makeControl(Form& form, const ControlSpec& spec, Control* container) {
    switch (spec.kind) {
        case ControlKind::CommandButton:
            return std::make_unique<CommandButton>(form, spec, container);
        case ControlKind::TextBox:
            return std::make_unique<TextBox>(form, spec, container);
        case ControlKind::VScrollBar:
            return std::make_unique<VScrollBar>(form, spec, container);
        case ControlKind::OptionButton:
            return std::make_unique<OptionButton>(form, spec, container);
        case ControlKind::Frame:
            return std::make_unique<Frame>(form, spec, container);
        case ControlKind::Label:
            return std::make_unique<Label>(form, spec, container);
        case ControlKind::PictureBox:
            return std::make_unique<PictureBox>(form, spec, container);
        case ControlKind::Timer:
            return std::make_unique<Timer>(form, spec, container);
        case ControlKind::Menu:
            break;
    }
    throw std::logic_error("menus are not placed as controls: " + spec.name);
}

// Difference of two lengths in twips, halved toward zero.
int halfDifference(int outer, int inner) {
    return (outer - inner) / 2;
}

}  // namespace

// layout_ is a reference, so the layout must outlive the form. findControl only searches what has
// been built so far, so a container must come before its contents in layout.controls, and a menu
// parent before its items. A missing name throws logic_error, and a parent name that is not a menu
// makes the dynamic_cast in control<MenuItem> throw.
Form::Form(const FormLayout& layout) : layout_(layout) {
    for (const ControlSpec& spec : layout.controls) {
        Control* container = spec.container.empty() ? nullptr : &findControl(spec.container);
        controls_.push_back(makeControl(*this, spec, container));
    }
    for (const MenuSpec& spec : layout.menus) {
        // Menus are searched among controls_, so a menu can only find its parent once that parent
        // has been pushed.
        auto* parent = spec.parent.empty() ? nullptr : &menu(spec.parent);
        auto item = std::make_unique<MenuItem>(*this, spec, parent);
        if (parent != nullptr) {
            parent->addItem(item.get());
        }
        controls_.push_back(std::move(item));
    }
}

Form::~Form() = default;

// This is a linear search in layout order. With duplicate names, the first match wins.
Control& Form::findControl(std::string_view name) const {
    for (const auto& control : controls_) {
        if (control->name() == name) {
            return *control;
        }
    }
    throw std::logic_error("no control named " + std::string(name) + " on " + layout_.name);
}

// Only items without a parent are collected, in layout order.
std::vector<MenuItem*> Form::menuBar() const {
    std::vector<MenuItem*> bar;
    for (const auto& control : controls_) {
        if (auto* item = dynamic_cast<MenuItem*>(control.get()); item && !item->parent()) {
            bar.push_back(item);
        }
    }
    return bar;
}

// A null container collects the options placed directly on the form. Each frame's options form a
// group of their own.
std::vector<OptionButton*> Form::optionGroup(const Control* container) const {
    std::vector<OptionButton*> group;
    for (const auto& control : controls_) {
        if (auto* option = dynamic_cast<OptionButton*>(control.get());
            option && option->container() == container) {
            group.push_back(option);
        }
    }
    return group;
}

// A repeated Load does nothing.
void Form::Load() {
    if (loaded_) {
        return;
    }
    Binding& binding = currentBinding();
    view_ = binding.createFormView(*this);
    // loaded_ is set before formLoaded and Form_Load run, so a Form_Load that calls Unload finds a
    // loaded form and can unload it.
    loaded_ = true;
    binding.formLoaded(shared_from_this());
    Form_Load();
}

void Form::Show(ShowStyle style, Form* owner) {
    Load();
    // Unload clears loaded_, so this check catches a Form_Load that unloaded its own form.
    if (!loaded_) {
        return;  // Form_Load unloaded it again
    }
    // A null owner keeps the owner from an earlier Show.
    if (owner != nullptr) {
        owner_ = owner;
    }
    // Setting the owner's modalChild_ makes the owner's acceptsUserInput false until Unload clears
    // it. A modal show without any owner blocks nothing.
    if (style == ShowStyle::Modal && owner_ != nullptr) {
        owner_->modalChild_ = this;
        owner_->formChanged(Aspect::Modal);
    }
    if (layout_.startUpPosition == StartUpPosition::CenterOwner) {
        centreOnOwner();
    }
    if (!visible_) {
        visible_ = true;
        // An option group takes the focus on its checked option, so showing
        // the window never focuses (and on some desktops picks) another one.
        activeControl_ = focusStop(activeControl_ != nullptr ? activeControl_ : firstInTabOrder());
        // On the first show, the existing active control is kept, or else the first Tab stop is
        // used. That stop is null when no control takes focus.
        formChanged(Aspect::Visible);
        // shownOnce_ is reset by Unload, so Form_Resize runs on the first show after each load.
        if (!shownOnce_) {
            shownOnce_ = true;
            Form_Resize();
        }
    }
}

namespace {

// Labels, frames, pictures and timers take no focus; nor does a scroll bar,
// which here is a spinner worked from its box with the arrow keys, as the
// desktops' own spinners are.
bool takesFocus(const Control& control) {
    // A negative tabIndex or a disabled control keeps a button, text box or option out of the Tab
    // order.
    const ControlKind kind = control.kind();
    return (kind == ControlKind::CommandButton || kind == ControlKind::TextBox ||
            kind == ControlKind::OptionButton) &&
           control.enabled() && control.spec().tabIndex >= 0;
}

// This is used with stable_sort, so controls with equal tabIndex keep their layout order.
bool beforeInTabOrder(const Control* a, const Control* b) {
    return a->spec().tabIndex < b->spec().tabIndex;
}

}  // namespace

// Option groups are already collapsed here, so a group's first stop is its checked option.
Control* Form::firstInTabOrder() const {
    const std::vector<Control*> stops = tabStops();
    return stops.empty() ? nullptr : stops.front();
}

// The result is the first checked member of the group that can take focus. If no such member
// exists, the option passed in is returned unchanged.
Control* Form::focusStop(Control* control) const {
    auto* option = dynamic_cast<OptionButton*>(control);
    if (option == nullptr) {
        return control;
    }
    for (OptionButton* member : optionGroup(option->container())) {
        if (member->value() && takesFocus(*member)) {
            return member;
        }
    }
    return control;
}

// For example, take button D with tabIndex 0, then options A, B and C in one frame with tabIndex 1
// to 3, where B is checked. The sort gives D A B C, and all of A, B and C map to B, so the result
// is D B. With nothing checked, A maps to itself and is kept, while B and C are dropped because A
// already stands for their group, so the result is D A.
std::vector<Control*> Form::tabStops() const {
    std::vector<Control*> stops;
    for (const auto& control : controls_) {
        if (takesFocus(*control)) {
            stops.push_back(control.get());
        }
    }
    std::stable_sort(stops.begin(), stops.end(), beforeInTabOrder);
    // Each option group once, where its first option stands, as its checked one.
    std::vector<Control*> collapsed;
    for (Control* stop : stops) {
        Control* target = focusStop(stop);
        if (std::find(collapsed.begin(), collapsed.end(), target) != collapsed.end()) {
            continue;
        }
        if (auto* option = dynamic_cast<OptionButton*>(stop);
            option != nullptr && target == stop &&
            std::any_of(collapsed.begin(), collapsed.end(), [&](const Control* taken) {
                return dynamic_cast<const OptionButton*>(taken) != nullptr &&
                       taken->container() == option->container();
            })) {
            continue;  // a group with no checked option: its first option only
        }
        collapsed.push_back(target);
    }
    return collapsed;
}

// halfDifference is applied to outer sizes. For example, an owner at left 1000 and width 6000 with
// this form at width 3000 gives left 1000 + 1500 = 2500. A form larger than its owner gets a
// negative offset.
void Form::centreOnOwner() {
    if (owner_ != nullptr) {
        Move(owner_->left_ + halfDifference(owner_->width(), width()),
             owner_->top_ + halfDifference(owner_->height(), height()));
    }
}

void Form::Hide() {
    if (!visible_) {
        return;
    }
    visible_ = false;
    formChanged(Aspect::Visible);
}

void Form::Move(int left, int top) {
    left_ = left;
    top_ = top;
    formChanged(Aspect::Position);
}

int Form::width() const {
    // Before Load there is no view, so the width is the client width alone.
    return layout_.clientWidth + (view_ ? view_->frameExtent().width : 0);
}

int Form::height() const {
    return layout_.clientHeight + (view_ ? view_->frameExtent().height : 0);
}

void Form::setWindowState(WindowState state) {
    // Setting the same state again raises nothing.
    if (state == windowState_) {
        return;
    }
    windowState_ = state;
    formChanged(Aspect::WindowState);
    // Form_Resize is held back until the form has been shown once since it was loaded.
    if (shownOnce_) {
        Form_Resize();
    }
}

std::int32_t Form::hWnd() const {
    return view_ ? view_->windowHandle() : 0;
}

std::int32_t Form::iconHandle() const {
    return view_ ? view_->iconHandle() : 0;
}

void Form::PopupMenu(MenuItem& menu, MenuItem* defaultItem) {
    if (view_) {
        view_->popupMenu(menu, defaultItem);
    }
}

void Form::trayCallback(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
    // Any other message, and any message while unloaded, is ignored.
    if (message != WM_MOUSEMOVE || !loaded_) {
        return;
    }
    // Decoded as a mouse move's coordinates (the low and high words of lParam,
    // in pixels): the mouse message number stands where x would be.
    auto xPixels = static_cast<std::int16_t>(static_cast<std::uintptr_t>(lParam) & 0xFFFFU);
    auto yPixels =
        static_cast<std::int16_t>((static_cast<std::uintptr_t>(lParam) >> 16U) & 0xFFFFU);
    std::int16_t button = 0;
    // The MK_* bits are remapped to the event's Button and Shift masks: left is 1, right is 2 and
    // middle is 4; Shift is 1 and Control is 2.
    button |= (wParam & 0x01U) != 0 ? 1 : 0;  // MK_LBUTTON
    button |= (wParam & 0x02U) != 0 ? 2 : 0;  // MK_RBUTTON
    button |= (wParam & 0x10U) != 0 ? 4 : 0;  // MK_MBUTTON
    std::int16_t shift = 0;
    shift |= (wParam & 0x04U) != 0 ? 1 : 0;  // MK_SHIFT
    shift |= (wParam & 0x08U) != 0 ? 2 : 0;  // MK_CONTROL
    ScreenMetrics screen = currentBinding().screen();
    float x = xPixels;
    float y = yPixels;
    // Pixels pass through as they are. Every scale mode other than pixels is treated as twips.
    if (scaleMode_ != vbPixels) {
        x = static_cast<float>(xPixels * screen.twipsPerPixelX);
        y = static_cast<float>(yPixels * screen.twipsPerPixelY);
    }
    dispatch([&] { Form_MouseMove(button, shift, x, y); });
}

void Form::userPointerMove(int /*xPixels*/, int /*yPixels*/) {}

// A form with a modal child, or a program that has ended, takes no user actions.
bool Form::acceptsUserInput() const {
    return loaded_ && visible_ && modalChild_ == nullptr && !currentBinding().ended();
}

void Form::userMinimize() {
    // If the layout has no minimize button, the request is ignored.
    if (!acceptsUserInput() || !layout_.minButton) {
        return;
    }
    dispatch([&] { setWindowState(WindowState::Minimized); });
}

void Form::userClose() {
    // If the layout has no control box, the close request is ignored.
    if (!acceptsUserInput() || !layout_.controlBox) {
        return;
    }
    dispatch([&] { Unload(*this, vbFormControlMenu); });
}

bool Form::userDialogKey(int keyAscii, Control* focused) {
    // Only 13 (Enter) and 27 (Esc) are handled. Any other key returns false so the caller can use
    // it.
    if (!acceptsUserInput() || (keyAscii != 13 && keyAscii != 27)) {
        return false;
    }
    // A focused button on another form is not clicked, and the search below runs instead.
    if (auto* button = dynamic_cast<CommandButton*>(focused);
        keyAscii == 13 && button != nullptr && button->enabled() && &button->form() == this) {
        button->userClick();
        return true;
    }
    // The first enabled button in layout order that is marked default for Enter, or cancel for
    // Esc, takes the key.
    for (const auto& control : controls_) {
        auto* button = dynamic_cast<CommandButton*>(control.get());
        if (button != nullptr && button->enabled() &&
            (keyAscii == 13 ? button->isDefault() : button->isCancel())) {
            button->userClick();
            return true;
        }
    }
    return false;
}

void Form::userTab(Control* focused, bool forward) {
    if (!acceptsUserInput()) {
        return;
    }
    const std::vector<Control*> stops = tabStops();
    if (stops.empty()) {
        return;
    }
    // The focused control is mapped to its stop first, so any option in a group is found as the
    // group's stop.
    const auto at = std::find(stops.begin(), stops.end(), focusStop(focused));
    std::ptrdiff_t next = 0;
    if (at != stops.end()) {
        const auto count = static_cast<std::ptrdiff_t>(stops.size());
        // For example, with 3 stops, going forward from index 2 gives (2+1)%3 = 0, and going back
        // from index 0 gives (0+2)%3 = 2.
        next = ((at - stops.begin()) + (forward ? 1 : count - 1)) % count;
    } else if (!forward) {
        next = static_cast<std::ptrdiff_t>(stops.size()) - 1;
    }
    setActiveControl(stops[static_cast<std::size_t>(next)]);
}

bool Form::userArrowKey(Control& focused, int step) {
    auto* option = dynamic_cast<OptionButton*>(&focused);
    if (option == nullptr || !acceptsUserInput()) {
        return false;
    }
    std::vector<OptionButton*> group;
    for (OptionButton* member : optionGroup(option->container())) {
        // The focused option is kept even if it cannot take focus, so find below always succeeds
        // and the count is at least 1.
        if (takesFocus(*member) || member == option) {
            group.push_back(member);
        }
    }
    std::stable_sort(group.begin(), group.end(), beforeInTabOrder);
    const auto at = std::find(group.begin(), group.end(), option);
    const auto count = static_cast<std::ptrdiff_t>(group.size());
    // The choice wraps around the group. For example, with 3 options, stepping -1 from index 0
    // gives (0+2)%3 = 2.
    const std::ptrdiff_t next = ((at - group.begin()) + (step > 0 ? 1 : count - 1)) % count;
    OptionButton* chosen = group[static_cast<std::size_t>(next)];
    setActiveControl(chosen);
    chosen->userClick();
    return true;
}

void Form::userFocus(Control& control) {
    // A control belonging to another form leaves this form's focus unchanged.
    if (&control.form() == this) {
        activeControl_ = &control;
    }
}

void Form::systemUnload(std::int16_t unloadMode) {
    if (!loaded_) {
        return;
    }
    dispatch([&] { Unload(*this, unloadMode); });
}

// The state is reset just as Unload resets it, but no event is raised and the binding is not told.
void Form::closeWindow() {
    loaded_ = false;
    visible_ = false;
    activeControl_ = nullptr;
    owner_ = nullptr;
    modalChild_ = nullptr;
    view_.reset();
}

void Form::dispatch(const std::function<void()>& reaction) {
    currentBinding().dispatch(*this, reaction);
}

void Form::controlChanged(Control& control, Aspect aspect) {
    if (view_) {
        view_->controlChanged(control, aspect);
    }
}

void Form::formChanged(Aspect aspect) {
    if (view_) {
        view_->formChanged(aspect);
    }
}

// Every focus move made by the runtime is reported to the view.
void Form::setActiveControl(Control* control) {
    activeControl_ = control;
    formChanged(Aspect::Focus);
}

void Unload(Form& form, std::int16_t unloadMode) {
    if (!form.loaded_) {
        return;
    }
    // This keeps the form alive while its events run, even if its instance is emptied inside them.
    std::shared_ptr<Form> keepAlive = form.shared_from_this();
    std::int16_t cancel = 0;
    form.Form_QueryUnload(cancel, unloadMode);
    if (cancel != 0) {
        return;
    }
    form.Form_Unload(cancel);
    // The loaded_ check catches a Form_Unload that has already unloaded the form again by a nested
    // Unload.
    if (cancel != 0 || !form.loaded_) {
        return;
    }
    // The owner is released only if this form is its modal child.
    if (form.owner_ != nullptr && form.owner_->modalChild_ == &form) {
        form.owner_->modalChild_ = nullptr;
        form.owner_->formChanged(Aspect::Modal);
    }
    form.owner_ = nullptr;
    form.visible_ = false;
    form.shownOnce_ = false;
    form.loaded_ = false;
    form.activeControl_ = nullptr;
    form.view_.reset();
    // The binding is told last, after the form's state is reset and its view is gone.
    currentBinding().formUnloaded(form);
}

}  // namespace platform
