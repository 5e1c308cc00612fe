// Only the tray icon's own callback acts as a tray click: a real pointer
// moving over the options window, at whatever scaling this run has, goes
// through Qt's window system events into the program and neither empties the
// list nor opens the tray menu. The tray callback's mouse message stands
// where a move's x would: 514 a left release, 515 a double click, 517 a right
// release, so a window laid out wider than 517 pixels is where it matters.
#include <QFile>
#include <QWindow>
#include <set>

#include "qt_program_fixture.h"

namespace wisplet::qt_tests {

namespace {

const QByteArray filledList =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<xbel version=\"1.0\" "
    "xmlns:bookmark=\"http://www.freedesktop.org/standards/desktop-bookmarks\""
    " xmlns:mime=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
    "  <bookmark href=\"file:///tmp/report.txt\" added=\"2024-01-01T00:00:00Z\""
    " modified=\"2024-01-01T00:00:00Z\" visited=\"2024-01-01T00:00:00Z\"/>\n"
    "</xbel>\n";

class PointerMoves : public QtProgramTest {
  protected:
    [[nodiscard]] QString listPath() const {
        return data_.path() + QStringLiteral("/recently-used.xbel");
    }

    [[nodiscard]] QByteArray list() const {
        QFile file(listPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static bool trayMenuShown() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && widget->objectName() == QLatin1String("popup_mnuPop")) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(PointerMoves, RealMovesOverTheOptionsWindowNeverActAsTrayClicks) {
    {
        QFile file(listPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(filledList), filledList.size());
    }
    start();
    platform::qt::FormWindow* form = openOptions();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    QWindow* window = form->windowHandle();
    ASSERT_NE(window, nullptr);
    const QWidget* client = form->clientArea();
    const QPoint origin = client->mapTo(form, QPoint(0, 0));
    const int width = client->width();
    // The run's scaling may promise a window wide enough to reach the tray's
    // numbers; without that promise the test still moves over all of it.
    if (const int wide = qEnvironmentVariableIntValue("WISPLET_TEST_MIN_CLIENT_WIDTH"); wide > 0) {
        ASSERT_GE(width, wide) << "device pixel ratio " << form->devicePixelRatioF();
    }

    std::set<int> columns{514, 515, 517};
    for (int x = 0; x < width; x += 7) {
        columns.insert(x);
    }
    int moves = 0;
    for (int y = 0; y < client->height(); y += 6) {
        for (int x : columns) {
            if (x < width) {
                QTest::mouseMove(window, origin + QPoint(x, y));
                ++moves;
            }
        }
        settle();
        ASSERT_TRUE(list() == filledList) << "a move along y = " << y << " emptied the list";
        ASSERT_FALSE(trayMenuShown()) << "a move along y = " << y << " opened the tray menu";
    }
    EXPECT_GT(moves, 0);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(binding_->errors.empty());

    // The tray icon's own click still empties it.
    trayClick(QSystemTrayIcon::Trigger);
    EXPECT_TRUE(list() != filledList) << "the tray click did not empty the list";
}

}  // namespace

}  // namespace wisplet::qt_tests
