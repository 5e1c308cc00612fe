/*
 * Keeps the one binding in use in a file-level pointer, which the constructor sets and the
 * destructor clears once every loaded form's window is closed; currentBinding hands it out.
 * Start-up, dispatched events and second-start requests all run through runReportingErrors, which
 * turns a RuntimeError or other std::exception into a reported message and a false result. Once
 * end has set the ended flag, dispatch refuses every reaction and receiveRequest refuses every
 * request but Exit.
 */
#include "platform/binding.h"

#include <algorithm>
#include <stdexcept>

#include "platform/form.h"
#include "platform/runtime_error.h"

namespace platform {

namespace {

Binding* current = nullptr;

}  // namespace

Binding::Binding() {
    // A second binding constructed while one is current throws, and the first stays in place.
    if (current != nullptr) {
        throw std::logic_error("only one binding may be in use at a time");
    }
    current = this;
}

Binding::~Binding() {
    closeAllWindows();
    current = nullptr;
}

void Binding::closeAllWindows() {
    // Forms may outlive the binding in a global instance; their views go now.
    auto forms = std::move(loadedForms_);
    // A moved-from vector is only valid, not surely empty, so it is cleared. A closeWindow that
    // leads back to formUnloaded then finds nothing to erase.
    loadedForms_.clear();
    for (const auto& form : forms) {
        form->closeWindow();
    }
}

Binding& currentBinding() {
    if (current == nullptr) {
        throw std::logic_error("no platform binding is in use");
    }
    return *current;
}

bool Binding::dispatch(Form& form, const std::function<void()>& reaction) {
    if (ended_) {
        return false;
    }
    // A reaction that unloads its form drops the list's owner. This owner keeps the form alive
    // until the reaction returns.
    std::shared_ptr<Form> keepAlive = form.shared_from_this();
    return runReportingErrors(reaction);
}

std::optional<int> Binding::runStartUp(const std::function<void()>& startUp) {
    (void)runReportingErrors(startUp);
    // Errors were already reported, so only what remains counts: a start-up that loaded no form
    // and did not call end exits with 1.
    if (loadedForms_.empty() && !ended_) {
        return 1;  // nothing to show and nothing to wait for
    }
    return std::nullopt;
}

bool Binding::runReportingErrors(const std::function<void()>& statements) {
    try {
        statements();
        return true;
    } catch (const RuntimeError& error) {
        reportError(describe(error));
    } catch (const std::exception& error) {
        reportError(describeUnexpected(error));
    }
    return false;
}

std::optional<std::string> Binding::receiveRequest(InstanceRequest request) {
    if (ended_) {
        // Asked to end, it is already on its way.
        if (request == InstanceRequest::Exit) {
            return std::nullopt;
        }
        return "the running Wisplet is ending; start it again in a moment";
    }
    if (!requestHandler_ || loadedForms_.empty()) {
        return "the running Wisplet is still starting; try again in a moment";
    }
    // The start-up form is the first loaded and the last to go.
    if (!dispatch(*loadedForms_.front(), [&] { requestHandler_(request); })) {
        return "the running Wisplet could not carry out the request";
    }
    return std::nullopt;
}

void Binding::formLoaded(std::shared_ptr<Form> form) {
    loadedForms_.push_back(std::move(form));
}

void Binding::formUnloaded(Form& form) {
    std::erase_if(loadedForms_, [&](const auto& loaded) { return loaded.get() == &form; });
}

Form* Binding::formByHandle(std::int32_t window) const {
    for (const auto& form : loadedForms_) {
        if (form->hWnd() == window) {
            return form.get();
        }
    }
    return nullptr;
}

namespace {

constexpr const char* SettingsNotSaved = "The settings could not be saved: ";
constexpr const char* SettingsNotSavedNotice = "Wisplet could not save its settings: ";

}  // namespace

bool Binding::commitSettings() {
    if (auto failure = settings().flush()) {
        reportFailure({SettingsNotSaved + *failure, SettingsNotSavedNotice + *failure});
        return false;
    }
    failureCleared(SettingsNotSaved);
    return true;
}

void Binding::end() {
    // A second call to end neither commits the settings again nor quits again.
    if (ended_) {
        return;
    }
    ended_ = true;
    commitSettings();
    quit();
}

}  // namespace platform
