// A command button as a QPushButton. Enter and Esc are the form's to decide
// (default and cancel buttons), so the button never answers them itself.
#pragma once

#include <QPushButton>

#include "platform/command_button.h"
#include "platform/qt/control_view.h"

namespace platform::qt {

class CommandButtonView : public ControlView {
  public:
    CommandButtonView(CommandButton& button, QWidget* parent, QObject* context);
    [[nodiscard]] QWidget* widget() const override { return widget_; }
    void show(Aspect aspect) override;

  private:
    CommandButton& button_;
    QPushButton* widget_;
};

}  // namespace platform::qt
