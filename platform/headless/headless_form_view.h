// The view of a form on the simulated display: a window handle, an icon
// handle, a frame around the client area, and the popup menu it opened.
#pragma once

#include "platform/form_view.h"

namespace platform {
class Form;
}

namespace platform::headless {

class HeadlessBinding;

class HeadlessFormView : public FormView {
  public:
    HeadlessFormView(HeadlessBinding& platform, Form& form, std::int32_t window,
                     std::int32_t icon);
    ~HeadlessFormView() override;
    HeadlessFormView(const HeadlessFormView&) = delete;
    HeadlessFormView& operator=(const HeadlessFormView&) = delete;

    [[nodiscard]] std::int32_t windowHandle() const override { return window_; }
    [[nodiscard]] std::int32_t iconHandle() const override { return icon_; }
    [[nodiscard]] FrameExtent frameExtent() const override;

    void formChanged(Aspect aspect) override;
    void controlChanged(Control& control, Aspect aspect) override;
    void popupMenu(MenuItem& menu, MenuItem* defaultItem) override;

  private:
    HeadlessBinding& platform_;
    Form& form_;
    std::int32_t window_;
    std::int32_t icon_;
};

}  // namespace platform::headless
