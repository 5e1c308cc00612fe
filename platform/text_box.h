// Text box: text, tag, maximum length (in characters), selection (in characters), focus, and the
// change, key-down and key-press events. Setting the text raises the change event at once, inside
// the assignment.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/control.h"

namespace platform {

class TextBox : public Control {
  public:
    TextBox(Form& form, ControlSpec spec, Control* container);

    [[nodiscard]] const std::string& text() const { return text_; }
    // A text longer than the maximum length is cut to it, whoever sets it.
    void setText(std::string text);

    [[nodiscard]] const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }

    [[nodiscard]] int maxLength() const { return maxLength_; }

    [[nodiscard]] int selStart() const { return selStart_; }
    [[nodiscard]] int selLength() const { return selLength_; }
    void setSelStart(int start);
    void setSelLength(int length);
    // The whole text, so that typing replaces it.
    void selectAll();

    // Fails with a run-time error while the form is not visible or the box is
    // disabled.
    void SetFocus();

    // Shows a short note at the box that goes away by itself, as the desktop
    // shows one (a balloon tip on Windows, a tooltip elsewhere): what its text
    // needs. Nothing shows while the form is hidden.
    void ShowHint(std::string title, std::string text);
    [[nodiscard]] const std::string& hintTitle() const { return hintTitle_; }
    [[nodiscard]] const std::string& hintText() const { return hintText_; }

    std::function<void()> onChange;
    std::function<void(std::int16_t& KeyCode, std::int16_t Shift)> onKeyDown;
    std::function<void(std::int16_t& KeyAscii)> onKeyPress;

    // Reported by bindings. Key-down and key-press return the key after the
    // handlers ran (0: the key is discarded); a refused or blocked key is 0.
    std::int16_t userKeyDown(std::int16_t keyCode, std::int16_t shift);
    std::int16_t userKeyPress(std::int16_t keyAscii);
    // The result of the native edit (typing, deleting, pasting).
    void userEdited(std::string text, int selStart);
    void userSelected(int start, int length);

  private:
    std::string text_;
    std::string tag_;
    std::string hintTitle_;
    std::string hintText_;
    int maxLength_;
    int selStart_ = 0;
    int selLength_ = 0;
};

}  // namespace platform
