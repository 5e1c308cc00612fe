// The first start's greeting: once per user, a balloon saying where the icon
// is and what a click does. Whether it was given is remembered in the
// registry beside the settings, in a key of its own, so that the three
// settings stay as they are:
//   HKEY_CURRENT_USER\<base>\Brantwick\Wisplet\State, DWORD value "Greeted" = 1.
#pragma once

#include <string>

namespace platform::win32 {

// The greeting, in the person's words.
extern const char* const FirstStartGreeting;

// True the first time only: marks the greeting as given. The mark is written
// before the greeting shows, so a key that cannot be written never brings
// the greeting back at every start.
bool claimFirstStartGreeting(const std::wstring& base);

}  // namespace platform::win32
