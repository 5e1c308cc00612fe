#include "platform/headless/headless_binding.h"

#include "platform/form.h"
#include "platform/headless/headless_form_view.h"

namespace platform::headless {

HeadlessBinding::HeadlessBinding() = default;

// The views use the clock and the popup: they go before those do.
HeadlessBinding::~HeadlessBinding() {
    closeAllWindows();
}

std::unique_ptr<FormView> HeadlessBinding::createFormView(Form& form) {
    std::int32_t window = nextHandle_;
    std::int32_t icon = nextHandle_ + 4;
    nextHandle_ += 0x10;
    return std::make_unique<HeadlessFormView>(*this, form, window, icon);
}

void HeadlessBinding::closePopupOf(const Form& form) {
    if (popup_ && popup_->form == &form) {
        popup_.reset();
    }
}

}  // namespace platform::headless
