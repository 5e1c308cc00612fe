// The minutes box and its spinner.
#include "support/case_name.h"
#include "support/wisplet_fixture.h"

namespace wisplet::testing {
namespace {

using platform::VScrollBar;
using platform::headless::VK_BACK;
using platform::headless::VK_DELETE;
using platform::headless::VK_DOWN;
using platform::headless::VK_HOME;
using platform::headless::VK_RIGHT;
using platform::headless::VK_UP;

// Each test begins with the app started and the options window open, so txtDocs and VScroll1 are
// on a visible form.
class MinutesField : public WispletTest {
  protected:
    void SetUp() override {
        start();
        openOptions();
    }
    // These accessors go through the frmWisplet global each time rather than holding a reference.
    FrmWisplet& form() { return *frmWisplet; }
    platform::TextBox& box() { return frmWisplet->txtDocs; }
    VScrollBar& spinner() { return frmWisplet->VScroll1; }

    // Puts a text and the spinner where a case needs them, as a user would.
    void setUp(const std::string& text) {
        // Select-all, Delete, then paste replaces the whole text as a user would. The ASSERT stops
        // a case at once if the box did not end up holding exactly the text asked for.
        driver().selectAll(box());
        driver().pressKey(box(), VK_DELETE);
        driver().paste(box(), text);
        ASSERT_EQ(box().text(), text);
    }
};

// FilterKeyByTag takes a key code by reference. It keeps an accepted code, and for a refused one
// it sets the code to 0 and beeps once. Tag "A" accepts letters only and "N" digits only. Every
// other tag tried, including lower case, empty and "AN", accepts all printable characters, and
// codes outside 32..126 pass unchanged under every tag.
TEST_F(MinutesField, KeyFilterByTag) {
    // The 95 printable ASCII characters, codes 32 through 126.
    const std::string printable = [] {
        std::string all;
        for (int code = 32; code <= 126; ++code) {
            all.push_back(static_cast<char>(code));
        }
        return all;
    }();
    const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    const std::string digits = "0123456789";
    const std::vector<std::pair<std::string, std::string>> acceptedByTag = {
        {"A", letters},   {"N", digits},   {"a", printable},
        {"n", printable}, {"", printable}, {"AN", printable},
    };
    const std::vector<std::int16_t> outsidePrintable = {0,   8,   13,  22,  27,    31,
                                                        127, 160, 233, 255, 0x20AC};
    for (const auto& [tag, accepted] : acceptedByTag) {
        box().setTag(tag);
        for (char c : printable) {
            SCOPED_TRACE("tag \"" + tag + "\", character '" + std::string(1, c) + "'");
            auto code = static_cast<std::int16_t>(static_cast<unsigned char>(c));
            int beeps = platform().beeps();
            form().FilterKeyByTag(box(), code);
            bool accepts = accepted.find(c) != std::string::npos;
            EXPECT_EQ(code, accepts ? c : 0);
            // The beep count difference must be exactly one for a refused character and zero for
            // an accepted one.
            EXPECT_EQ(platform().beeps() - beeps, accepts ? 0 : 1);
        }
        for (std::int16_t code : outsidePrintable) {
            std::int16_t passed = code;
            form().FilterKeyByTag(box(), passed);
            EXPECT_EQ(passed, code) << "tag \"" << tag << "\", code " << code;
        }
    }
    // Under tag "A" a lower-case letter is accepted as typed.
    box().setTag("A");
    std::int16_t q = 'q';
    form().FilterKeyByTag(box(), q);
    EXPECT_EQ(q, 'q');  // accepted as typed, not upper-cased
}

// The minutes box refuses each of these, beeping once per key and leaving "5" untouched.
TEST_F(MinutesField, TypedCharactersOtherThanDigitsBeepAndChangeNothing) {
    setUp("5");
    for (std::string key : {"a", " ", "-", ".", "+"}) {
        int beeps = platform().beeps();
        driver().type(box(), key);
        EXPECT_EQ(platform().beeps(), beeps + 1) << key;
        EXPECT_EQ(box().text(), "5") << key;
    }
    // Above 126 the filter lets a character through; the spinner keeps its value.
    int beeps = platform().beeps();
    // "é" lies above 126, so the filter passes it without a beep. "5é" is no number, so the
    // spinner keeps 5, and one Backspace removes the whole character.
    driver().type(box(), "é");
    EXPECT_EQ(platform().beeps(), beeps);
    EXPECT_EQ(box().text(), "5é");
    EXPECT_EQ(spinner().value(), 5);
    driver().pressKey(box(), VK_BACK);
    EXPECT_EQ(box().text(), "5");
}

// One edit in the middle of a text: select replace characters at caret, type, then check the text
// and spinner.
struct Course {
    std::string name;
    std::string start;  // text before; the spinner follows it when it is 1..99
    int caret;          // where the edit happens
    int replace;        // characters selected there
    std::string typed;
    std::string text;
    int spinner;
};

void PrintTo(const Course& c, std::ostream* out) {
    *out << c.name;
}

class MinutesFieldCourse : public MinutesField, public ::testing::WithParamInterface<Course> {};

// The caret and selection are set after setUp, so the typed text replaces exactly replace
// characters at caret.
TEST_P(MinutesFieldCourse, TextAndSpinnerFeedEachOther) {
    const Course& c = GetParam();
    setUp(c.start);
    driver().select(box(), c.caret, c.replace);
    driver().type(box(), c.typed);
    EXPECT_EQ(box().text(), c.text);
    EXPECT_EQ(spinner().value(), c.spinner);
}

// Worked rows: "15" with the first character replaced by "0" gives "05", which becomes "5" with
// the spinner at 5 because the spinner held another value. A lone "0" becomes "1". "00" stays
// while the spinner keeps 10. A third character after "42" is refused.
INSTANTIATE_TEST_SUITE_P(
    Typed, MinutesFieldCourse,
    ::testing::Values(Course{"a number, spinner elsewhere: the plain form", "15", 0, 1, "0", "5",
                             5},
                      Course{"a number the spinner holds: stays as typed", "5", 0, 0, "0", "05", 5},
                      Course{"a lone zero becomes one", "37", 0, 2, "0", "1", 1},
                      Course{"two zeros stay, spinner keeps its value", "10", 0, 1, "0", "00", 10},
                      Course{"typing on grows to two digits", "4", 1, 0, "2", "42", 42},
                      Course{"the box keeps two characters", "42", 2, 0, "7", "42", 42}),
    NamedCase());

TEST_F(MinutesField, DeletingEverythingLeavesTheSpinnerToWriteItsNextValue) {
    // Deleting everything leaves the spinner alone; its next click writes its value.
    setUp("20");
    driver().selectAll(box());
    driver().pressKey(box(), VK_BACK);
    EXPECT_EQ(box().text(), "");
    EXPECT_EQ(spinner().value(), 20);
    // With the box empty the spinner still holds 20, so its upper arrow writes 21. Focus stays in
    // the box.
    driver().clickArrow(spinner(), VScrollBar::Arrow::Top);
    EXPECT_EQ(box().text(), "21");
    EXPECT_EQ(form().activeControl(), &box());
}

// One arrow-key case: the starting text, the key, and the expected text and spinner value.
struct ArrowCase {
    std::string start;
    std::int16_t key;
    std::string text;
    int value;  // the spinner after the key; -1 when it keeps its value
};

// Readable key names for printed cases and generated test names. Any other key prints as its
// number.
std::string keyName(std::int16_t key) {
    switch (key) {
        case VK_UP:
            return "Up";
        case VK_DOWN:
            return "Down";
        case VK_HOME:
            return "Home";
        case VK_RIGHT:
            return "Right";
        default:
            return std::to_string(key);
    }
}

void PrintTo(const ArrowCase& c, std::ostream* out) {
    *out << "\"" << c.start << "\" key " << keyName(c.key);
}

class MinutesFieldArrowKey : public MinutesField,
                             public ::testing::WithParamInterface<ArrowCase> {};

// Up and Down step the number by one, clamped to 1..99. "00" snaps to 1 either way, and text that
// is no number, or empty, leaves both the text and the spinner alone. Home and Right change
// nothing.
TEST_P(MinutesFieldArrowKey, ArrowKeysStepWithinOneToNinetyNine) {
    const ArrowCase& c = GetParam();
    setUp(c.start);
    int spinnerBefore = spinner().value();
    driver().pressKey(box(), c.key);
    EXPECT_EQ(box().text(), c.text);
    EXPECT_EQ(spinner().value(), c.value < 0 ? spinnerBefore : c.value);
    EXPECT_TRUE(platform().errors().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, MinutesFieldArrowKey,
    ::testing::Values(ArrowCase{"5", VK_UP, "6", 6}, ArrowCase{"6", VK_DOWN, "5", 5},
                      ArrowCase{"99", VK_UP, "99", 99}, ArrowCase{"98", VK_UP, "99", 99},
                      ArrowCase{"1", VK_DOWN, "1", 1}, ArrowCase{"2", VK_DOWN, "1", 1},
                      ArrowCase{"00", VK_DOWN, "1", 1}, ArrowCase{"00", VK_UP, "1", 1},
                      ArrowCase{"50", VK_UP, "51", 51}, ArrowCase{"", VK_UP, "", -1},
                      ArrowCase{"", VK_DOWN, "", -1}, ArrowCase{"ab", VK_UP, "ab", -1},
                      ArrowCase{"ab", VK_DOWN, "ab", -1}, ArrowCase{"7", VK_HOME, "7", 7},
                      ArrowCase{"7", VK_RIGHT, "7", 7}),
    [](const ::testing::TestParamInfo<ArrowCase>& testCase) {
        // A gtest test name cannot come from an empty string, so an empty start is named "Empty".
        const std::string start = testCase.param.start.empty() ? "Empty" : testCase.param.start;
        return CaseName(start + " " + keyName(testCase.param.key));
    });

TEST_F(MinutesField, ArrowKeysOnAPastedFractionLeaveAWholeNumber) {
    // A pasted number that is no whole one, over a spinner at 1 (which the
    // text's 1 would not move): the arrows leave a whole number, never "1.".
    for (std::int16_t key : {VK_UP, VK_DOWN}) {
        SCOPED_TRACE("\".5\" key " + std::to_string(key));
        // Setting "1" first leaves the spinner at 1 before ".5" is pasted, as the ASSERT below
        // checks.
        setUp("1");
        setUp(".5");
        ASSERT_EQ(spinner().value(), 1);
        driver().pressKey(box(), key);
        EXPECT_EQ(box().text(), "1");
    }
    EXPECT_TRUE(platform().errors().empty());
}

// The upper arrow at 99 and the lower arrow at 1 leave both the spinner and the text unchanged,
// while the opposite arrow still steps by one.
TEST_F(MinutesField, SpinnerArrowsStopAtBothEnds) {
    setUp("99");
    driver().clickArrow(spinner(), VScrollBar::Arrow::Top);
    EXPECT_EQ(spinner().value(), 99);
    EXPECT_EQ(box().text(), "99");
    driver().clickArrow(spinner(), VScrollBar::Arrow::Bottom);
    EXPECT_EQ(box().text(), "98");

    setUp("1");
    driver().clickArrow(spinner(), VScrollBar::Arrow::Bottom);
    EXPECT_EQ(spinner().value(), 1);
    driver().clickArrow(spinner(), VScrollBar::Arrow::Top);
    EXPECT_EQ(box().text(), "2");

    // Out of step ("00" over 10): the upper arrow goes on from the spinner.
    setUp("10");
    // Replacing the "1" of "10" with "0" leaves "00", which the spinner does not follow, so it
    // still holds 10.
    driver().select(box(), 0, 1);
    driver().type(box(), "0");
    ASSERT_EQ(box().text(), "00");
    driver().clickArrow(spinner(), VScrollBar::Arrow::Top);
    EXPECT_EQ(box().text(), "11");
    EXPECT_EQ(spinner().value(), 11);
}

// After a step by the arrow keys or the spinner the whole number is selected,
// so that typing replaces it; typing itself selects nothing.
enum class Step { Up, Down, UpperArrow, LowerArrow };

// One case of typing after steps: the steps taken from start, then the text typed and the text
// expected.
struct ReplaceCase {
    std::string name;
    std::string start;
    std::vector<Step> steps;
    std::string typed;
    std::string text;
};

void PrintTo(const ReplaceCase& c, std::ostream* out) {
    *out << c.name;
}

class MinutesFieldTypingAfterAStep : public MinutesField,
                                     public ::testing::WithParamInterface<ReplaceCase> {};

TEST_P(MinutesFieldTypingAfterAStep, ReplacesTheNumber) {
    const ReplaceCase& c = GetParam();
    setUp("20");  // the spinner away from the cases' numbers
    setUp(c.start);
    for (Step step : c.steps) {
        switch (step) {
            case Step::Up:
                driver().pressKey(box(), VK_UP);
                break;
            case Step::Down:
                driver().pressKey(box(), VK_DOWN);
                break;
            case Step::UpperArrow:
                driver().clickArrow(spinner(), VScrollBar::Arrow::Top);
                break;
            case Step::LowerArrow:
                driver().clickArrow(spinner(), VScrollBar::Arrow::Bottom);
                break;
        }
    }
    driver().type(box(), c.typed);
    EXPECT_EQ(box().text(), c.text);
    EXPECT_TRUE(platform().errors().empty());
}

// Worked rows: from "1", three Ups reach 4 with it selected, so typing "5" gives "5" rather than
// "45". "5" then Up gives a selected "6", and a typed "0" replaces it and becomes "1" by the
// lone-zero rule. With no step, typing appends, so "15" stays whole.
INSTANTIATE_TEST_SUITE_P(
    Steps, MinutesFieldTypingAfterAStep,
    ::testing::Values(
        ReplaceCase{"up three times from one", "1", {Step::Up, Step::Up, Step::Up}, "5", "5"},
        ReplaceCase{"down", "7", {Step::Down}, "3", "3"},
        ReplaceCase{"up at ninety nine", "99", {Step::Up}, "4", "4"},
        ReplaceCase{"down on two zeros", "00", {Step::Down}, "2", "2"},
        ReplaceCase{"two digits replace", "5", {Step::Up}, "42", "42"},
        ReplaceCase{"the upper spinner arrow", "5", {Step::UpperArrow}, "8", "8"},
        ReplaceCase{"the lower spinner arrow", "5", {Step::LowerArrow}, "8", "8"},
        ReplaceCase{"the spinner on an empty box", "", {Step::UpperArrow}, "3", "3"},
        ReplaceCase{"a zero over the number is one", "5", {Step::Up}, "0", "1"},
        ReplaceCase{"typing alone grows the number", "", {}, "15", "15"}),
    NamedCase());

// The box holds at most two characters whether text is pasted or set by code. "345" is cut to
// "34", and the spinner follows to 34.
TEST_F(MinutesField, PastedTextIsCutToTwoCharacters) {
    setUp("");
    driver().paste(box(), "345");
    EXPECT_EQ(box().text(), "34");
    EXPECT_EQ(spinner().value(), 34);
    box().setText("123");  // assigned by a program: the same limit
    EXPECT_EQ(box().text(), "12");
}

}  // namespace
}  // namespace wisplet::testing
