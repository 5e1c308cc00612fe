/*
 * Keeps the simulated display in step with one form. Timers enabled when the view is made run on
 * the binding's clock, and all the form's timers stop when the view goes. Enabled changes on a
 * timer start or stop it. Text box hints go to the binding as hint lines. A form that turns
 * hidden, or whose view is destroyed, loses its open popup, and popup requests are handed to the
 * binding.
 */
#include "platform/headless/headless_form_view.h"

#include "platform/form.h"
#include "platform/headless/headless_binding.h"

namespace platform::headless {

HeadlessFormView::HeadlessFormView(HeadlessBinding& platform, Form& form, std::int32_t window,
                                   std::int32_t icon)
    : platform_(platform), form_(form), window_(window), icon_(icon) {
    // Only timers already enabled start here; the others wait for an Enabled change in
    // controlChanged.
    for (const auto& control : form.controls()) {
        if (auto* timer = dynamic_cast<Timer*>(control.get()); timer && timer->enabled()) {
            platform_.clock().start(*timer);
        }
    }
}

HeadlessFormView::~HeadlessFormView() {
    for (const auto& control : form_.controls()) {
        if (auto* timer = dynamic_cast<Timer*>(control.get())) {
            platform_.clock().stop(*timer);
        }
    }
    // With this, no popup stays open for a form whose view is gone.
    platform_.closePopupOf(form_);
}

FrameExtent HeadlessFormView::frameExtent() const {
    FrameExtent extent = platform_.frameExtent();
    // The binding's extent includes a menu bar, so a form without one gives up that height.
    if (form_.menuBar().empty()) {
        extent.height -= platform_.menuBarHeight();
    }
    return extent;
}

void HeadlessFormView::formChanged(Aspect aspect) {
    if (aspect == Aspect::Visible && !form_.visible()) {
        platform_.closePopupOf(form_);
    }
}

void HeadlessFormView::controlChanged(Control& control, Aspect aspect) {
    if (const auto* box = dynamic_cast<const TextBox*>(&control); box && aspect == Aspect::Hint) {
        platform_.noteHint("hint " + box->name() + " " + box->hintTitle() + ": " + box->hintText());
        return;
    }
    auto* timer = dynamic_cast<Timer*>(&control);
    if (timer == nullptr || aspect != Aspect::Enabled) {
        return;
    }
    if (timer->enabled()) {
        platform_.clock().start(*timer);
    } else {
        platform_.clock().stop(*timer);
    }
}

void HeadlessFormView::popupMenu(MenuItem& menu, MenuItem* defaultItem) {
    platform_.openPopup(Popup{&form_, &menu, defaultItem});
}

}  // namespace platform::headless
