// The runtime's conversions on arbitrary input: no crash and no undefined
// behaviour, every result in its type's range, and what is written as text
// reads back the same.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "platform/conversions.h"
#include "platform/runtime_error.h"

namespace {

using platform::CBool;
using platform::CByte;
using platform::CDbl;
using platform::CInt;
using platform::CStr;

// A broken property stops the fuzzer, saying which, with the input that broke it.
void require(bool holds, const char* property) {
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", property);
        std::abort();
    }
}

template <typename Conversion>
auto attempt(Conversion conversion) -> std::optional<decltype(conversion())> {
    try {
        return conversion();
    } catch (const platform::RuntimeError&) {
        return std::nullopt;
    }
}

// CStr keeps 15 significant digits, so a double reads back within half a
// unit in the 15th digit (plus the rounding of the double read), and its
// text then reads back exactly.
void checkDoubleRoundTrip(double value) {
    // Above this the 15-digit text rounds past the largest double.
    if (!std::isfinite(value) || std::fabs(value) > 1.79769313486231e308) {
        return;
    }
    const std::string text = CStr(value);
    const auto back = attempt([&] { return CDbl(text); });
    require(back.has_value(), "a written number reads back");
    require(std::fabs(*back - value) <= std::fabs(value) * 5.5e-15,
            "it reads back within 15 digits");
    require(CStr(*back) == text, "its text reads back exactly");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const auto number = attempt([&] { return CDbl(text); });
    const auto whole = attempt([&] { return CInt(text); });
    const auto byte = attempt([&] { return CByte(text); });
    const auto boolean = attempt([&] { return CBool(text); });
    if (number) {
        require(std::isfinite(*number), "a number read is finite");
        checkDoubleRoundTrip(*number);
        // The integer conversions round the same number, half to even.
        const double rounded = std::nearbyint(*number);
        require(whole.has_value() == (rounded >= -32768 && rounded <= 32767),
                "CInt overflows exactly outside -32768..32767");
        require(!whole || *whole == rounded, "CInt rounds half to even");
        require(byte.has_value() == (rounded >= 0 && rounded <= 255),
                "CByte overflows exactly outside 0..255");
        require(!byte || *byte == rounded, "CByte rounds half to even");
        require(boolean.has_value() && *boolean == (*number != 0),
                "CBool of a number is whether it is not 0");
    } else {
        require(!whole && !byte, "no number, no integer");
    }

    // The same bytes as binary values, for numbers text rarely reaches.
    if (size >= sizeof(double)) {
        double value = 0;
        std::memcpy(&value, data, sizeof value);
        checkDoubleRoundTrip(value);
    }
    if (size >= sizeof(std::int16_t)) {
        std::int16_t value = 0;
        std::memcpy(&value, data, sizeof value);
        require(CInt(CStr(value)) == value, "an integer reads back");
        require(CDbl(CStr(value)) == value, "an integer reads back as a double");
        require(attempt([&] { return CByte(value); }).has_value() == (value >= 0 && value <= 255),
                "CByte of an integer checks 0..255");
        const auto character = attempt([&] { return platform::Chr(value); });
        require(character.has_value() == (value >= 0 && value <= 255), "Chr takes 0..255");
        require(!character || platform::Asc(*character) == value, "Asc reads Chr back");
    }
    for (bool value : {false, true}) {
        require(CBool(CStr(value)) == value, "a Boolean reads back");
    }
    const std::string upper = platform::UCase(text);
    require(upper.size() == text.size() && platform::UCase(upper) == upper,
            "UCase keeps the length and is done once");
    return 0;
}
