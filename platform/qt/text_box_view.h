// A text box as a QLineEdit. Every key goes to the core first (key-down, then
// key-press for keys that type); only a key the core lets through reaches the
// line edit, whose edit is then reported. Enter and Esc go to the form's
// default and cancel buttons.
#pragma once

#include <QLineEdit>
#include <QObject>

#include "platform/qt/control_view.h"
#include "platform/text_box.h"

class QKeyEvent;

namespace platform::qt {

class TextBoxView : public QObject, public ControlView {
    Q_OBJECT

  public:
    TextBoxView(TextBox& box, QWidget* parent, QObject* context);
    [[nodiscard]] QWidget* widget() const override { return widget_; }
    void show(Aspect aspect) override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Whether the key is used up here (true) or goes on to the line edit.
    bool keyPressed(QKeyEvent& event);
    void showText();
    void showSelection();
    void reportSelection();

    TextBox& box_;
    QLineEdit* widget_;
    QObject* context_;
    bool showing_ = false;
};

}  // namespace platform::qt
