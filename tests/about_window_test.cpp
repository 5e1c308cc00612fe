// The About window: modal over the options window, its links and Read Me.
#include <string>

#include "forms/build_info.h"
#include "platform/runtime.h"
#include "support/wisplet_fixture.h"

namespace wisplet::testing {
namespace {

class AboutWindow : public WispletTest {
  protected:
    FrmAbout& openAbout() {
        start();
        openOptions();
        driver().pick(frmWisplet->mnuAbout);
        EXPECT_FALSE(frmAbout.isNothing());
        return *frmAbout;
    }
    const platform::headless::ShellExecuteCall& lastOpened() {
        return platform().shell().executeCalls().back();
    }
};

TEST_F(AboutWindow, OpensModalCentredOnTheOptionsWindow) {
    FrmAbout& about = openAbout();
    FrmWisplet& owner = *frmWisplet;
    EXPECT_TRUE(about.visible());
    EXPECT_EQ(owner.modalChild(), &about);
    EXPECT_EQ(about.left(), owner.left() - 547);
    EXPECT_EQ(about.top(), owner.top() - 60);
    // The options window takes no input meanwhile; the tray still works.
    driver().click(owner.cmdOkay);
    driver().pressClose(owner);
    EXPECT_TRUE(owner.visible());
    EXPECT_FALSE(owner.mnuOptions.enabled());
    trayClick(LeftUp);
    EXPECT_EQ(clears(), 1);
    // No close box, and neither button answers Esc (sent to About itself:
    // its blocked owner would take no key at all).
    driver().pressClose(about);
    driver().pressKey(about, platform::headless::VK_ESCAPE);
    EXPECT_TRUE(about.visible());
    EXPECT_TRUE(platform().shell().executeCalls().empty());
}

// The expected places are worked out by hand from the layouts, not by the
// code's formula. The headless frame adds 120 twips across and 750 down, of
// which 300 are the menu bar that About lacks. Outer sizes: the options window
// 2835 + 120 = 2955 by 2130 + 750 = 2880; About 3930 + 120 = 4050 by
// 2550 + 450 = 3000. So About lies (2955 - 4050) / 2 = -547 (halved toward
// zero) across and (2880 - 3000) / 2 = -60 down from its owner's corner.
TEST_F(AboutWindow, IsCentredOnWhereverItsOwnerStands) {
    start();
    openOptions();
    FrmWisplet& owner = *frmWisplet;
    struct Case {
        int ownerLeft;
        int ownerTop;
        int left;
        int top;
    };
    for (const Case& c :
         {Case{1500, 900, 953, 840}, Case{0, 0, -547, -60}, Case{-2000, -1000, -2547, -1060}}) {
        SCOPED_TRACE(std::to_string(c.ownerLeft) + ", " + std::to_string(c.ownerTop));
        owner.Move(c.ownerLeft, c.ownerTop);
        driver().pick(owner.mnuAbout);
        ASSERT_FALSE(frmAbout.isNothing());
        EXPECT_EQ(frmAbout->left(), c.left);
        EXPECT_EQ(frmAbout->top(), c.top);
        driver().click(frmAbout->cmdClose);
    }
}

TEST_F(AboutWindow, ReadMeAndLinksOpenThroughTheShellAndLeaveTheWindowOpen) {
    platform().setAppPath("/usr/share/wisplet");
    FrmAbout& about = openAbout();
    const std::string mail = std::string("mailto:") + forms::build_info::SupportEmail;
    EXPECT_EQ(about.lblEmail.caption(), forms::build_info::SupportEmail);

    struct Expected {
        platform::CommandButton* button;
        platform::Label* label;
        std::string target;
    };
    for (const auto& [button, label, target] :
         {Expected{&about.cmdRead, nullptr, "/usr/share/wisplet/Readme.txt"},
          Expected{nullptr, &about.lblEmail, mail},
          Expected{nullptr, &about.lblWeb, about.lblWeb.caption()},
          Expected{&about.cmdRead, nullptr, "/usr/share/wisplet/Readme.txt"}}) {
        SCOPED_TRACE(target);
        std::size_t before = platform().shell().executeCalls().size();
        if (button != nullptr) {
            driver().click(*button);
        } else {
            driver().click(*label);
        }
        ASSERT_EQ(platform().shell().executeCalls().size(), before + 1);
        EXPECT_EQ(lastOpened().owner, about.hWnd());
        EXPECT_EQ(lastOpened().verb, "Open");
        EXPECT_EQ(lastOpened().file, target);
        EXPECT_FALSE(lastOpened().parameters);
        EXPECT_FALSE(lastOpened().directory);
        EXPECT_EQ(lastOpened().showCommand, 3);
        EXPECT_TRUE(about.visible());
    }
}

TEST_F(AboutWindow, ReadMePathHasExactlyOneSeparator) {
    const char s = platform::PathSeparator;
    const std::string sep(1, s);
    EXPECT_EQ(ReadmePath(sep + "opt" + sep + "wisplet"),
              sep + "opt" + sep + "wisplet" + sep + "Readme.txt");
    EXPECT_EQ(ReadmePath(sep + "opt" + sep + "wisplet" + sep),
              sep + "opt" + sep + "wisplet" + sep + "Readme.txt");
    EXPECT_EQ(ReadmePath(sep), sep + "Readme.txt");
}

TEST_F(AboutWindow, CloseReleasesItAndTheNextOpeningBuildsAFreshWindow) {
    FrmAbout& first = openAbout();
    std::weak_ptr<FrmAbout> firstInstance = frmAbout.shared();
    driver().click(first.cmdClose);
    EXPECT_TRUE(frmAbout.isNothing());
    EXPECT_TRUE(firstInstance.expired());
    FrmWisplet& owner = *frmWisplet;
    EXPECT_EQ(owner.modalChild(), nullptr);
    EXPECT_FALSE(owner.mnuOptions.enabled());
    EXPECT_TRUE(owner.visible());

    driver().pick(owner.mnuAbout);
    ASSERT_FALSE(frmAbout.isNothing());
    EXPECT_TRUE(frmAbout->visible());
    // Close is first in the Tab order, so it has the focus.
    EXPECT_EQ(frmAbout->activeControl(), &frmAbout->cmdClose);
    EXPECT_EQ(frmAbout->Label1.caption(),
              std::string("Version:") + std::string(14, ' ') + forms::build_info::Version);
}

TEST_F(AboutWindow, ExitFromTheTrayWhileItShowsEndsCleanly) {
    openAbout();
    ASSERT_TRUE(trayMenu(frmWisplet->mnuExit));
    EXPECT_TRUE(platform().quitCalled());
    EXPECT_TRUE(stored("txtDocs").has_value());
}

}  // namespace
}  // namespace wisplet::testing
