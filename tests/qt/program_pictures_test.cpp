// The program's picture at the screen's density: drawn at the size that
// density needs, not a smaller drawing enlarged.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <cmath>

#include "platform/qt/program_icon.h"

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

}  // namespace
}  // namespace wisplet::qt_tests
