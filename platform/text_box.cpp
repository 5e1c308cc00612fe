/*
 * Keeps a text box's text, tag, maximum length and selection, and turns program assignments and
 * the native edits a binding reports into view notices and change events. Setters cut the text to
 * the maximum length first. They then update the state, tell the view which aspect changed so that
 * it reads the state back, and raise onChange last. User reports are dropped unless the box
 * accepts user input, and their handlers run inside dispatch. Selection positions count UTF-8
 * characters, not bytes, and are always clamped to the text.
 */
#include "platform/text_box.h"

#include <algorithm>

#include "platform/form.h"
#include "platform/runtime_error.h"
#include "platform/utf8_text.h"

namespace platform {

TextBox::TextBox(Form& form, ControlSpec spec, Control* container)
    : Control(form, std::move(spec), container),
      text_(this->spec().caption),
      tag_(this->spec().tag),
      maxLength_(this->spec().maxLength) {}

void TextBox::setText(std::string text) {
    // The text is cut before the comparison, so an over-long text that matches the current one
    // once cut raises nothing; for example, with maximum 3 and text "abc", setting "abcd" changes
    // nothing.
    cutToLength(text, maxLength_);
    if (text == text_) {
        return;
    }
    text_ = std::move(text);
    // A new text always puts the caret at the start with nothing selected.
    selStart_ = 0;
    selLength_ = 0;
    changed(Aspect::Text);
    raise(onChange);
}

void TextBox::setSelStart(int start) {
    selStart_ = std::clamp(start, 0, static_cast<int>(characterCount(text_)));
    selLength_ = 0;
    changed(Aspect::Selection);
}

void TextBox::setSelLength(int length) {
    // The length is clamped to the characters after the start; for example, text "hello" with
    // start 3 and length 10 gives 2.
    selLength_ = std::clamp(length, 0, static_cast<int>(characterCount(text_)) - selStart_);
    changed(Aspect::Selection);
}

void TextBox::selectAll() {
    selStart_ = 0;
    selLength_ = static_cast<int>(characterCount(text_));
    changed(Aspect::Selection);
}

void TextBox::SetFocus() {
    if (!form().visible() || !enabled()) {
        throw RuntimeError(ErrorNumber::InvalidProcedureCall, "SetFocus on " + name());
    }
    form().setActiveControl(this);
}

void TextBox::ShowHint(std::string title, std::string text) {
    if (!form().visible()) {
        return;
    }
    hintTitle_ = std::move(title);
    hintText_ = std::move(text);
    changed(Aspect::Hint);
}

std::int16_t TextBox::userKeyDown(std::int16_t keyCode, std::int16_t shift) {
    if (!acceptsUserInput()) {
        return 0;
    }
    // The handler gets keyCode by reference and may change it, so the returned key is the one
    // after the handlers ran; 0 means the key is discarded.
    dispatch([&] { raise(onKeyDown, keyCode, shift); });
    return keyCode;
}

std::int16_t TextBox::userKeyPress(std::int16_t keyAscii) {
    if (!acceptsUserInput()) {
        return 0;
    }
    dispatch([&] { raise(onKeyPress, keyAscii); });
    return keyAscii;
}

void TextBox::userEdited(std::string text, int selStart) {
    if (!acceptsUserInput()) {
        changed(Aspect::Text);  // the view shows the core's text again
        return;
    }
    dispatch([&] {
        cutToLength(text, maxLength_);
        if (text == text_) {
            // The edit left the text as it was (or only over-long input was cut away), so only the
            // caret moves and no change event is raised.
            userSelected(selStart, 0);
            return;
        }
        text_ = std::move(text);
        // The caret is clamped because cutting may have made the text shorter than the position
        // the native edit reported.
        selStart_ = std::clamp(selStart, 0, static_cast<int>(characterCount(text_)));
        selLength_ = 0;
        changed(Aspect::Text);
        raise(onChange);
    });
}

void TextBox::userSelected(int start, int length) {
    // The view is not told: the selection came from the view, so it already shows it.
    selStart_ = std::clamp(start, 0, static_cast<int>(characterCount(text_)));
    selLength_ = std::clamp(length, 0, static_cast<int>(characterCount(text_)) - selStart_);
}

}  // namespace platform
