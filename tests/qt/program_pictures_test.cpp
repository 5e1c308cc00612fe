// The program's picture and its tray icon at the screen's density: drawn at
// the size that density needs, not a smaller drawing enlarged.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <cmath>

#include "platform/qt/program_icon.h"
#include "platform/qt/tray_icon_picture.h"

namespace wisplet::qt_tests {

namespace {

QImage drawing(int side) {
    return QImage(QStringLiteral(":/wisplet/hicolor/%1x%1.png").arg(side))
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The About window's picture, 32 pixels of the layout at each density.
TEST(ProgramPicture, IsDrawnForTheScreensDensity) {
    for (const qreal ratio : {1.0, 1.5, 2.0}) {
        const QPixmap picture = platform::qt::pictureResource("wisplet.ico", ratio);
        const int side = static_cast<int>(std::lround(32 * ratio));
        EXPECT_EQ(picture.size(), QSize(side, side)) << ratio;
        EXPECT_EQ(picture.deviceIndependentSize(), QSizeF(32, 32)) << ratio;
        QImage shown = picture.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        shown.setDevicePixelRatio(1.0);
        EXPECT_EQ(shown, drawing(side))
            << "at " << ratio << " the picture is not the " << side << "-pixel drawing";
    }
}

// The tray's slot of 22 device pixels, at each scaling: the 22-pixel drawing,
// unscaled, filling it.
TEST(TrayIconPicture, FillsTheSlotPixelForPixelAtEveryScaling) {
    for (const qreal ratio : {1.0, 1.5, 2.0}) {
        QImage slot(22, 22, QImage::Format_ARGB32_Premultiplied);
        slot.fill(Qt::transparent);
        slot.setDevicePixelRatio(ratio);
        {
            QPainter painter(&slot);
            // The slot as Qt's tray window sees it, in its own units.
            const int side = static_cast<int>(std::lround(22 / ratio));
            platform::qt::trayIconPicture().paint(&painter, QRect(0, 0, side, side));
        }
        slot.setDevicePixelRatio(1.0);
        EXPECT_EQ(slot, drawing(22)) << "at " << ratio;
    }
}

// A wider slot (a tray that gives more room): the drawing in its middle.
TEST(TrayIconPicture, SitsInTheMiddleOfAWiderSlot) {
    QImage slot(44, 22, QImage::Format_ARGB32_Premultiplied);
    slot.fill(Qt::transparent);
    slot.setDevicePixelRatio(2.0);
    {
        QPainter painter(&slot);
        platform::qt::trayIconPicture().paint(&painter, QRect(0, 0, 22, 11));
    }
    slot.setDevicePixelRatio(1.0);
    EXPECT_EQ(slot.copy(11, 0, 22, 22), drawing(22));
    QImage left(11, 22, QImage::Format_ARGB32_Premultiplied);
    left.fill(Qt::transparent);
    EXPECT_EQ(slot.copy(0, 0, 11, 22), left) << "something is drawn left of the middle";
}

}  // namespace
}  // namespace wisplet::qt_tests
