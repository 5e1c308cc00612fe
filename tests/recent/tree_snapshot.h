// What a folder tree holds, to show that a clearing changed nothing but the
// lists: every entry's type, size, mode and contents (a link's target).
#pragma once

#include <map>
#include <string>
#include <vector>

#include <QByteArray>
#include <QString>

struct EntryState {
    unsigned mode = 0;  // type and permission bits, as lstat gives them
    long long size = 0;
    QByteArray contents;  // a digest of a file's bytes, or a link's target
    bool operator==(const EntryState&) const = default;
};

// Keyed by the path relative to the root; symbolic links are not followed.
using TreeSnapshot = std::map<QString, EntryState>;

TreeSnapshot snapshotTree(const QString& root);

// One line per path that appeared, vanished or changed.
std::vector<std::string> treeDifferences(const TreeSnapshot& before, const TreeSnapshot& after);
