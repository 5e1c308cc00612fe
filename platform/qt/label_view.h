// A label: its caption (wrapped within its width, or sized to it), and the
// look its layout gives it: colour, font, pointer and tooltip.
#pragma once

#include "platform/label.h"
#include "platform/qt/click_label.h"
#include "platform/qt/control_view.h"

namespace platform::qt {

class LabelView : public ControlView {
  public:
    LabelView(Label& label, QWidget* parent, QObject* context);
    [[nodiscard]] QWidget* widget() const override { return widget_; }
    void show(Aspect aspect) override;

    // The font of a label whose layout names one, given the form's font.
    [[nodiscard]] static QFont fontFor(const ControlSpec& spec, const QFont& formFont);
    // After the form's font is set: a label sized to its caption takes it.
    void fitToCaption();

  private:
    Label& label_;
    ClickLabel* widget_;
};

}  // namespace platform::qt
