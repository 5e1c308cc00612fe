#include "platform/win32/first_start_greeting.h"

#include "platform/win32/windows_api.h"

namespace platform::win32 {

// Windows 11 keeps a new icon behind the arrow beside the clock until the
// person pins it, so the greeting says where to look.
const char* const FirstStartGreeting =
    "Wisplet is here, in the notification area by the clock (if you do not see its icon, "
    "click the ^ arrow there). Click the icon to empty your recent documents; right-click it "
    "for options.";

bool claimFirstStartGreeting(const std::wstring& base) {
    const std::wstring path = base + L"\\Brantwick\\Wisplet\\State";
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &key, nullptr) != ERROR_SUCCESS) {
        return false;
    }
    DWORD greeted = 0;
    DWORD size = sizeof(greeted);
    DWORD type = 0;
    bool first = RegQueryValueExW(key, L"Greeted", nullptr, &type,
                                  reinterpret_cast<BYTE*>(&greeted), &size) != ERROR_SUCCESS;
    if (first) {
        greeted = 1;
        first =
            RegSetValueExW(key, L"Greeted", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&greeted),
                           sizeof(greeted)) == ERROR_SUCCESS;
    }
    RegCloseKey(key);
    return first;
}

}  // namespace platform::win32
