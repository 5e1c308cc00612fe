// An option button: the core holds its value and the group's exclusion; a
// click is reported and the widget then shows the core's value again.
#pragma once

#include "platform/option_button.h"
#include "platform/qt/control_view.h"
#include "platform/qt/option_widget.h"

namespace platform::qt {

class OptionButtonView : public ControlView {
  public:
    OptionButtonView(OptionButton& option, QWidget* parent, QObject* context);
    [[nodiscard]] QWidget* widget() const override { return widget_; }
    void show(Aspect aspect) override;

  private:
    void showTabStop();

    OptionButton& option_;
    OptionWidget* widget_;
};

}  // namespace platform::qt
