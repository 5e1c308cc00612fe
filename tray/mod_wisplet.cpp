/*
 * Builds the shell's tray-icon record byte by byte and passes copies of it to Shell_NotifyIconA.
 * MakeTrayIconRecord fills the record, AddTrayIcon stores it in nidTrayIcon and adds the icon, and
 * DeleteTrayIcon later removes the icon using that same stored record.
 */
#include "tray/mod_wisplet.h"

#include <algorithm>
#include <string_view>

#include "app/frm_wisplet.h"

namespace wisplet::modWisplet {

platform::NotifyIconRecord nidTrayIcon{};

namespace {

constexpr std::uint32_t TrayIconId = 1;
constexpr std::size_t TipOffset = 24;
constexpr std::size_t TipSize = 64;
// The length of 8 keeps the NUL after the seven letters, so the tip ends there and not in the
// trailing spaces.
constexpr std::string_view TipText("Wisplet\0", 8);

// Writes the value low byte first, so 0x12345678 becomes the bytes 78 56 34 12.
void putLittleEndian32(platform::NotifyIconRecord& record, std::size_t offset,
                       std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) {
        record[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

// The shell may write to the record it is handed; the copy comes back.
void callShell(std::uint32_t message) {
    platform::NotifyIconRecord handed = nidTrayIcon;
    platform::Shell_NotifyIconA(message, handed);
    nidTrayIcon = handed;
}

}  // namespace

platform::NotifyIconRecord MakeTrayIconRecord(std::int32_t window, std::int32_t icon) {
    platform::NotifyIconRecord record{};
    putLittleEndian32(record, 0, static_cast<std::uint32_t>(record.size()));
    putLittleEndian32(record, 4, static_cast<std::uint32_t>(window));
    putLittleEndian32(record, 8, TrayIconId);
    putLittleEndian32(record, 12, platform::NIF_MESSAGE | platform::NIF_ICON | platform::NIF_TIP);
    // Tray notifications arrive as mouse moves, and Form_MouseMove decodes them from X.
    putLittleEndian32(record, 16, platform::WM_MOUSEMOVE);
    putLittleEndian32(record, 20, static_cast<std::uint32_t>(icon));
    // Spaces fill bytes 24 to 87, then the tip overwrites their start.
    std::fill_n(record.begin() + TipOffset, TipSize, static_cast<std::uint8_t>(' '));
    std::copy(TipText.begin(), TipText.end(), record.begin() + TipOffset);
    return record;
}

void AddTrayIcon(const FrmWisplet& form) {
    nidTrayIcon = MakeTrayIconRecord(form.hWnd(), form.iconHandle());
    callShell(platform::NIM_ADD);
}

void DeleteTrayIcon() {
    callShell(platform::NIM_DELETE);
}

}  // namespace wisplet::modWisplet
