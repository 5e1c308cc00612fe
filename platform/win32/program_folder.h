// The folder that holds the program, as App::Path gives it.
#pragma once

#include <string>

namespace platform::win32 {

// The folder part of a module's full path, without a trailing backslash
// unless it is a drive's root ("C:\").
std::wstring folderOfModule(const std::wstring& modulePath);

// The folder of the running program's file.
std::wstring programFolder();

}  // namespace platform::win32
