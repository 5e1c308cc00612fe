/*
 * Forwards each of the four shell calls to the shell of the binding that is current when the call
 * is made. Arguments go through unchanged, and the binding's result comes back as it is given.
 */
#include "platform/shell_functions.h"

#include "platform/binding.h"

namespace platform {

void SHAddToRecentDocs(std::uint32_t uFlags, const void* pv) {
    currentBinding().shell().addToRecentDocs(uFlags, pv);
}

// The 88-byte record is handed over as a view of the caller's own array, so the binding reads and
// writes it in place.
std::int32_t Shell_NotifyIconA(std::uint32_t dwMessage, NotifyIconRecord& pnid) {
    return currentBinding().shell().notifyIcon(dwMessage, pnid);
}

std::intptr_t ShellExecuteA(std::int32_t hwnd, const std::string& lpOperation,
                            const std::string& lpFile, const char* lpParameters,
                            const char* lpDirectory, std::int32_t nShowCmd) {
    return currentBinding().shell().execute(hwnd, lpOperation, lpFile, lpParameters, lpDirectory,
                                            nShowCmd);
}

std::int32_t SetForegroundWindow(std::int32_t hWnd) {
    return currentBinding().shell().setForegroundWindow(hWnd);
}

}  // namespace platform
