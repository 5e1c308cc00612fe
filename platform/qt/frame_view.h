// A frame: its caption on its top line, its controls inside.
#pragma once

#include "platform/frame.h"
#include "platform/qt/control_view.h"
#include "platform/qt/frame_widget.h"

namespace platform::qt {

class FrameView : public ControlView {
  public:
    FrameView(Frame& frame, QWidget* parent);
    [[nodiscard]] QWidget* widget() const override { return widget_; }
    void show(Aspect aspect) override;

  private:
    Frame& frame_;
    FrameWidget* widget_;
};

}  // namespace platform::qt
