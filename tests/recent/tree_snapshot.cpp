/*
 * Records each entry under a folder tree by type and permission bits, size and contents, then
 * compares two such records path by path. snapshotTree walks the tree with lstat, so links are
 * never followed, and keys each entry by its path relative to the root. treeDifferences reports
 * vanished and changed paths first, then appeared ones.
 */
#include "tree_snapshot.h"

#include <sys/stat.h>

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

EntryState entryState(const QString& path) {
    struct stat found {};
    // An entry that lstat cannot read gets the default state: zero mode and size, empty contents.
    if (::lstat(QFile::encodeName(path).constData(), &found) != 0) {
        return {};
    }
    EntryState state{found.st_mode, static_cast<long long>(found.st_size), {}};
    if (S_ISLNK(found.st_mode)) {
        state.contents = QFile::encodeName(QFileInfo(path).symLinkTarget());
    } else if (S_ISREG(found.st_mode)) {
        QFile file(path);
        QCryptographicHash hash(QCryptographicHash::Sha256);
        // A file that fails to open still gets a digest, the same one an empty file gets.
        if (file.open(QIODevice::ReadOnly)) {
            hash.addData(&file);
        }
        state.contents = hash.result();
    }
    return state;
}

}  // namespace

TreeSnapshot snapshotTree(const QString& root) {
    TreeSnapshot snapshot;
    const QDir base(root);
    // Hidden and system entries are walked too, so a stray dotfile still shows up as a difference.
    QDirIterator entries(root,
                         QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        snapshot[base.relativeFilePath(path)] = entryState(path);
    }
    return snapshot;
}

std::vector<std::string> treeDifferences(const TreeSnapshot& before, const TreeSnapshot& after) {
    std::vector<std::string> differences;
    // Both maps are sorted by path, so each pass lists its lines in path order.
    for (const auto& [path, state] : before) {
        const auto now = after.find(path);
        if (now == after.end()) {
            differences.push_back("vanished: " + path.toStdString());
        } else if (!(now->second == state)) {
            differences.push_back("changed: " + path.toStdString());
        }
    }
    for (const auto& [path, state] : after) {
        if (!before.contains(path)) {
            differences.push_back("appeared: " + path.toStdString());
        }
    }
    return differences;
}
