// Where the command line's answers go: --help and --version to standard
// output, a usage error and a start's problems to standard error. Each
// binding provides them: on Linux the process's own streams; on Windows, a
// windowed program has none of its own, so the streams the caller redirected
// or else the console of the Command Prompt that started it.
#pragma once

#include <string_view>

namespace platform {

void writeStandardOutput(std::string_view text);
void writeStandardError(std::string_view text);

}  // namespace platform
