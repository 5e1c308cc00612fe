// The four functions of the shell and window manager that the program calls,
// with the arguments it has always passed. Results are returned as the shell
// gives them; the program does not examine them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace platform {

constexpr std::uint32_t NIM_ADD = 0;
constexpr std::uint32_t NIM_MODIFY = 1;
constexpr std::uint32_t NIM_DELETE = 2;

constexpr std::uint32_t NIF_MESSAGE = 1;
constexpr std::uint32_t NIF_ICON = 2;
constexpr std::uint32_t NIF_TIP = 4;

constexpr std::int32_t SW_SHOWMAXIMIZED = 3;

// The shell's NOTIFYICONDATA record in its first, 88-byte version.
using NotifyIconRecord = std::array<std::uint8_t, 88>;

void SHAddToRecentDocs(std::uint32_t uFlags, const void* pv);
std::int32_t Shell_NotifyIconA(std::uint32_t dwMessage, NotifyIconRecord& pnid);
std::intptr_t ShellExecuteA(std::int32_t hwnd, const std::string& lpOperation,
                            const std::string& lpFile, const char* lpParameters,
                            const char* lpDirectory, std::int32_t nShowCmd);
std::int32_t SetForegroundWindow(std::int32_t hWnd);

}  // namespace platform
