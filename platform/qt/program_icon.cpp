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
    // Qt decodes every size as it is added, so the icon is made once and shared
    // by the windows and the tray. Every size is drawn from one picture, the
    // theme's scalable icon: those up to 64 pixels serve trays and title bars
    // at up to twice and three times the usual density, the larger ones the
    // About window's picture at up to four times.
    static const QIcon* const icon = [] {
        auto* made = new QIcon;
        for (int size : {16, 22, 24, 32, 48, 64, 128}) {
            made->addFile(QStringLiteral(":/wisplet/hicolor/%1x%1.png").arg(size),
                          QSize(size, size));
        }
        return made;
    }();
    return *icon;
}

QPixmap pictureResource(const std::string& name, qreal devicePixelRatio) {
    if (name == ProgramIconResource) {
        // Drawn for the screen's density, not enlarged from the smallest.
        return programIcon().pixmap(QSize(ProgramPictureSize, ProgramPictureSize),
                                    devicePixelRatio);
    }
    return {builtInPath(name)};
}

QCursor cursorResource(const CursorSpec& spec) {
    return QCursor(QPixmap(builtInPath(spec.resource)), spec.hotX, spec.hotY);
}

}  // namespace platform::qt
