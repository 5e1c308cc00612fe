// The second interface of the headless binding: what tests do as the user, the
// desktop and time, and what they read back. Each action goes through the
// same core entry points as a real binding's, so the same events fire.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/headless_binding.h"
#include "platform/second_start.h"
#include "platform/vscroll_bar.h"

namespace platform {
class CommandButton;
class Control;
class Form;
class Label;
class MenuItem;
class OptionButton;
class TextBox;
}  // namespace platform

namespace platform::headless {

// Virtual key codes the driver understands in pressKey.
enum VirtualKey : std::int16_t {
    VK_BACK = 8,
    VK_TAB = 9,
    VK_RETURN = 13,
    VK_ESCAPE = 27,
    VK_END = 35,
    VK_HOME = 36,
    VK_LEFT = 37,
    VK_UP = 38,
    VK_RIGHT = 39,
    VK_DOWN = 40,
    VK_DELETE = 46,
};

class HeadlessDriver {
  public:
    explicit HeadlessDriver(HeadlessBinding& platform) : platform_(platform) {}

    // Time.
    void advance(std::chrono::milliseconds span) { platform_.clock().advance(span); }
    void advanceMinutes(int minutes) { advance(std::chrono::minutes(minutes)); }

    // Keyboard, as an edit control sees it: key down, key press, then the edit.
    void type(TextBox& box, std::string_view characters);
    void pressKey(TextBox& box, std::int16_t virtualKey);
    void paste(TextBox& box, std::string_view text);
    void select(TextBox& box, int start, int length);
    // A key pressed in a form, where its focus is (its active control): Tab
    // and Shift+Tab, Enter, Esc, the arrows, and in a text box every key
    // pressKey above knows.
    void pressKey(Form& form, std::int16_t virtualKey, bool shift = false);
    // The user puts the focus on a control (clicking into it, say).
    void focus(Control& control);
    void selectAll(TextBox& box);

    // Mouse.
    void click(CommandButton& button);
    void click(OptionButton& option);
    void click(Label& label);
    void clickArrow(VScrollBar& bar, VScrollBar::Arrow arrow);
    // From the form's menu bar.
    void pick(MenuItem& item);
    // From the popup menu that is open; false when it is not in an open popup.
    bool pickFromPopup(MenuItem& item);
    void dismissPopup() { platform_.closePopup(); }
    void pressMinimize(Form& form);
    void pressClose(Form& form);

    // The desktop.
    // The user acts on the icon in the notification area: the shell sends the
    // callback message its record registered to the window it names, with
    // its identifier in wParam and the mouse message number in lParam. No
    // icon there (none added, or deleted), no message.
    void clickTrayIcon(std::uint32_t mouseMessage);
    // A real pointer movement over a form's client area, in pixels.
    void moveMouse(Form& form, int xPixels, int yPixels);
    // The session ends (or the process is told to stop): every loaded form
    // unloads.
    void endSession();
    // Another program asks this one to end (a stop signal, a task manager):
    // every loaded form unloads.
    void askToEnd();

    // Another start of the program in this session: `wisplet` (ShowOptions),
    // `wisplet --empty-now` (EmptyNow) or `wisplet --exit` (Exit). The program
    // of this desktop counts as running from its start until its process
    // would exit, which here never comes, so after its end it is "ending"
    // (and, asked to exit, counts as gone). Returns the second
    // start's exit status, or nullopt when no program runs and this start
    // would become the program. Without a session bus a start finds the
    // running program by its lock but cannot reach it. Its lines on standard
    // error go to `said`.
    std::optional<int> startAgain(InstanceRequest request,
                                  std::vector<std::string>* said = nullptr);

  private:
    void editText(TextBox& box, std::string_view inserted);
    void unloadAll(std::int16_t unloadMode);

    HeadlessBinding& platform_;
};

}  // namespace platform::headless
