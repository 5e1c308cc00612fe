// The two forms' layouts, held to the tables they were drawn from: every
// control in its stacking order, with its container, caption, place, size,
// Tab index and the buttons that answer Enter and Esc.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "forms/build_info.h"
#include "forms/frm_about_layout.h"
#include "forms/frm_wisplet_layout.h"

namespace {

using platform::ControlKind;

// One control of a layout, flattened to the fields under test. The defaulted == compares every
// field, so any difference in any control fails the whole vector comparison.
struct Row {
    std::string name;
    ControlKind kind;
    std::string container;
    std::string caption;
    int left;
    int top;
    int width;
    int height;
    int tab;
    // isDefault and isCancel default to false, so rows for controls that are not buttons can leave
    // them out.
    bool isDefault = false;
    bool isCancel = false;
    bool operator==(const Row&) const = default;
};

// Prints every field, so a failed vector comparison shows which control and which value differ.
void PrintTo(const Row& r, std::ostream* out) {
    *out << r.name << " in \"" << r.container << "\" \"" << r.caption << "\" " << r.left << ","
         << r.top << " " << r.width << "x" << r.height << " tab " << r.tab
         << (r.isDefault ? " default" : "") << (r.isCancel ? " cancel" : "");
}

// Copies the controls in the order layout.controls holds them. Comparing whole vectors therefore
// checks the stacking order as well as each control.
std::vector<Row> rowsOf(const platform::FormLayout& layout) {
    std::vector<Row> rows;
    for (const auto& c : layout.controls) {
        rows.push_back(Row{c.name, c.kind, c.container, c.caption, c.left, c.top, c.width, c.height,
                           c.tabIndex, c.isDefault, c.isCancel});
    }
    return rows;
}

// Short aliases keep the expected tables one row per control.
constexpr auto Button = ControlKind::CommandButton;
constexpr auto Frame = ControlKind::Frame;
constexpr auto Label = ControlKind::Label;

TEST(Layouts, MainFormAsDrawn) {
    const platform::FormLayout& layout = forms::frmWispletLayout();
    EXPECT_EQ(layout.caption, "Wisplet");
    EXPECT_EQ(layout.clientWidth, 2835);
    EXPECT_EQ(layout.clientHeight, 2130);
    EXPECT_TRUE(layout.controlBox);
    EXPECT_TRUE(layout.minButton);
    EXPECT_FALSE(layout.maxButton);
    // Built rather than typed out so that the 14 spaces between "Every:" and "minute(s)" are
    // counted explicitly.
    const std::string minutesLine = "Every:" + std::string(14, ' ') + "minute(s)";
    // The timer has no place and tab index -1. cmdOkay is the default button and cmdCancel the
    // cancel button, which is why the keyboard tests see Enter as OK and Esc as Cancel. The tab
    // indexes run optDDouble 0, optDMinutes 1, txtDocs 2, cmdOkay 3, cmdCancel 4, the order the
    // keyboard table walks with Tab.
    const std::vector<Row> expected = {
        {"tmrDocs", ControlKind::Timer, "", "", 0, 0, 0, 0, -1},
        {"cmdOkay", Button, "", "&Okay", 1035, 1755, 840, 345, 3, true, false},
        {"cmdCancel", Button, "", "&Cancel", 1935, 1755, 840, 345, 4, false, true},
        {"fraDocs", Frame, "", "", 30, -75, 2775, 1785, 5},
        {"VScroll1", ControlKind::VScrollBar, "fraDocs", "", 1260, 1200, 135, 270, 7},
        {"txtDocs", ControlKind::TextBox, "fraDocs", "1", 960, 1215, 285, 255, 2},
        {"optDMinutes", ControlKind::OptionButton, "fraDocs", minutesLine, 120, 1245, 2550, 225, 1},
        {"optDDouble", ControlKind::OptionButton, "fraDocs",
         "Only on Double Click of System Tray icon ", 120, 705, 2580, 405, 0},
        {"Label1", Label, "fraDocs", "Empty Documents Menu every:", 240, 345, 2220, 255, 6},
    };
    EXPECT_EQ(rowsOf(layout), expected);

    // Each menu item is flattened to "parent/name caption". Top-level menus have an empty parent,
    // so they begin with "/", and "-" captions are separators. The vector comparison also fixes
    // the order of the items.
    std::vector<std::string> menus;
    for (const auto& menu : layout.menus) {
        menus.push_back(menu.parent + "/" + menu.name + " " + menu.caption);
    }
    EXPECT_EQ(menus, (std::vector<std::string>{"/mnuPop &File", "mnuPop/mnuEmpty &Wisplet",
                                               "mnuPop/mnuSep2 -", "mnuPop/mnuOptions &Options",
                                               "mnuPop/mnuSep -", "mnuPop/mnuExit E&xit",
                                               "/mnuHelp &Help", "mnuHelp/mnuAbout &About"}));
}

// The About window has no control box, so it can only be left through its own buttons.
TEST(Layouts, AboutWindowAsDrawn) {
    const platform::FormLayout& layout = forms::frmAboutLayout();
    EXPECT_EQ(layout.caption, "About Wisplet");
    EXPECT_EQ(layout.clientWidth, 3930);
    EXPECT_EQ(layout.clientHeight, 2550);
    EXPECT_FALSE(layout.controlBox);
    EXPECT_FALSE(layout.maxButton);
    namespace info = forms::build_info;
    // Neither button answers Enter or Esc of its own.
    const std::vector<Row> expected = {
        {"Picture1", ControlKind::PictureBox, "", "", 3240, 315, 495, 495, 11},
        {"cmdRead", Button, "", "&Read Me", 2865, 1665, 945, 345, 1},
        {"Frame2", Frame, "", "Support Information", 30, 945, 3885, 1170, 6},
        {"lblEmail", Label, "Frame2", info::SupportEmail, 1065, 705, 1455, 195, 10},
        {"Label6", Label, "Frame2", "E-mail:", 195, 705, 615, 255, 9},
        {"lblWeb", Label, "Frame2", info::WebAddress, 1065, 345, 1935, 195, 8},
        {"Label4", Label, "Frame2", "Web Site:", 195, 345, 735, 255, 7},
        {"Frame1", Frame, "", "Version Information", 15, 45, 3030, 855, 2},
        {"Label2", Label, "Frame1", "Build Date:" + std::string(9, ' ') + info::BuildDate, 225, 510,
         2130, 195, 4},
        {"Label1", Label, "Frame1", "Version:" + std::string(14, ' ') + info::Version, 225, 270,
         1515, 195, 3},
        {"cmdClose", Button, "", "&Close", 60, 2175, 1035, 330, 0},
        {"Label3", Label, "", info::RightsNotice, 1170, 2265, 2775, 255, 5},
    };
    // cmdClose has tab index 0, so it takes the first focus when About opens, which the keyboard
    // test checks. The captions built from build_info constants keep these rows in step with those
    // values.
    EXPECT_EQ(rowsOf(layout), expected);
}

}  // namespace
