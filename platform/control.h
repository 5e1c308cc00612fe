// Base of every control: its layout data, its form and its enabled flag.
#pragma once

#include <functional>
#include <string>

#include "platform/view_change.h"
#include "platform/layout.h"

namespace platform {

class Form;

class Control {
  public:
    Control(Form& form, ControlSpec spec, Control* container);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    [[nodiscard]] const std::string& name() const { return spec_.name; }
    [[nodiscard]] ControlKind kind() const { return spec_.kind; }
    [[nodiscard]] const ControlSpec& spec() const { return spec_; }
    [[nodiscard]] Form& form() const { return form_; }
    [[nodiscard]] Control* container() const { return container_; }

    [[nodiscard]] bool enabled() const { return enabled_; }
    virtual void setEnabled(bool enabled);

  protected:
    void changed(Aspect aspect);
    // Whether a user's action on this control may reach it now: the form is
    // loaded, shown, not behind a modal window, and the control is enabled.
    [[nodiscard]] bool acceptsUserInput() const;
    // Runs a reaction to the user through the form's event dispatch.
    void dispatch(const std::function<void()>& reaction);

  private:
    Form& form_;
    ControlSpec spec_;
    Control* container_;
    bool enabled_;
};

// Raises an event if a handler is attached; errors reach the caller.
template <typename Handler, typename... Args>
void raise(const Handler& handler, Args&&... args) {
    if (handler) {
        handler(std::forward<Args>(args)...);
    }
}

}  // namespace platform
