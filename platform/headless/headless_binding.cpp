#include "platform/headless/headless_platform.h"

#include "platform/form.h"
#include "platform/headless/headless_form_view.h"

namespace platform::headless {

HeadlessPlatform::HeadlessPlatform() = default;

// The views use the clock and the popup: they go before those do.
HeadlessPlatform::~HeadlessPlatform() {
    closeAllWindows();
}

std::unique_ptr<FormView> HeadlessPlatform::createFormView(Form& form) {
    std::int32_t window = nextHandle_;
    std::int32_t icon = nextHandle_ + 4;
    nextHandle_ += 0x10;
    return std::make_unique<HeadlessFormView>(*this, form, window, icon);
}

void HeadlessPlatform::closePopupOf(const Form& form) {
    if (popup_ && popup_->form == &form) {
        popup_.reset();
    }
}

}  // namespace platform::headless
