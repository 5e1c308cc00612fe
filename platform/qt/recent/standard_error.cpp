/*
 * Both overloads end in one prefixed fprintf; the QString one first encodes for the locale.
 */
#include "platform/qt/recent/standard_error.h"

#include <cstdio>

namespace platform::qt {

void sayOnStandardError(const std::string& line) {
    std::fprintf(stderr, "wisplet: %s\n", line.c_str());
    std::fflush(stderr);
}

void sayOnStandardError(const QString& line) {
    sayOnStandardError(line.toLocal8Bit().toStdString());
}

}  // namespace platform::qt
