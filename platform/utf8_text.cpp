/*
 * Counts and cuts UTF-8 text by characters: every byte that is not a continuation byte (10xxxxxx)
 * starts one.
 */
#include "platform/utf8_text.h"

namespace platform {

namespace {

bool startsCharacter(char c) {
    return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U;
}

}  // namespace

std::size_t characterCount(const std::string& text) {
    std::size_t count = 0;
    for (char c : text) {
        count += startsCharacter(c) ? 1 : 0;
    }
    return count;
}

std::size_t byteOffset(const std::string& text, std::size_t position) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (startsCharacter(text[i])) {
            // Example: for "aé" (bytes 61 C3 A9), position 1 gives offset 1 and position 2 gives
            // offset 3, the end.
            if (seen == position) {
                return i;
            }
            ++seen;
        }
    }
    return text.size();
}

void cutToLength(std::string& text, int maxLength) {
    // A maximum of 0 or less leaves the text whole.
    if (maxLength > 0) {
        text.resize(byteOffset(text, static_cast<std::size_t>(maxLength)));
    }
}

}  // namespace platform
