#include "platform/qt/recent/sandboxed_data_folders.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

namespace platform::qt {

namespace {

// A folder itself, not a link to one.
bool isRealFolder(const QString& path) {
    struct stat found {};
    return ::lstat(QFile::encodeName(path).constData(), &found) == 0 && S_ISDIR(found.st_mode);
}

// The real folders directly in `parent` (none when it is no real folder).
QStringList realSubfolders(const QString& parent) {
    QStringList folders;
    if (!isRealFolder(parent)) {
        return folders;
    }
    const QDir dir(parent);
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const QString path = dir.filePath(name);
        if (isRealFolder(path)) {
            folders << path;
        }
    }
    return folders;
}

// `relative` below `base`, each folder on the way a real one; else empty.
QString realPathBelow(const QString& base, const QStringList& relative) {
    QString path = base;
    for (const QString& name : relative) {
        path += QLatin1Char('/') + name;
        if (!isRealFolder(path)) {
            return {};
        }
    }
    return path;
}

// Store revisions are numbers; a snap installed from a file gets "x1", "x2".
// The folder "common" is shared by all revisions and holds no list.
bool isSnapRevision(const QString& name) {
    static const QRegularExpression revision(QStringLiteral("^x?[0-9]+$"));
    return revision.match(name).hasMatch();
}

}  // namespace

QList<SandboxedDataFolder> sandboxedDataFolders() {
    const QString home = QDir::homePath();
    QList<SandboxedDataFolder> folders;
    const QString flatpakApps =
        realPathBelow(home, {QStringLiteral(".var"), QStringLiteral("app")});
    if (!flatpakApps.isEmpty()) {
        for (const QString& app : realSubfolders(flatpakApps)) {
            const QString data = realPathBelow(app, {QStringLiteral("data")});
            if (!data.isEmpty()) {
                folders.append({QFileInfo(app).fileName(), data});
            }
        }
    }
    for (const QString& snap : realSubfolders(home + QStringLiteral("/snap"))) {
        for (const QString& revision : realSubfolders(snap)) {
            if (!isSnapRevision(QFileInfo(revision).fileName())) {
                continue;
            }
            const QString data =
                realPathBelow(revision, {QStringLiteral(".local"), QStringLiteral("share")});
            if (!data.isEmpty()) {
                folders.append({QFileInfo(snap).fileName(), data});
            }
        }
    }
    return folders;
}

}  // namespace platform::qt
