/*
 * Builds each run-time error's message from its number's standard text and its detail, and formats
 * errors as the user reads them.
 */
#include "platform/runtime_error.h"

namespace platform {

namespace {

const char* standardText(ErrorNumber number) {
    switch (number) {
        case ErrorNumber::InvalidProcedureCall:
            return "Invalid procedure call or argument";
        case ErrorNumber::Overflow:
            return "Overflow";
        case ErrorNumber::TypeMismatch:
            return "Type mismatch";
        case ErrorNumber::InvalidPropertyValue:
            return "Invalid property value";
    }
    // Reached by any number the switch does not list, since it has no default.
    return "Application-defined error";
}

}  // namespace

RuntimeError::RuntimeError(ErrorNumber number, const std::string& detail)
    : std::runtime_error(std::string(standardText(number)) +
                         (detail.empty() ? "" : " (" + detail + ")")),
      number_(number) {}

std::string describe(const RuntimeError& error) {
    return "Run-time error " + std::to_string(static_cast<int>(error.number())) + ": " +
           error.what();
}

std::string describeUnexpected(const std::exception& error) {
    return std::string("Unexpected error: ") + error.what();
}

}  // namespace platform
