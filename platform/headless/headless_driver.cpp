/*
 * Acts on forms as a user of the headless desktop would: keys, typing, pasting, clicks, menu
 * picks, tray clicks, the session ending and a second start of the program. Keys go through the
 * form's user* entry points and the controls' key events in the order the desktop delivers them.
 * Edits are applied to the text box only after its handlers let them pass. Selections are counted
 * in characters and turned into byte offsets before any editing.
 */
#include "platform/headless/headless_driver.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/form.h"
#include "platform/utf8_text.h"

namespace platform::headless {

namespace {

// One character of UTF-8 text and its code.
struct Character {
    std::string bytes;
    std::int16_t code;
};

// Decodes UTF-8 one character at a time, with the length taken from the lead byte. For example,
// the bytes C3 A9 give a length of 2 and the code (0x03 << 6) | 0x29 = 233. A sequence cut short
// at the end of the text uses the bytes that remain. Codes above 0x7FFF are held at 0x7FFF so they
// fit an int16_t.
std::vector<Character> split(std::string_view text) {
    std::vector<Character> result;
    for (std::size_t i = 0; i < text.size();) {
        auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        length = std::min(length, text.size() - i);
        std::uint32_t code = length == 1 ? lead : lead & (0xFFU >> (length + 1));
        for (std::size_t k = 1; k < length; ++k) {
            code = (code << 6U) | (static_cast<unsigned char>(text[i + k]) & 0x3FU);
        }
        result.push_back({std::string(text.substr(i, length)),
                          static_cast<std::int16_t>(std::min<std::uint32_t>(code, 0x7FFF))});
        i += length;
    }
    return result;
}

// A character code as UTF-8.
std::string utf8Of(std::int16_t code) {
    // The code is read as an unsigned 16-bit value, so the result is one to three bytes.
    auto value = static_cast<std::uint32_t>(static_cast<std::uint16_t>(code));
    std::string bytes;
    if (value < 0x80) {
        bytes.push_back(static_cast<char>(value));
    } else if (value < 0x800) {
        bytes.push_back(static_cast<char>(0xC0U | (value >> 6U)));
        bytes.push_back(static_cast<char>(0x80U | (value & 0x3FU)));
    } else {
        bytes.push_back(static_cast<char>(0xE0U | (value >> 12U)));
        bytes.push_back(static_cast<char>(0x80U | ((value >> 6U) & 0x3FU)));
        bytes.push_back(static_cast<char>(0x80U | (value & 0x3FU)));
    }
    return bytes;
}

// The key that types a character on a US keyboard, as key-down reports it.
std::int16_t virtualKeyOf(std::int16_t code) {
    // Letters report their capital, as the key does. Digits and space report themselves.
    if (code >= 'a' && code <= 'z') {
        return static_cast<std::int16_t>(code - 'a' + 'A');
    }
    if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9') || code == ' ') {
        return code;
    }
    switch (code) {
        case '-':
            return 189;
        case '.':
            return 190;
        case '+':
            return 187;
        case ',':
            return 188;
        // Every character not listed reports 222.
        default:
            return 222;
    }
}

}  // namespace

// Replaces the selection with the inserted text. For example, take "abcd" with selStart 1,
// selLength 2 and maxLength 3. The kept text is "ad", so room is 1, and inserting "xyz" yields
// "axd" with the caret at 2.
void HeadlessDriver::editText(TextBox& box, std::string_view inserted) {
    const std::string& text = box.text();
    std::size_t start = byteOffset(text, static_cast<std::size_t>(box.selStart()));
    std::size_t end = byteOffset(
        text, static_cast<std::size_t>(box.selStart()) + static_cast<std::size_t>(box.selLength()));
    std::string kept = text.substr(0, start) + text.substr(end);
    // The edit control takes only what fits in its maximum length.
    std::string fitting(inserted);
    if (box.maxLength() > 0) {
        int room = box.maxLength() - static_cast<int>(characterCount(kept));
        cutToLength(fitting, std::max(room, 0));
        if (room <= 0) {
            fitting.clear();
        }
    }
    // If nothing is inserted and nothing is selected, userEdited is not called.
    if (fitting.empty() && start == end) {
        return;
    }
    std::string edited = kept.substr(0, start) + fitting + kept.substr(start);
    box.userEdited(edited, box.selStart() + static_cast<int>(characterCount(fitting)));
}

