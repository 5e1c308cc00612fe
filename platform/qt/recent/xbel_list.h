// GTK's recent-documents list, recently-used.xbel: emptied by writing the
// bookmark document GLib itself writes for no items. The old file is never
// read, so a malformed or huge list costs no more than a tiny one.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "platform/qt/recent/list_failures.h"

namespace platform::qt {

// GLib's serialisation of a bookmark file with no items, byte for byte.
QByteArray emptyXbelDocument();

// Empties the list at `path`. An absent list stays absent; anything but a
// regular file is left alone. Returns why the list could not be emptied.
std::optional<XbelFailure> emptyXbelList(const QString& path);

// True when `path` is a regular file holding anything but the empty document:
// a running program has written items back since it was emptied.
bool xbelListRefilled(const QString& path);

}  // namespace platform::qt
