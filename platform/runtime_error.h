// Run-time errors of the forms runtime: one exception type, numbered as the
// runtime has always numbered them, so handlers and tests can tell them apart.
#pragma once

#include <stdexcept>
#include <string>

namespace platform {

enum class ErrorNumber : int {
    InvalidProcedureCall = 5,
    Overflow = 6,
    TypeMismatch = 13,
    InvalidPropertyValue = 380,
};

class RuntimeError : public std::runtime_error {
  public:
    RuntimeError(ErrorNumber number, const std::string& detail);
    [[nodiscard]] ErrorNumber number() const noexcept { return number_; }

  private:
    ErrorNumber number_;
};

// Text a user or a log reader sees: "Run-time error 13: Type mismatch (\"abc\")".
std::string describe(const RuntimeError& error);
// The same for an error that is no run-time error: "Unexpected error: ...".
std::string describeUnexpected(const std::exception& error);

}  // namespace platform
