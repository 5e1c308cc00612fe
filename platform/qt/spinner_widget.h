// The minutes spinner: a vertical scroll bar reduced to its two end arrows,
// one above the other. Each arrow repeats while held, like a scroll bar's.
#pragma once

#include <QToolButton>
#include <QWidget>

namespace platform::qt {

class SpinnerWidget : public QWidget {
    Q_OBJECT

  public:
    explicit SpinnerWidget(QWidget* parent);

    [[nodiscard]] QToolButton* upperArrow() const { return upper_; }
    [[nodiscard]] QToolButton* lowerArrow() const { return lower_; }

  signals:
    void upperArrowClicked();
    void lowerArrowClicked();

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    QToolButton* upper_;
    QToolButton* lower_;
};

}  // namespace platform::qt
