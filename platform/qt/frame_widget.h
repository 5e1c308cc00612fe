// A frame as the layouts draw one: its line runs round the whole box, its top
// line half a text line below the box's top, and the caption sits on that
// line near the left, breaking it. (A QGroupBox puts its title above the
// line, pushing the box down.)
#pragma once

#include <QGroupBox>

namespace platform::qt {

class FrameWidget : public QGroupBox {
    Q_OBJECT

  public:
    FrameWidget(const QString& caption, QWidget* parent);

    // Where the top line runs, from the widget's top.
    [[nodiscard]] int lineTop() const;
    // Where the caption is drawn; empty when there is none.
    [[nodiscard]] QRect captionRect() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace platform::qt
