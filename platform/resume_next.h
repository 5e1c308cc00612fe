// "Continue with the next statement": each statement is a callable; a run-time
// error abandons that statement only and the next one runs. Nothing is shown.
#pragma once

#include "platform/runtime_error.h"

namespace platform {

template <typename Statement>
void runIgnoringRuntimeError(Statement&& statement) {
    try {
        statement();
    } catch (const RuntimeError&) {  // NOLINT(bugprone-empty-catch): ignoring is the point
    }
}

template <typename... Statements>
void OnErrorResumeNext(Statements&&... statements) {
    (runIgnoringRuntimeError(statements), ...);
}

}  // namespace platform
