// A picture box: the named picture, drawn at its own size, with or without a
// border.
#pragma once

#include <QLabel>

#include "platform/picture_box.h"
#include "platform/qt/control_view.h"

namespace platform::qt {

class PictureBoxView : public ControlView {
  public:
    PictureBoxView(PictureBox& box, QWidget* parent);
    [[nodiscard]] QWidget* widget() const override { return widget_; }
    void show(Aspect /*aspect*/) override {}

  private:
    QLabel* widget_;
};

}  // namespace platform::qt
