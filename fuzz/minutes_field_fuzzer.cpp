// The minutes field of the options window on the headless binding, driven by
// arbitrary input as a user and time would: typed characters, pastes, the
// edit keys, the spinner's arrows, the two modes, OK, Cancel and minutes
// passing. After every step: the box holds at most two characters, the
// spinner stays within 1..99, no run-time error reaches the event loop, OK
// arms only a period of 1..99 minutes, and the list is emptied exactly on the
// multiples of the armed period.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "about/frm_about.h"
#include "app/frm_wisplet.h"
#include "platform/headless/headless_driver.h"
#include "platform/headless/headless_binding.h"
#include "platform/utf8_text.h"

namespace {

using platform::VScrollBar;
using platform::headless::HeadlessDriver;
using platform::headless::HeadlessBinding;
using wisplet::frmWisplet;

constexpr std::uint32_t RightUp = 0x205;

// A broken property stops the fuzzer, saying which, with the input that broke it.
void require(bool holds, const char* property) {
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", property);
        std::abort();
    }
}

// What a user types or pastes: digits most of all, and the characters that
// come close to a number.
std::string character(FuzzedDataProvider& input) {
    static constexpr std::string_view likely = "0123456789012345.-+ ,eE&Hx";
    switch (input.ConsumeIntegralInRange(0, 3)) {
        case 0:
            return "\xC3\xA9";  // é, past the key filter's printable range
        case 1:
            return {static_cast<char>(input.ConsumeIntegralInRange(32, 126))};
        default:
            return {likely[input.ConsumeIntegralInRange<std::size_t>(0, likely.size() - 1)]};
    }
}

// The schedule as the user armed it: the period in minutes (0 when no
// timed mode is armed) and the minutes since.
struct Schedule {
    int period = 0;
    int minutes = 0;
};

class Session {
  public:
    Session() {
        wisplet::StartWisplet();
        openOptions();
    }
    ~Session() {
        wisplet::frmAbout.setNothing();
        frmWisplet.setNothing();
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    void step(FuzzedDataProvider& input) {
        wisplet::FrmWisplet& form = *frmWisplet;
        platform::TextBox& box = form.txtDocs;
        switch (input.ConsumeIntegralInRange(0, 10)) {
            case 0:
            case 1:
                driver_.type(box, character(input));
                break;
            case 2: {
                std::string text;
                for (int n = input.ConsumeIntegralInRange(0, 4); n > 0; --n) {
                    text += character(input);
                }
                driver_.paste(box, text);
                break;
            }
            case 3: {
                static constexpr std::array<std::int16_t, 8> keys = {
                    platform::headless::VK_UP,   platform::headless::VK_DOWN,
                    platform::headless::VK_LEFT, platform::headless::VK_RIGHT,
                    platform::headless::VK_HOME, platform::headless::VK_END,
                    platform::headless::VK_BACK, platform::headless::VK_DELETE};
                driver_.pressKey(
                    box, keys[input.ConsumeIntegralInRange<std::size_t>(0, keys.size() - 1)]);
                break;
            }
            case 4:
                driver_.select(box, input.ConsumeIntegralInRange(0, 3),
                               input.ConsumeIntegralInRange(0, 3));
                break;
            case 5:
                driver_.clickArrow(form.VScroll1, input.ConsumeBool() ? VScrollBar::Arrow::Top
                                                                      : VScrollBar::Arrow::Bottom);
                break;
            case 6:
                driver_.click(input.ConsumeBool() ? form.optDMinutes : form.optDDouble);
                break;
            case 7:
                okay();
                break;
            case 8:
                driver_.click(form.cmdCancel);
                break;
            case 9:
                openOptions();
                break;
            default:
                for (int n = input.ConsumeIntegralInRange(1, 3); n > 0; --n) {
                    minutePasses();
                }
                break;
        }
        check();
    }

  private:
    void openOptions() {
        driver_.clickTrayIcon(RightUp);
        (void)driver_.pickFromPopup(frmWisplet->mnuOptions);
    }

    void okay() {
        wisplet::FrmWisplet& form = *frmWisplet;
        const bool wasOpen = !form.mnuOptions.enabled();
        driver_.click(form.cmdOkay);
        if (!wasOpen || !form.mnuOptions.enabled()) {
            return;  // not open, or refused: nothing armed
        }
        // Confirmed: a timed mode runs with the period in the box, within 1..99.
        if (form.optDDouble.value()) {
            require(!platform_.clock().running(form.tmrDocs),
                    "the double-click mode arms no timer");
            schedule_ = {};
            return;
        }
        require(platform_.clock().running(form.tmrDocs), "a timed mode arms the timer");
        require(form.bytMinutes >= 1 && form.bytMinutes <= 99, "OK arms a period of 1..99");
        require(std::to_string(form.bytMinutes) == form.txtDocs.text() ||
                    "0" + std::to_string(form.bytMinutes) == form.txtDocs.text(),
                "the period armed is the one in the box");
        schedule_ = {form.bytMinutes, 0};
    }

    void minutePasses() {
        const int before = platform_.shell().recentDocsClears();
        driver_.advanceMinutes(1);
        const int cleared = platform_.shell().recentDocsClears() - before;
        if (schedule_.period == 0) {
            require(cleared == 0, "nothing armed, nothing cleared");
            return;
        }
        ++schedule_.minutes;
        require(cleared == (schedule_.minutes % schedule_.period == 0 ? 1 : 0),
                "clears fall on multiples of the period");
    }

    void check() {
        const wisplet::FrmWisplet& form = *frmWisplet;
        require(platform::characterCount(form.txtDocs.text()) <= 2,
                "the box holds at most two characters");
        require(form.VScroll1.value() >= 1 && form.VScroll1.value() <= 99,
                "the spinner stays within 1..99");
        require(platform_.errors().empty(), "no run-time error reaches the event loop");
    }

    HeadlessBinding platform_;
    HeadlessDriver driver_{platform_};
    Schedule schedule_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    Session session;
    for (int steps = 0; steps < 64 && input.remaining_bytes() > 0; ++steps) {
        session.step(input);
    }
    return 0;
}
