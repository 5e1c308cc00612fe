// The notification-area icon: the record that describes it to the shell, its
// registration at start and its removal at the end.
#pragma once

#include "platform/shell_functions.h"

namespace wisplet {
class FrmWisplet;
}

namespace wisplet::modWisplet {

// The registration record, kept directly in the 88-byte layout the shell
// receives: all zero at start, filled once by AddTrayIcon, then unchanged.
extern platform::NotifyIconRecord nidTrayIcon;

// The last step of start-up: fills the record and adds the icon.
void AddTrayIcon(const FrmWisplet& form);
// The first step of the end: removes the icon with the same record.
void DeleteTrayIcon();

// Builds the record for a window and an icon: size 88, id 1, flags 7 (message,
// icon, tip), callback message 0x200, tip "Wisplet", a NUL, then spaces.
platform::NotifyIconRecord MakeTrayIconRecord(std::int32_t window, std::int32_t icon);

}  // namespace wisplet::modWisplet
