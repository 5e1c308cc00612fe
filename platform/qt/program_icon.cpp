#include "platform/qt/program_icon.h"

#include <QFileInfo>
#include <QString>

namespace platform::qt {

namespace {

// The pictures are built in as PNG, under the layout's name with its
// extension changed ("hand.cur" is ":/wisplet/hand.png").
QString builtInPath(const std::string& name) {
    QFileInfo file(QString::fromStdString(name));
    return QStringLiteral(":/wisplet/") + file.completeBaseName() + QStringLiteral(".png");
}

}  // namespace

QIcon programIcon() {
    QIcon icon(QStringLiteral(":/wisplet/wisplet.png"));
    for (int size : {16, 22, 24, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/wisplet/hicolor/%1x%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

QPixmap pictureResource(const std::string& name) {
    return {builtInPath(name)};
}

QCursor cursorResource(const CursorSpec& spec) {
    return QCursor(QPixmap(builtInPath(spec.resource)), spec.hotX, spec.hotY);
}

}  // namespace platform::qt
