// Reading the fields of the shell's 88-byte notification-area record, for the
// bindings that stand in for the shell.
#pragma once

#include <cstdint>
#include <string>

#include "platform/shell_functions.h"

namespace platform {

struct NotifyIconFields {
    std::int32_t cbSize;
    std::int32_t hWnd;
    std::uint32_t uID;
    std::uint32_t uFlags;
    std::uint32_t uCallbackMessage;
    std::int32_t hIcon;
    std::string tip;  // the text up to the first NUL
};

NotifyIconFields readNotifyIconFields(const NotifyIconRecord& record);

}  // namespace platform