void HeadlessDriver::pressKey(Form& form, std::int16_t virtualKey, bool shift) {
    Control* focused = form.activeControl();
    // Tab is handled before the focused control sees the key, so even a text box passes it on.
    if (virtualKey == VK_TAB) {
        form.userTab(focused, !shift);
        return;
    }
    if (auto* box = dynamic_cast<TextBox*>(focused)) {
        pressKey(*box, virtualKey);
        return;
    }
    if (virtualKey == VK_RETURN || virtualKey == VK_ESCAPE) {
        // The virtual-key value is passed as the key code. userDialogKey acts only on 13 and 27.
        form.userDialogKey(virtualKey, focused);
        return;
    }
    // Arrows act only on a focused option button. userArrowKey returns false for any other
    // control.
    if (focused != nullptr && (virtualKey == VK_UP || virtualKey == VK_LEFT)) {
        form.userArrowKey(*focused, -1);
    } else if (focused != nullptr && (virtualKey == VK_DOWN || virtualKey == VK_RIGHT)) {
        form.userArrowKey(*focused, 1);
    }
}

void HeadlessDriver::focus(Control& control) {
    control.form().userFocus(control);
}

void HeadlessDriver::type(TextBox& box, std::string_view characters) {
    for (const Character& character : split(characters)) {
        box.userKeyDown(virtualKeyOf(character.code), 0);
        // The edit control enters the character the key-press handler left.
        const std::int16_t left = box.userKeyPress(character.code);
        if (left != 0) {
            // An unchanged code inserts the original bytes, which keeps characters that split held
            // at 0x7FFF. A replaced code is encoded afresh.
            editText(box, left == character.code ? character.bytes : utf8Of(left));
        }
    }
}

void HeadlessDriver::pressKey(TextBox& box, std::int16_t virtualKey) {
    // Enter and Esc go to the form's dialog keys first. Only if no button takes them does the box
    // see them.
    if ((virtualKey == VK_RETURN || virtualKey == VK_ESCAPE) &&
        box.form().userDialogKey(virtualKey, &box)) {
        return;
    }
    // A key-down handler that returns 0 cancels the key.
    if (box.userKeyDown(virtualKey, 0) == 0) {
        return;
    }
    const int length = static_cast<int>(characterCount(box.text()));
    switch (virtualKey) {
        case VK_BACK:
            if (box.userKeyPress(VK_BACK) != 0) {
                // Backspace with only a caret first selects the character before it, so that
                // editText deletes it. At position 0 nothing is selected and nothing changes.
                if (box.selLength() == 0 && box.selStart() > 0) {
                    box.userSelected(box.selStart() - 1, 1);
                }
                editText(box, "");
            }
            break;
        case VK_DELETE:
            // Delete with only a caret selects the character after it. At the end of the text
            // nothing changes.
            if (box.selLength() == 0 && box.selStart() < length) {
                box.userSelected(box.selStart(), 1);
            }
            editText(box, "");
            break;
        case VK_LEFT:
            box.userSelected(std::max(box.selStart() - 1, 0), 0);
            break;
        case VK_RIGHT:
            // Right moves the caret to one past the selection's end, held at the text's length.
            box.userSelected(std::min(box.selStart() + box.selLength() + 1, length), 0);
            break;
        case VK_HOME:
            box.userSelected(0, 0);
            break;
        case VK_END:
            box.userSelected(length, 0);
            break;
        case VK_RETURN:
        case VK_ESCAPE:
            box.userKeyPress(virtualKey);
            break;
        default:
            break;
    }
}

void HeadlessDriver::paste(TextBox& box, std::string_view text) {
    // Ctrl+V is delivered as a key-down of V with the control mask 2, then a key press of 22. The
    // paste happens only if the key-press handler leaves the 22.
    constexpr std::int16_t controlKey = 2;
    constexpr std::int16_t ctrlV = 22;
    box.userKeyDown('V', controlKey);
    if (box.userKeyPress(ctrlV) != 0) {
        editText(box, text);
    }
}

void HeadlessDriver::select(TextBox& box, int start, int length) {
    box.userSelected(start, length);
}

void HeadlessDriver::selectAll(TextBox& box) {
    box.userSelected(0, static_cast<int>(characterCount(box.text())));
}

void HeadlessDriver::click(CommandButton& button) {
    button.userClick();
}

void HeadlessDriver::click(OptionButton& option) {
    option.userClick();
}

void HeadlessDriver::click(Label& label) {
    label.userClick();
}

void HeadlessDriver::clickArrow(VScrollBar& bar, VScrollBar::Arrow arrow) {
    bar.userArrow(arrow);
}

void HeadlessDriver::pick(MenuItem& item) {
    item.userPick();
}

