// The About window: modal over the options window, its links and Read Me.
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
    EXPECT_EQ(about.left(), owner.left() + (owner.width() - about.width()) / 2);
    EXPECT_EQ(about.top(), owner.top() + (owner.height() - about.height()) / 2);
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
