// A form's top-level window: a fixed-size client area under an optional menu
// bar. It reports the title-bar buttons, Enter and Esc, and pointer movement
// over the client area; it decides nothing itself.
#pragma once

#include <QWidget>
#include <functional>

class QMenu;
class QMenuBar;

namespace platform::qt {

class FormWindow : public QWidget {
    Q_OBJECT

  public:
    FormWindow();

    [[nodiscard]] QWidget* clientArea() const { return client_; }
    [[nodiscard]] QMenuBar* menuBar() const { return menuBar_; }
    // Fixes the client area's size in pixels; the window follows.
    void setClientSize(QSize size);
    // Esc in this menu of the menu bar returns the keyboard to the window.
    void leaveMenuBarOnEscape(QMenu* menu);

    std::function<void()> onMinimize;
    std::function<void()> onClose;
    std::function<void(int keyAscii)> onDialogKey;
    // Buttons (MK_* bits) and the position in pixels in the client area.
    std::function<void(unsigned buttons, QPoint position)> onMouseMove;

  protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QMenuBar* menuBar_;
    QWidget* client_;
};

}  // namespace platform::qt
