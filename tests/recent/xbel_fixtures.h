// Files for the clearing tests: GTK-style lists of any length, and small
// helpers to write and read files with a given mode.
#pragma once

#include <sys/types.h>

#include <QByteArray>
#include <QString>

// A list as GTK writes it, holding `items` bookmarks of about 700 bytes each.
QByteArray filledXbelList(int items);

// Writes `contents` to `path`, making its folder, and sets its mode; fails
// the test on error.
void writeFileWithMode(const QString& path, const QByteArray& contents, mode_t mode);

QByteArray readWholeFile(const QString& path);
