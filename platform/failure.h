// Something that went wrong and that a person must learn of, told twice: a
// line for standard error (or the debugger output) that names the file and
// keeps the system's reason, and a sentence for a desktop notification that
// says in the person's words what failed and why, the system's reason kept.
#pragma once

#include <string>

namespace platform {

struct Failure {
    std::string line;
    std::string notice;
    bool operator==(const Failure&) const = default;
};

}  // namespace platform
