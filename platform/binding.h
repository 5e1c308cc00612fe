// A binding: one complete platform under the program (headless, Qt, Win32).
// It creates the views of forms and provides the screen, the program's folder,
// the beep, the end of the event loop, the settings store and the shell. The
// base class keeps what is the same on every platform: the loaded forms, the
// end flag and the event dispatch that never lets an error end the program.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/failure.h"
#include "platform/form_view.h"
#include "platform/second_start.h"
#include "platform/settings_store.h"
#include "platform/shell.h"

namespace platform {

class Form;

struct ScreenMetrics {
    int widthPixels = 0;
    int heightPixels = 0;
    double twipsPerPixelX = 15;
    double twipsPerPixelY = 15;
};

class Binding {
  public:
    // Constructing a binding makes it the current one; destroying it ends that.
    Binding();
    virtual ~Binding();
    Binding(const Binding&) = delete;
    Binding& operator=(const Binding&) = delete;

    virtual std::unique_ptr<FormView> createFormView(Form& form) = 0;
    [[nodiscard]] virtual ScreenMetrics screen() const = 0;
    [[nodiscard]] virtual std::string appPath() const = 0;
    virtual void beep() = 0;
    // Leaves the event loop; the program then exits.
    virtual void quit() = 0;
    // Standard error on Linux, the debugger output on Windows.
    virtual void reportError(const std::string& message) = 0;
    // A failure the user must learn of (settings not saved, a list not
    // emptied): its line reported as an error, and where the desktop offers
    // it, its notice where a person sees it.
    virtual void reportFailure(const Failure& failure) { reportError(failure.line); }
    // The cause of failures whose line starts so is gone: a later one is new.
    virtual void failureCleared(const std::string& /*prefix*/) {}
    virtual SettingsStore& settings() = 0;
    virtual Shell& shell() = 0;

    // Runs a reaction to an outside event. A run-time error (or any other
    // exception) is reported and the program carries on; the form stays alive
    // until the reaction returns, even if it unloads itself. Returns whether
    // the reaction ran to its end.
    bool dispatch(Form& form, const std::function<void()>& reaction);

    // Start-up, the same on every platform: an error it raises is reported as
    // one reaching the event loop is. The program goes on when start-up left
    // it something to run (a loaded form, or its end already under way);
    // otherwise this returns the exit status, 1.
    [[nodiscard]] std::optional<int> runStartUp(const std::function<void()>& startUp);

    // What the program does when a second start hands it a request.
    void setRequestHandler(std::function<void(InstanceRequest)> handler) {
        requestHandler_ = std::move(handler);
    }
    // A request from a second start, as the binding received it: run like any
    // event of the start-up form. Refused, with the reason, before start-up
    // has given a handler, while the program ends (but for Exit, which is then
    // under way), or when the handler fails; nullopt when carried out.
    std::optional<std::string> receiveRequest(InstanceRequest request);

    void formLoaded(std::shared_ptr<Form> form);
    void formUnloaded(Form& form);
    [[nodiscard]] Form* formByHandle(std::int32_t window) const;
    [[nodiscard]] const std::vector<std::shared_ptr<Form>>& loadedForms() const {
        return loadedForms_;
    }

    // Makes the settings written so far lasting; a failure is reported.
    // Returns whether they were saved.
    bool commitSettings();

    // The end operation: makes the settings lasting, reports a failure to do
    // so, and leaves the event loop. Nothing is dispatched afterwards.
    void end();
    [[nodiscard]] bool ended() const { return ended_; }

    // Closes the windows of forms still loaded when the program stops, so that
    // no view outlives the binding. A binding calls it before it tears down.
    void closeAllWindows();

  private:
    // Runs statements; a run-time error or any other exception is reported
    // and ends them. Returns whether they ran to their end.
    bool runReportingErrors(const std::function<void()>& statements);

    std::vector<std::shared_ptr<Form>> loadedForms_;
    std::function<void(InstanceRequest)> requestHandler_;
    bool ended_ = false;
};

// The binding in use; a logic error when there is none.
Binding& currentBinding();

}  // namespace platform
