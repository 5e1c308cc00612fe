// The tests run in the locale of their environment, as the program does (Qt
// takes it from the environment at start). A locale asked for in LC_ALL that
// this machine lacks fails the run, so that a test registered for a locale
// never passes in another one.
#pragma once

#include <clocale>
#include <cstdio>
#include <cstdlib>

namespace wisplet::testing {

inline bool TakeUserLocale() {
    const char* wanted = std::getenv("LC_ALL");
    if (std::setlocale(LC_ALL, "") == nullptr && wanted != nullptr && *wanted != '\0') {
        std::fprintf(stderr,
                     "locale %s is not on this machine (scripts/debian-packages.sh test makes "
                     "it)\n",
                     wanted);
        return false;
    }
    return true;
}

}  // namespace wisplet::testing