bool HeadlessDriver::pickFromPopup(MenuItem& item) {
    const auto& popup = platform_.popup();
    // Only an item that is a direct child of the open popup's menu can be picked.
    if (!popup || item.parent() != popup->menu) {
        return false;
    }
    // The popup is closed before the pick runs, so a popup opened by the pick's handler stays
    // open.
    platform_.closePopup();
    item.userPickFromPopup();
    return true;
}

void HeadlessDriver::pressMinimize(Form& form) {
    form.userMinimize();
}

void HeadlessDriver::pressClose(Form& form) {
    form.userClose();
}

void HeadlessDriver::clickTrayIcon(std::uint32_t mouseMessage) {
    const auto& icons = platform_.shell().trayIcons();
    if (icons.empty()) {
        return;
    }
    // Only the first icon in the shell's order is clicked.
    const TrayIcon icon = icons.begin()->second;
    if ((icon.flags & NIF_MESSAGE) == 0) {
        return;  // registered without a callback: the shell sends nothing
    }
    if (Form* form = platform_.formByHandle(icon.window)) {
        // The icon's id travels as wParam and the mouse message as lParam. trayCallback acts only
        // if the callback message is WM_MOUSEMOVE.
        form->trayCallback(icon.callbackMessage, icon.id, static_cast<std::intptr_t>(mouseMessage));
    }
}

void HeadlessDriver::moveMouse(Form& form, int xPixels, int yPixels) {
    form.userPointerMove(xPixels, yPixels);
}

void HeadlessDriver::endSession() {
    unloadAll(vbAppWindows);
}

void HeadlessDriver::askToEnd() {
    unloadAll(vbAppTaskManager);
}

void HeadlessDriver::unloadAll(std::int16_t unloadMode) {
    // Owned windows first, as the session closes them; a copy, since each
    // unload changes the list.
    auto forms = platform_.loadedForms();
    // The list is taken in reverse of loading. systemUnload skips any form that an earlier unload
    // has already unloaded.
    std::reverse(forms.begin(), forms.end());
    for (const auto& form : forms) {
        form->systemUnload(unloadMode);
    }
}

namespace {

// The session's marker of the running program, simulated: the desktop's
// program runs (and holds the session's lock) while it has forms loaded, and
// is ending once it has ended.
bool runs(HeadlessBinding& platform) {
    return !platform.loadedForms().empty() || platform.ended();
}

class HeadlessInstanceChannel : public InstanceChannel {
  public:
    explicit HeadlessInstanceChannel(HeadlessBinding& platform) : platform_(platform) {}

    std::optional<RequestAnswer> handOver(InstanceRequest request) override {
        // nullopt means the running program could not be reached.
        if (!runs(platform_) || !platform_.sessionBus()) {
            return std::nullopt;
        }
        // A refusal from the running program is answered as not done, with the refusal as its only
        // problem.
        if (auto refusal = platform_.receiveRequest(request)) {
            return RequestAnswer{false, {*refusal}};
        }
        if (request == InstanceRequest::EmptyNow) {
            return RequestAnswer{true, platform_.shell().lastClearProblems()};
        }
        return RequestAnswer{true, {}};
    }

    // The simulated process is gone once its end has run.
    bool waitForEnd() override { return platform_.ended(); }

  private:
    HeadlessBinding& platform_;
};

}  // namespace

// A nullopt result means this start goes on as the program itself. Otherwise the result is the
// status this start ends with, and said collects the lines it prints when it is not null.
std::optional<int> HeadlessDriver::startAgain(InstanceRequest request,
                                              std::vector<std::string>* said) {
    HeadlessInstanceChannel channel(platform_);
    const auto say = [said](const std::string& line) {
        if (said != nullptr) {
            said->push_back(line);
        }
    };
    if (request == InstanceRequest::ShowOptions) {
        if (const auto status = handToRunningProgram(channel, request, say)) {
            return status;
        }
        // Not reached, yet holding the session: this start must not become a
        // second program.
        if (runs(platform_)) {
            return refuseBesideUnreachableProgram(HeadlessBinding::ProcessId, say);
        }
        return std::nullopt;
    }
    if (request == InstanceRequest::Exit) {
        return askRunningProgramToExit(channel, say);
    }
    // Every remaining request empties the lists. The fallback empties the recent-documents list in
    // this process and reports each problem from that attempt as both fields of a Failure.
    return emptyListsNow(
        channel,
        [this] {
            platform_.shell().addToRecentDocs(0, nullptr);
            std::vector<Failure> failures;
            for (const std::string& problem : platform_.shell().lastClearProblems()) {
                failures.push_back({problem, problem});
            }
            return failures;
        },
        {say, nullptr, nullptr});
}

}  // namespace platform::headless
