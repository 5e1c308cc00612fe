// A frame as a QGroupBox: its caption as the title, its controls inside.
#pragma once

#include <QGroupBox>

#include "platform/frame.h"
#include "platform/qt/control_view.h"

namespace platform::qt {

class FrameView : public ControlView {
  public:
    FrameView(Frame& frame, QWidget* parent);
    [[nodiscard]] QWidget* widget() const override { return widget_; }
    void show(Aspect aspect) override;

  private:
    Frame& frame_;
    QGroupBox* widget_;
};

}  // namespace platform::qt
