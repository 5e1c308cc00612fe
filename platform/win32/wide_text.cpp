/*
 * Converts between UTF-8, UTF-16 and the ANSI code page with the usual two calls, the first
 * measuring the output length and the second filling a buffer of it, and maps character positions
 * to UTF-16 unit positions, where a surrogate pair is one character.
 */
#include "platform/win32/wide_text.h"

#include "platform/win32/windows_api.h"

#include <algorithm>

namespace platform::win32 {

std::wstring toWide(const std::string& utf8) {
    if (utf8.empty()) {
        return {};
    }
    // The measuring call; the empty case returns earlier so the API is never asked for zero units.
    int length =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(),
                        length);
    return wide;
}

std::string toUtf8(const std::wstring& wide) {
    if (wide.empty()) {
        return {};
    }
    int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                     nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), length,
                        nullptr, nullptr);
    return utf8;
}

std::optional<std::string> toAnsi(const std::wstring& wide) {
    if (wide.empty()) {
        // An empty text converts exactly, so it is an empty string here, not a failure.
        return std::string();
    }
    BOOL lossy = FALSE;
    int length = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(),
                                     static_cast<int>(wide.size()), nullptr, 0, nullptr, &lossy);
    // Length 0 means the conversion failed; lossy means some character would need a substitute.
    if (length == 0 || lossy) {
        return std::nullopt;
    }
    std::string ansi(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), static_cast<int>(wide.size()),
                        ansi.data(), length, nullptr, &lossy);
    if (lossy) {
        return std::nullopt;
    }
    return ansi;
}

namespace {

bool isHighSurrogate(wchar_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

}  // namespace

// For L"a😀b" (a, D83D, DE00, b), 2 characters give 3 units; a trailing lone high surrogate would
// step past the end, hence the clamp.
int utf16Offset(const std::wstring& wide, int characters) {
    int units = 0;
    for (int seen = 0; seen < characters && units < static_cast<int>(wide.size()); ++seen) {
        units += isHighSurrogate(wide[static_cast<std::size_t>(units)]) ? 2 : 1;
    }
    return std::min(units, static_cast<int>(wide.size()));
}

// A unit offset inside a pair counts the whole pair: for the same text, 2 units give 2 characters.
int characterOffset(const std::wstring& wide, int utf16Units) {
    int characters = 0;
    for (int unit = 0; unit < utf16Units && unit < static_cast<int>(wide.size()); ++characters) {
        unit += isHighSurrogate(wide[static_cast<std::size_t>(unit)]) ? 2 : 1;
    }
    return characters;
}

}  // namespace platform::win32
