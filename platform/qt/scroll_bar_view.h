// A vertical scroll bar shown as a spinner: an arrow reports one step towards
// its end (the upper arrow towards the minimum) and the core keeps the value.
#pragma once

#include "platform/qt/control_view.h"
#include "platform/qt/spinner_widget.h"
#include "platform/vscroll_bar.h"

namespace platform::qt {

class ScrollBarView : public ControlView {
  public:
    ScrollBarView(VScrollBar& bar, QWidget* parent, QObject* context);
    [[nodiscard]] QWidget* widget() const override { return widget_; }
    void show(Aspect aspect) override;

  private:
    void showValue();

    VScrollBar& bar_;
    SpinnerWidget* widget_;
};

}  // namespace platform::qt
