// The steps every clearing benchmark takes: a list freshly on disk before
// each run, and the time one piece of work takes.
#pragma once

#include <functional>
#include <string>

namespace bench {

// A fresh list on disk, as a user's list has long been: its own new inode,
// mode 0600, the data written through to the disk.
void writeFreshCopy(const std::string& path, const std::string& contents);

double millisecondsOf(const std::function<void()>& work);

}  // namespace bench
