// A program started from a terminal writes to the streams it was given.
#include "platform/console_output.h"

#include <cstdio>

namespace platform {

namespace {

void write(std::FILE* stream, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

}  // namespace

void writeStandardOutput(std::string_view text) {
    write(stdout, text);
}

void writeStandardError(std::string_view text) {
    write(stderr, text);
}

}  // namespace platform
