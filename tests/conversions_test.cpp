/*
 * Checks the conversion functions against tables of inputs, each paired with the value or the
 * run-time error number that the conversion must produce. Every conversion runs through outcomeOf,
 * which turns either result into one comparable Outcome, so a single table row can state the
 * expected results of the integer, byte and double conversions side by side.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/conversions.h"
#include "platform/runtime_error.h"

namespace {

using platform::ErrorNumber;
using platform::RuntimeError;

// The outcome of a conversion: its value as a double, or the error it raised.
struct Outcome {
    std::optional<double> value;
    std::optional<ErrorNumber> error;
};

// Only RuntimeError is caught; any other exception escapes and fails the test.
template <typename Convert>
Outcome outcomeOf(Convert convert) {
    try {
        // The cast to double lets int16, byte, bool and double results share one Outcome and
        // compare equal to the table's values, with true as 1.
        return {static_cast<double>(convert()), std::nullopt};
    } catch (const RuntimeError& e) {
        return {std::nullopt, e.number()};
    }
}

constexpr auto Mismatch = ErrorNumber::TypeMismatch;
constexpr auto Overflow = ErrorNumber::Overflow;

struct TextCase {
    std::string text;
    Outcome toInt;
    Outcome toByte;
    Outcome toDouble;
};

Outcome ok(double v) {
    return {v, std::nullopt};
}
Outcome fails(ErrorNumber n) {
    return {std::nullopt, n};
}

TEST(Conversions, TextToNumbers) {
    // The integer conversion accepts -32768 to 32767 and the byte conversion 0 to 255, so "-1",
    // "256" and "32768" overflow one or both. Rounding goes to the even neighbour: "2.5" gives 2
    // and "3.5" gives 4. "1e2" and "&H1F" are read as numbers (100 and 31), while empty, blank or
    // partly numeric text is a type mismatch.
    const std::vector<TextCase> cases = {
        {"5", ok(5), ok(5), ok(5)},
        {"05", ok(5), ok(5), ok(5)},
        {"00", ok(0), ok(0), ok(0)},
        {"99", ok(99), ok(99), ok(99)},
        {" 7 ", ok(7), ok(7), ok(7)},
        {"-1", ok(-1), fails(Overflow), ok(-1)},
        {"+3", ok(3), ok(3), ok(3)},
        {"2.5", ok(2), ok(2), ok(2.5)},  // halves round to even
        {"3.5", ok(4), ok(4), ok(3.5)},
        {"255", ok(255), ok(255), ok(255)},
        {"256", ok(256), fails(Overflow), ok(256)},
        {"32767", ok(32767), fails(Overflow), ok(32767)},
        {"32768", fails(Overflow), fails(Overflow), ok(32768)},
        {"-32768", ok(-32768), fails(Overflow), ok(-32768)},
        {"1e2", ok(100), ok(100), ok(100)},
        {"&H1F", ok(31), ok(31), ok(31)},
        {"", fails(Mismatch), fails(Mismatch), fails(Mismatch)},
        {"  ", fails(Mismatch), fails(Mismatch), fails(Mismatch)},
        {"abc", fails(Mismatch), fails(Mismatch), fails(Mismatch)},
        {"5a", fails(Mismatch), fails(Mismatch), fails(Mismatch)},
        {"-", fails(Mismatch), fails(Mismatch), fails(Mismatch)},
        {".", fails(Mismatch), fails(Mismatch), fails(Mismatch)},
        {"1 2", fails(Mismatch), fails(Mismatch), fails(Mismatch)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("text \"" + c.text + "\"");
        // Each row's three expectations are checked in turn against the conversion they belong to.
        for (auto [actual, expected] :
             {std::pair{outcomeOf([&] { return platform::CInt(c.text); }), c.toInt},
              std::pair{outcomeOf([&] { return platform::CByte(c.text); }), c.toByte},
              std::pair{outcomeOf([&] { return platform::CDbl(c.text); }), c.toDouble}}) {
            EXPECT_EQ(actual.value, expected.value);
            EXPECT_EQ(actual.error, expected.error);
        }
    }
}

TEST(Conversions, TextToBoolean) {
    // Case does not matter for the words, and any numeric text converts too: "-1" and "1" are true
    // and "0" is false.
    const std::vector<std::pair<std::string, Outcome>> cases = {
        {"True", ok(1)},
        {"true", ok(1)},
        {"TRUE", ok(1)},
        {"False", ok(0)},
        {"fAlSe", ok(0)},
        {"-1", ok(1)},
        {"0", ok(0)},
        {"1", ok(1)},
        {"", fails(Mismatch)},
        {"yes", fails(Mismatch)},
        {"Truee", fails(Mismatch)},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE("text \"" + text + "\"");
        // Clang 14 cannot capture a structured binding.
        Outcome actual = outcomeOf([&input = text] { return platform::CBool(input); });
        EXPECT_EQ(actual.value, expected.value);
        EXPECT_EQ(actual.error, expected.error);
    }
}

TEST(Conversions, ValuesToTextReadBackAsTheSameValue) {
    EXPECT_EQ(platform::CStr(true), "True");
    EXPECT_EQ(platform::CStr(false), "False");
    EXPECT_TRUE(platform::CBool(platform::CStr(true)));
    EXPECT_FALSE(platform::CBool(platform::CStr(false)));
    EXPECT_EQ(platform::CStr(std::int16_t{7}), "7");
    EXPECT_EQ(platform::CStr(6.0), "6");
    EXPECT_EQ(platform::CStr(-1.0), "-1");
    EXPECT_EQ(platform::CStr(100.0), "100");
    EXPECT_EQ(platform::CStr(2.5), "2.5");
    // Fractions and large or small values: 15 significant digits, a point,
    // a capital E and a two-digit exponent, on every system.
    const struct {
        double value;
        const char* text;
    } general[] = {
        {0.1 + 0.2, "0.3"},      {1.0 / 3, "0.333333333333333"},
        {-0.000015, "-1.5E-05"}, {1e15, "1E+15"},
        {1.5e20, "1.5E+20"},     {123456789012345678.0, "1.23456789012346E+17"},
        {2.5e-300, "2.5E-300"},
    };
    for (const auto& [value, text] : general) {
        EXPECT_EQ(platform::CStr(value), text);
        // Reading the text back and formatting it again must give the same text, so what is
        // written and what is read stay consistent.
        EXPECT_EQ(platform::CStr(platform::CDbl(text)), text);
    }
}

TEST(Conversions, CharactersAndByteRange) {
    EXPECT_EQ(platform::Asc(platform::UCase(platform::Chr('q'))), 'Q');
    EXPECT_EQ(platform::UCase("a5-"), "A5-");
    // An empty string has no first character, and Asc raises InvalidProcedureCall for it.
    EXPECT_EQ(outcomeOf([] { return platform::Asc(""); }).error, ErrorNumber::InvalidProcedureCall);
    // The byte conversion of a 16-bit integer keeps the same 0 to 255 range as the text
    // conversion: 256 and -1 overflow, and 255 passes.
    EXPECT_EQ(outcomeOf([] { return platform::CByte(std::int16_t{256}); }).error, Overflow);
    EXPECT_EQ(outcomeOf([] { return platform::CByte(std::int16_t{-1}); }).error, Overflow);
    EXPECT_EQ(platform::CByte(std::int16_t{255}), 255);
}

}  // namespace
