// The Linux program's one way of saying something on standard error: a line
// "wisplet: ...", flushed at once.
#pragma once

#include <QString>
#include <string>

namespace platform::qt {

void sayOnStandardError(const std::string& line);
void sayOnStandardError(const QString& line);

}  // namespace platform::qt
