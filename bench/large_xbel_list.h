// A GTK recent-documents list as a busy desktop grows it: many documents,
// each with its MIME type, the program that opened it and the times.
#pragma once

#include <string>

namespace bench {

// The whole bookmark document with `entries` documents, about 700 bytes each.
std::string largeXbelList(int entries);

}  // namespace bench
