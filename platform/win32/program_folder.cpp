/*
 * Finds the running program's folder by asking for the executable's full path, doubling the buffer
 * from MAX_PATH until the path fits, then cutting it at the last slash or backslash.
 */
#include "platform/win32/program_folder.h"

#include "platform/win32/windows_api.h"

#include <vector>

namespace platform::win32 {

std::wstring folderOfModule(const std::wstring& modulePath) {
    std::size_t slash = modulePath.find_last_of(L"\\/");
    if (slash == std::wstring::npos) {
        return {};
    }
    std::wstring folder = modulePath.substr(0, slash);
    // A bare drive such as "C:" keeps its backslash so it still names the root.
    if (folder.size() == 2 && folder[1] == L':') {
        folder += L'\\';
    }
    return folder;
}

std::wstring programFolder() {
    // Paths may be longer than MAX_PATH; grow until the name fits.
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        DWORD length =
            GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        // Zero means failure, which gives an empty folder.
        if (length == 0) {
            return {};
        }
        // A length equal to the buffer size means the path was cut short.
        if (length < buffer.size()) {
            return folderOfModule(std::wstring(buffer.data(), length));
        }
        buffer.resize(buffer.size() * 2);
    }
}

}  // namespace platform::win32
