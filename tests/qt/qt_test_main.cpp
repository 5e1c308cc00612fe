// The Qt binding's widget tests run on Qt's offscreen platform: real widgets,
// real events, no display.
#include <gtest/gtest.h>

#include <QApplication>

#include "support/user_locale.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    if (!wisplet::testing::TakeUserLocale()) {
        return 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
