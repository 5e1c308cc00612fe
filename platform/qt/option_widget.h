// A radio button whose caption wraps within its width, as option buttons'
// captions do, and that answers a click anywhere on it. It never excludes its
// siblings itself: the core decides, and the widget shows the core's value.
#pragma once

#include <QRadioButton>
#include <functional>
#include <utility>

namespace platform::qt {

class OptionWidget : public QRadioButton {
    Q_OBJECT

  public:
    OptionWidget(const QString& text, QWidget* parent);

    // Where the caption's text starts, from the widget's left edge.
    [[nodiscard]] int textLeft() const;
    // An arrow key: +1 down or right, -1 up or left. The core moves the
    // choice; Qt's own arrow handling would only move the focus.
    std::function<void(int step)> onArrow;

    // The flags the caption is drawn with.
    static constexpr int TextFlags =
        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
    // A run of spaces in a caption ("Every:   ...   minute(s)") is a gap that
    // other controls are laid over: the text before it and the gap itself;
    // both empty if there is none.
    static std::pair<QString, QString> splitAtGap(const QString& caption);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    [[nodiscard]] bool hitButton(const QPoint& pos) const override;
};

}  // namespace platform::qt
