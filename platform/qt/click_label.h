// A QLabel that reports a click: a press and release of the left button over
// it, or a screen reader's press. A link's label says so to screen readers.
#pragma once

#include <QLabel>

namespace platform::qt {

class ClickLabel : public QLabel {
    Q_OBJECT

  public:
    using QLabel::QLabel;

    [[nodiscard]] bool isLink() const { return link_; }
    void setLink(bool link) { link_ = link; }
    void click() { emit clicked(); }

  signals:
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    bool pressed_ = false;
    bool link_ = false;
};

}  // namespace platform::qt
