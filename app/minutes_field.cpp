// The minutes box and its spinner: digits only, arrow keys that step, and two
// change handlers that keep text and spinner in step.
#include <algorithm>
#include <cmath>

#include "app/frm_wisplet.h"
#include "platform/conversions.h"
#include "platform/resume_next.h"
#include "platform/runtime.h"
#include "platform/runtime_error.h"

namespace wisplet {

using platform::Asc;
using platform::Chr;
using platform::UCase;

namespace {

constexpr std::int16_t KeyUp = 38;
constexpr std::int16_t KeyDown = 40;

bool holdsNumber(const platform::TextBox& box, std::int16_t number) {
    try {
        return platform::CInt(box.text()) == number;
    } catch (const platform::RuntimeError&) {
        return false;  // no number at all
    }
}

}  // namespace

void FrmWisplet::FilterKeyByTag(platform::TextBox& box, std::int16_t& KeyAscii) {
    if (KeyAscii < 32 || KeyAscii > 126) {
        return;
    }
    const std::string& tag = box.tag();
    bool refused = false;
    if (tag == "A") {
        std::int16_t upper = Asc(UCase(Chr(KeyAscii)));
        refused = upper < 65 || upper > 90;
    } else if (tag == "N") {
        refused = KeyAscii < 48 || KeyAscii > 57;
    }
    if (refused) {
        platform::Beep();
        KeyAscii = 0;
    }
}

void FrmWisplet::txtDocs_KeyPress(std::int16_t& KeyAscii) {
    FilterKeyByTag(txtDocs, KeyAscii);
}

void FrmWisplet::txtDocs_KeyDown(std::int16_t& KeyCode, std::int16_t /*Shift*/) {
    if (KeyCode != KeyDown && KeyCode != KeyUp) {
        return;
    }
    double value = 0;
    try {
        value = platform::CDbl(txtDocs.text());
    } catch (const platform::RuntimeError&) {
        return;  // no number to step: leave text and spinner as they are
    }
    // To the next whole number up or down, so that a pasted ".5" steps to a
    // period too; and within the spinner's range and the box's two characters.
    value = KeyCode == KeyUp ? std::floor(value) + 1 : std::ceil(value) - 1;
    txtDocs.setText(platform::CStr(std::clamp(value, 1.0, 99.0)));
    // As in a spin box, the new number is selected so that typing replaces
    // it; the box does not go on to move its caret with the arrow.
    txtDocs.selectAll();
    KeyCode = 0;
}

void FrmWisplet::txtDocs_Change() {
    platform::OnErrorResumeNext([this] { VScroll1.setValue(platform::CInt(txtDocs.text())); },
                                [this] {
                                    // The spinner refuses a lone zero; "00" stays for OK to refuse.
                                    if (txtDocs.text() == "0") {
                                        txtDocs.setText("1");
                                    }
                                });
}

void FrmWisplet::VScroll1_Change() {
    // Following the text, the spinner takes the text's own number; a click
    // moves it off the number in the box, since the two agree on any number
    // in 1..99.
    const bool clicked = !holdsNumber(txtDocs, VScroll1.value());
    platform::OnErrorResumeNext([this] { txtDocs.setText(platform::CStr(VScroll1.value())); },
                                [this] { txtDocs.SetFocus(); });
    if (clicked) {
        // As in a spin box: typing replaces the number the click wrote.
        txtDocs.selectAll();
    }
}

}  // namespace wisplet
