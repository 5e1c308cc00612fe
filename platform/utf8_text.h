// Texts are UTF-8; lengths and positions that users see count characters.
#pragma once

#include <cstddef>
#include <string>

namespace platform {

std::size_t characterCount(const std::string& text);
// Byte offset of the character at a position (the end if past it).
std::size_t byteOffset(const std::string& text, std::size_t position);
// Keeps at most maxLength characters; 0 is no limit.
void cutToLength(std::string& text, int maxLength);

}  // namespace platform
