// The whole program on the Qt binding, with its settings and data folders in
// a throwaway place, and ways to find its real widgets.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "about/frm_about.h"
#include "app/frm_wisplet.h"
#include "platform/qt/form_window.h"
#include "platform/qt/option_widget.h"
#include "platform/qt/qt_binding.h"
#include "platform/qt/spinner_widget.h"

namespace wisplet::qt_tests {

// The binding, with the beep and the end counted instead of only done.
class RecordingBinding : public platform::qt::QtBinding {
  public:
    // Each override only records the call and never calls the QtBinding version, so a test can
    // read beeps, quits and errors afterwards to see what a step caused.
    void beep() override { ++beeps; }
    void quit() override { ++quits; }
    void reportError(const std::string& message) override { errors.push_back(message); }

    // Both counts start at zero in each test, because SetUp builds a new binding every time.
    int beeps = 0;
    int quits = 0;
    std::vector<std::string> errors;
};

class QtProgramTest : public ::testing::Test {
  protected:
    // The XDG variables are set before the binding is made, so code that reads them from this
    // point on finds the two throwaway folders; config_ and data_ are members, so each test gets
    // fresh, empty folders that QTemporaryDir removes when the fixture is destroyed.
    void SetUp() override {
        qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
        qputenv("XDG_DATA_HOME", data_.path().toLocal8Bit());
        binding_ = std::make_unique<RecordingBinding>();
    }

    // The windows are closed and the two form globals cleared before the binding is destroyed;
    // sending DeferredDelete then runs any pending deleteLater deletions now, so nothing from this
    // test lingers into the next test's event processing.
    void TearDown() override {
        binding_->closeAllWindows();
        frmAbout.setNothing();
        frmWisplet.setNothing();
        binding_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    // The settle after StartWisplet lets events posted during startup run before a test looks at
    // widgets or files.
    void start() {
        StartWisplet();
        settle();
    }

    // Three passes, because handling one batch of events can post more; a chain of steps nested
    // deeper than three is still pending when this returns.
    static void settle() {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
        }
    }

    // This is the file QtSettingsStore writes in config_, which the damaged-settings test fills
    // before start().
    [[nodiscard]] QString settingsPath() const {
        return config_.path() + QStringLiteral("/Brantwick.conf");
    }

  public:
    // Returns the first FormWindow among all widgets whose objectName matches, or nullptr if there
    // is none; if two windows share a name, which one is returned depends on allWidgets' order.
    static platform::qt::FormWindow* window(const char* formName) {
        for (QWidget* widget : QApplication::allWidgets()) {
            auto* window = qobject_cast<platform::qt::FormWindow*>(widget);
            if (window != nullptr && window->objectName() == QLatin1String(formName)) {
                return window;
            }
        }
        return nullptr;
    }

    // Gives nullptr when the form is missing or has no descendant of type W with that name;
    // findChild searches recursively.
    template <typename W>
    static W* widget(const char* formName, const char* controlName) {
        platform::qt::FormWindow* form = window(formName);
        return form != nullptr ? form->findChild<W*>(QLatin1String(controlName)) : nullptr;
    }

    static platform::qt::FormWindow* options() { return window("frmWisplet"); }
    static QLineEdit* minutesBox() { return widget<QLineEdit>("frmWisplet", "txtDocs"); }

    // A menu bar item is found as a QAction child of the form by its object name, like any other
    // control.
    static QAction* menuBarItem(const char* formName, const char* itemName) {
        return widget<QAction>(formName, itemName);
    }

  protected:
    // The tray icon's click, as the tray host reports it.
    void trayClick(QSystemTrayIcon::ActivationReason reason) {
        // The reason is passed straight to the shell tray's activate, and settle lets the
        // program's handling finish before the caller checks its effects.
        binding_->shell().tray().activate(reason);
        settle();
    }

    // Right-clicks the tray icon and returns the menu that opens.
    QMenu* openTrayMenu() {
        trayClick(QSystemTrayIcon::Context);
        // A popup menu is its own top-level window, so the search is over topLevelWidgets; only a
        // visible one counts, so a menu left closed by an earlier call is not returned.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* menu = qobject_cast<QMenu*>(widget);
            if (menu != nullptr && menu->isVisible() &&
                menu->objectName() == QLatin1String("popup_mnuPop")) {
                return menu;
            }
        }
        return nullptr;
    }

    // Only the menu's direct actions are searched, not those of its submenus; nullptr if none
    // matches.
    static QAction* item(QMenu* menu, const char* name) {
        for (QAction* action : menu->actions()) {
            if (action->objectName() == QLatin1String(name)) {
                return action;
            }
        }
        return nullptr;
    }

    // The options window, opened from the tray menu as the user does.
    platform::qt::FormWindow* openOptions() {
        // A missing menu is recorded with EXPECT and not ASSERT, because this helper returns a
        // value; the test then goes on with whatever options() finds, which may be nullptr.
        QMenu* menu = openTrayMenu();
        EXPECT_NE(menu, nullptr);
        if (menu != nullptr) {
            item(menu, "mnuOptions")->trigger();
            menu->close();
        }
        settle();
        return options();
    }

    QTemporaryDir config_;
    QTemporaryDir data_;
    std::unique_ptr<RecordingBinding> binding_;
};

}  // namespace wisplet::qt_tests
