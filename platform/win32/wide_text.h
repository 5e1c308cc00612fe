// Conversions between the core's UTF-8 texts and the UTF-16 and ANSI code
// page texts of the Windows API.
#pragma once

#include <optional>
#include <string>

namespace platform::win32 {

std::wstring toWide(const std::string& utf8);
std::string toUtf8(const std::wstring& wide);
// The text in the ANSI code page, or nothing when a character has no exact
// equivalent there (no best-fit substitutes: they would name another file).
std::optional<std::string> toAnsi(const std::wstring& wide);

// Positions in characters (as the core counts) and in UTF-16 units.
int utf16Offset(const std::wstring& wide, int characters);
int characterOffset(const std::wstring& wide, int utf16Units);

}  // namespace platform::win32
