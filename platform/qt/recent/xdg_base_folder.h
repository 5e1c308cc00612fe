// The freedesktop base directory rule, once for every folder the Linux
// program uses.
#pragma once

#include <QString>

namespace platform::qt {

// The folder an XDG_*_HOME variable names when it is set and absolute (the
// rule ignores a relative value as if it were unset), else its default under
// the user's home, e.g. xdgBaseFolder("XDG_DATA_HOME", ".local/share").
QString xdgBaseFolder(const char* variable, const QString& defaultUnderHome);

}  // namespace platform::qt
