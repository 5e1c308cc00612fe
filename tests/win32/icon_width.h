// The width in pixels of an icon's colour image, as the tests measure the
// size an icon was drawn at.
#pragma once

#include "platform/win32/windows_api.h"

namespace wisplet::win32_testing {

inline int iconWidth(HICON icon) {
    ICONINFO info{};
    if (icon == nullptr || GetIconInfo(icon, &info) == FALSE) {
        return 0;
    }
    BITMAP colour{};
    GetObjectW(info.hbmColor, sizeof(colour), &colour);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return colour.bmWidth;
}

}  // namespace wisplet::win32_testing
