#include "platform/qt/tray_icon_picture.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/qt/program_icon.h"

namespace platform::qt {

namespace {

// The size an XEmbed tray gives an icon, in device pixels.
constexpr int XEmbedIconPixels = 22;
constexpr double SizeTolerance = 1e-6;

// Paints the largest drawn size that fits the rectangle in device pixels,
// unscaled, in its middle; everything else is the program's icon's.
class DevicePixelIconEngine : public QIconEngine {
  public:
    explicit DevicePixelIconEngine(QIcon icon) : icon_(std::move(icon)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio = painter->device() != nullptr ? painter->device()->devicePixelRatio()
                                                         : qApp->devicePixelRatio();
        const int left = static_cast<int>(std::lround(rect.x() * ratio));
        const int top = static_cast<int>(std::lround(rect.y() * ratio));
        const int width = static_cast<int>(std::lround(rect.width() * ratio));
        const int height = static_cast<int>(std::lround(rect.height() * ratio));
        const int side = std::min(width, height);
        int drawn = 0;
        for (const QSize& size : icon_.availableSizes(mode, state)) {
            if (size.width() <= side && size.width() > drawn) {
                drawn = size.width();
            }
        }
        if (drawn == 0) {
            drawn = side;  // smaller than every drawn size
        }
        QPixmap pixmap = icon_.pixmap(QSize(drawn, drawn), 1.0, mode, state);
        pixmap.setDevicePixelRatio(ratio);
        // The corner on a whole device pixel, so nothing is resampled.
        const int x = left + (width - drawn) / 2;
        const int y = top + (height - drawn) / 2;
        painter->drawPixmap(QPointF(x / ratio, y / ratio), pixmap);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon_.pixmap(size, mode, state);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return icon_.pixmap(size, scale, mode, state);
    }

    // The whole room: paint centres the drawing in device pixels itself, where
    // Qt would centre a smaller rectangle in whole units of the scale.
    QSize actualSize(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
        return size;
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon_.availableSizes(mode, state);
    }

    [[nodiscard]] QIconEngine* clone() const override { return new DevicePixelIconEngine(icon_); }
    [[nodiscard]] QString key() const override { return QStringLiteral("DevicePixelIconEngine"); }

  private:
    QIcon icon_;
};

}  // namespace

QIcon trayIconPicture() {
    return QIcon(new DevicePixelIconEngine(programIcon()));
}

void fitXEmbedIconWindows() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // Qt's own window for the icon; only its name tells it apart.
        if (window->objectName() != QLatin1String("QSystemTrayIconSys")) {
            continue;
        }
        // The nearest whole size in the window's units that is not smaller.
        const int side = static_cast<int>(
            std::ceil(XEmbedIconPixels / window->devicePixelRatioF() - SizeTolerance));
        window->setMinimumSize(side, side);
        window->resize(side, side);
    }
}

}  // namespace platform::qt
