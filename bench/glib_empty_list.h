// GLib's own way to empty a recent-documents list, as GTK's recent manager
// does when asked to purge it: load the bookmark file, remove every item,
// write it back.
#pragma once

#include <string>

namespace bench {

// Returns how many items were removed; throws std::runtime_error on failure.
int emptyListWithGlib(const std::string& path);

}  // namespace bench
