// A small Windows program the end-to-end tests run beside wisplet.exe, in the
// same Wine session, to look at its windows and to send what the desktop or
// another program would send (WM_CLOSE, the taskbar's "TaskbarCreated", a
// WM_COPYDATA to the message-only window).
// Prints its findings on standard output; exits 1 when what it looks for is
// not there.
#include <windows.h>

#include <commctrl.h>
#include <oleacc.h>
#include <shellapi.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr const wchar_t* FormClass = L"WispletForm";

std::wstring wide(const char* text) {
    int length = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
    std::wstring result(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text, -1, result.data(), length);
    result.resize(std::wcslen(result.c_str()));
    return result;
}

std::string utf8(const std::wstring& text) {
    int length = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, result.data(), length, nullptr, nullptr);
    result.resize(std::strlen(result.c_str()));
    return result;
}

std::wstring textOf(HWND window) {
    std::array<wchar_t, 512> buffer{};
    DWORD_PTR length = 0;
    SendMessageTimeoutW(window, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()),
                        SMTO_ABORTIFHUNG, 2000, &length);
    return buffer.data();
}

std::wstring classOf(HWND window) {
    std::array<wchar_t, 256> buffer{};
    GetClassNameW(window, buffer.data(), static_cast<int>(buffer.size()));
    return buffer.data();
}

HWND form(const char* title) {
    return FindWindowW(FormClass, wide(title).c_str());
}

struct Search {
    std::wstring text;
    HWND found;
};

BOOL CALLBACK matchChild(HWND child, LPARAM data) {
    auto* wanted = reinterpret_cast<Search*>(data);  // NOLINT(performance-no-int-to-ptr)
    if (textOf(child) == wanted->text || classOf(child) == wanted->text) {
        wanted->found = child;
        return FALSE;
    }
    return TRUE;
}

// The child window with this text, or else of this class.
HWND childWithText(HWND parent, const std::wstring& text) {
    Search search{text, nullptr};
    EnumChildWindows(parent, matchChild, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

void printCentre(const RECT& rect) {
    std::printf("%ld %ld\n", (rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
}

int windowState(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    std::printf("visible=%d iconic=%d enabled=%d foreground=%d x=%ld y=%ld w=%ld h=%ld\n",
                IsWindowVisible(window) ? 1 : 0, IsIconic(window) ? 1 : 0,
                IsWindowEnabled(window) ? 1 : 0, GetForegroundWindow() == window ? 1 : 0, rect.left,
                rect.top, rect.right - rect.left, rect.bottom - rect.top);
    return 0;
}

// The screen point of a title-bar button, found by asking the window itself.
int titleButton(HWND window, LRESULT wanted) {
    RECT rect{};
    GetWindowRect(window, &rect);
    for (LONG y = rect.top; y < rect.top + 40; ++y) {
        for (LONG x = rect.right - 1; x > rect.left; --x) {
            DWORD_PTR hit = 0;
            SendMessageTimeoutW(window, WM_NCHITTEST, 0, MAKELPARAM(x, y), SMTO_ABORTIFHUNG, 2000,
                                &hit);
            if (static_cast<LRESULT>(hit) == wanted) {
                std::printf("%ld %ld\n", x - 3, y + 3);
                return 0;
            }
        }
    }
    return 1;
}

BOOL CALLBACK printWindow(HWND window, LPARAM) {
    if (IsWindowVisible(window)) {
        std::printf("class=%s zoomed=%d title=%s\n", utf8(classOf(window)).c_str(),
                    IsZoomed(window) ? 1 : 0, utf8(textOf(window)).c_str());
    }
    return TRUE;
}

BOOL CALLBACK printToolTip(HWND window, LPARAM) {
    if (IsWindowVisible(window) && classOf(window) == L"tooltips_class32") {
        std::printf("%s\n", utf8(textOf(window)).c_str());
    }
    return TRUE;
}

BOOL CALLBACK closeMatching(HWND window, LPARAM data) {
    const auto* part = reinterpret_cast<const std::wstring*>(data);
    if (IsWindowVisible(window) && textOf(window).find(*part) != std::wstring::npos) {
        PostMessageW(window, WM_CLOSE, 0, 0);
    }
    return TRUE;
}

// Balloons are tooltips of the balloon style: the notification area's.
BOOL CALLBACK printBalloon(HWND window, LPARAM) {
    if (IsWindowVisible(window) && classOf(window) == L"tooltips_class32" &&
        (GetWindowLongW(window, GWL_STYLE) & TTS_BALLOON) != 0) {
        std::printf("%s\n", utf8(textOf(window)).c_str());
    }
    return TRUE;
}

// A key that lives only as long as this Wine session: it is gone when the
// session's wineserver ends, however the test ends.
int makeVolatileKey(const char* path, const char* name, const char* value) {
    HKEY key = nullptr;
    LSTATUS status = RegCreateKeyExW(HKEY_CURRENT_USER, wide(path).c_str(), 0, nullptr,
                                     REG_OPTION_VOLATILE, KEY_SET_VALUE, nullptr, &key, nullptr);
    if (status != ERROR_SUCCESS) {
        std::printf("error %ld\n", static_cast<long>(status));
        return 1;
    }
    if (name != nullptr) {
        std::wstring text = wide(value);
        status = RegSetValueExW(key, wide(name).c_str(), 0, REG_SZ,
                                reinterpret_cast<const BYTE*>(text.c_str()),
                                static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
    }
    RegCloseKey(key);
    return status == ERROR_SUCCESS ? 0 : 1;
}

// Hands the shell the program's icon, by window and identifier alone: 0 when
// the shell accepts it.
int toProgramsIcon(DWORD message) {
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof(data);
    data.hWnd = form("Wisplet");
    data.uID = 1;
    return data.hWnd != nullptr && Shell_NotifyIconW(message, &data) ? 0 : 1;
}

int listWindows() {
    EnumWindows(printWindow, 0);
    return 0;
}

int toolTips() {
    EnumWindows(printToolTip, 0);
    return 0;
}

// Runs a program as a Command Prompt in a console window runs it, and prints
// what it wrote there, then its exit status. With "none", the program is
// started as from Explorer instead: no console anywhere.
int runFromConsole(bool console, int argc, char** argv) {
    HANDLE report = GetStdHandle(STD_OUTPUT_HANDLE);
    FreeConsole();
    if (console && AllocConsole() == FALSE) {
        return 1;
    }
    std::wstring commandLine = L"\"" + wide(argv[2]) + L"\"";
    for (int index = 3; index < argc; ++index) {
        commandLine += L" " + wide(argv[index]);
    }
    // No standard handles handed over: a windowed program has none of its own.
    STARTUPINFOW start{};
    start.cb = sizeof(start);
    start.dwFlags = STARTF_USESTDHANDLES;
    PROCESS_INFORMATION process{};
    if (CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                       &start, &process) == FALSE) {
        return 1;
    }
    WaitForSingleObject(process.hProcess, 60000);
    DWORD status = 0;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    std::string text;
    HANDLE screen =
        CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (console && GetConsoleScreenBufferInfo(screen, &info) != FALSE) {
        for (SHORT row = 0; row <= info.dwCursorPosition.Y; ++row) {
            std::wstring line(static_cast<std::size_t>(info.dwSize.X), L' ');
            DWORD read = 0;
            ReadConsoleOutputCharacterW(screen, line.data(), static_cast<DWORD>(line.size()),
                                        COORD{0, row}, &read);
            line.erase(line.find_last_not_of(L' ') + 1);
            text += utf8(line) + "\n";
        }
    }
    text += "exit " + std::to_string(status) + "\n";
    DWORD written = 0;
    WriteFile(report, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    return 0;
}

int usage() {
    std::fprintf(
        stderr,
        "usage: wisplet_probe window TITLE | control TITLE TEXT | checked TITLE TEXT |\n"
        "       text TITLE CLASS | minimize-box TITLE | menu-bar TITLE | close TITLE |\n"
        "       minimize TITLE | focus TITLE |\n"
        "       close-any TEXT | end-session TITLE | taskbar-created | drop-icon | windows |\n"
        "       tooltips | copy-data CLASS TAG TEXT | beside-locked-marker NAME PROGRAM |\n"
        "       balloons | icon-held | volatile-key PATH [NAME VALUE] | accessible-names TITLE |\n"
        "       console PROGRAM ARGS... | no-console PROGRAM ARGS...\n");
    return 2;
}

// What a screen reader reads of a window's controls, top of the stacking
// order first: "class role: name" a line; a scroll bar's arrows follow it,
// indented.
std::string accessibleText(IAccessible& object, LONG part) {
    VARIANT child{};
    child.vt = VT_I4;
    child.lVal = part;
    std::string line = "?";
    VARIANT role{};
    if (object.get_accRole(child, &role) == S_OK && role.vt == VT_I4) {
        std::array<wchar_t, 128> text{};
        GetRoleTextW(static_cast<DWORD>(role.lVal), text.data(), static_cast<UINT>(text.size()));
        line = utf8(text.data());
    }
    BSTR name = nullptr;
    line += ": ";
    if (object.get_accName(child, &name) == S_OK && name != nullptr) {
        line += utf8(name);
        SysFreeString(name);
    }
    return line;
}

int accessibleNames(HWND window) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        IAccessible* object = nullptr;
        if (AccessibleObjectFromWindow(child, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                       reinterpret_cast<void**>(&object)) != S_OK) {
            std::printf("no accessible object: %s\n", utf8(classOf(child)).c_str());
            continue;
        }
        std::printf("%s %s\n", utf8(classOf(child)).c_str(),
                    accessibleText(*object, CHILDID_SELF).c_str());
        if (classOf(child) == L"ScrollBar") {
            for (LONG arrow : {1L, 5L}) {
                std::printf("  %s\n", accessibleText(*object, arrow).c_str());
            }
        }
        object->Release();
    }
    CoUninitialize();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        return usage();
    }
    std::string command = argv[1];
    if (command == "windows") {
        return listWindows();
    }
    if (command == "tooltips") {
        return toolTips();
    }
    if (command == "balloons") {
        EnumWindows(printBalloon, 0);
        return 0;
    }
    if (command == "icon-held") {
        // The shell answers a change to an icon it holds, and only then.
        return toProgramsIcon(NIM_MODIFY);
    }
    if (command == "volatile-key" && (argc == 3 || argc == 5)) {
        return makeVolatileKey(argv[2], argc == 5 ? argv[3] : nullptr,
                               argc == 5 ? argv[4] : nullptr);
    }
    if (command == "taskbar-created") {
        // What Explorer broadcasts when it has made a new taskbar.
        PostMessageW(HWND_BROADCAST, RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
        return 0;
    }
    if (command == "drop-icon") {
        // The notification area forgets the icon, as a crashed Explorer's would.
        return toProgramsIcon(NIM_DELETE);
    }
    if (argc < 3) {
        return usage();
    }
    if (command == "console" || command == "no-console") {
        return runFromConsole(command == "console", argc, argv);
    }
    if (command == "close-any") {
        // Any program's windows whose title holds the text.
        std::wstring part = wide(argv[2]);
        EnumWindows(closeMatching, reinterpret_cast<LPARAM>(&part));
        return 0;
    }
    if (command == "copy-data") {
        // Any program may send the running program's message-only window a
        // WM_COPYDATA: prints what it answered.
        if (argc < 5) {
            return usage();
        }
        HWND target = FindWindowExW(HWND_MESSAGE, nullptr, wide(argv[2]).c_str(), nullptr);
        if (target == nullptr) {
            std::printf("no window\n");
            return 1;
        }
        COPYDATASTRUCT data{static_cast<ULONG_PTR>(std::strtoul(argv[3], nullptr, 0)),
                            static_cast<DWORD>(std::strlen(argv[4])), argv[4]};
        DWORD_PTR answer = 0;
        SendMessageTimeoutW(target, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data),
                            SMTO_ABORTIFHUNG, 5000, &answer);
        std::printf("%u\n", static_cast<unsigned>(answer));
        return 0;
    }
    if (command == "beside-locked-marker") {
        // A marker as a program started as administrator leaves it: a named
        // mutex this user's ordinary programs may not open. Runs PROGRAM
        // beside it and prints its exit status, or "running" when it stays.
        if (argc < 4) {
            return usage();
        }
        ACL deny{};
        InitializeAcl(&deny, sizeof(deny), ACL_REVISION);
        SECURITY_DESCRIPTOR descriptor{};
        InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION);
        SetSecurityDescriptorDacl(&descriptor, TRUE, &deny, FALSE);
        SECURITY_ATTRIBUTES attributes{sizeof(attributes), &descriptor, FALSE};
        const std::wstring name = L"Local\\" + wide(argv[2]);
        HANDLE marker = CreateMutexW(&attributes, FALSE, name.c_str());
        if (marker == nullptr) {
            std::printf("no marker\n");
            return 1;
        }
        std::wstring line = L"\"" + wide(argv[3]) + L"\"";
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        PROCESS_INFORMATION process{};
        if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                            &startup, &process)) {
            std::printf("not started\n");
            return 1;
        }
        if (WaitForSingleObject(process.hProcess, 20'000) == WAIT_OBJECT_0) {
            DWORD status = 0;
            GetExitCodeProcess(process.hProcess, &status);
            std::printf("%lu\n", status);
        } else {
            std::printf("running\n");
            TerminateProcess(process.hProcess, 9);
        }
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        CloseHandle(marker);
        return 0;
    }
    HWND window = form(argv[2]);
    if (window == nullptr) {
        std::printf("no window\n");
        return 1;
    }
    if (command == "window") {
        return windowState(window);
    }
    if (command == "accessible-names") {
        return accessibleNames(window);
    }
    if (command == "minimize-box") {
        return titleButton(window, HTMINBUTTON);
    }
    if (command == "menu-bar") {
        // The first menu of the bar, just above the client area.
        POINT origin{0, 0};
        ClientToScreen(window, &origin);
        std::printf("%ld %ld\n", origin.x + 12, origin.y - GetSystemMetrics(SM_CYMENU) / 2);
        return 0;
    }
    if (command == "close") {
        return PostMessageW(window, WM_CLOSE, 0, 0) ? 0 : 1;
    }
    if (command == "minimize") {
        // As another program or the shell minimizes a window, without its
        // system menu.
        ShowWindow(window, SW_MINIMIZE);
        return 0;
    }
    if (command == "focus") {
        // The control with the keyboard focus: its text, else its class,
        // then its selection.
        GUITHREADINFO info{};
        info.cbSize = sizeof(info);
        if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) ||
            info.hwndFocus == nullptr) {
            std::printf("none\n");
            return 1;
        }
        std::wstring text = textOf(info.hwndFocus);
        DWORD_PTR selection = 0;
        if (classOf(info.hwndFocus) == L"Edit") {
            SendMessageTimeoutW(info.hwndFocus, EM_GETSEL, 0, 0, SMTO_ABORTIFHUNG, 2000,
                                &selection);
        }
        std::printf("%s|%s|%u-%u\n", utf8(classOf(info.hwndFocus)).c_str(), utf8(text).c_str(),
                    static_cast<unsigned>(LOWORD(selection)),
                    static_cast<unsigned>(HIWORD(selection)));
        return 0;
    }
    if (command == "end-session") {
        DWORD_PTR answer = 0;
        SendMessageTimeoutW(window, WM_QUERYENDSESSION, 0, 0, SMTO_ABORTIFHUNG, 5000, &answer);
        std::printf("query=%d\n", static_cast<int>(answer));
        SendMessageTimeoutW(window, WM_ENDSESSION, TRUE, 0, SMTO_ABORTIFHUNG, 5000, &answer);
        return 0;
    }
    if (argc < 4) {
        return usage();
    }
    HWND child = childWithText(window, wide(argv[3]));
    if (child == nullptr) {
        std::printf("no control\n");
        return 1;
    }
    if (command == "control") {
        RECT rect{};
        GetWindowRect(child, &rect);
        printCentre(rect);
        return 0;
    }
    if (command == "checked") {
        std::printf("%d\n", static_cast<int>(SendMessageW(child, BM_GETCHECK, 0, 0)));
        return 0;
    }
    if (command == "text") {
        std::printf("%s\n", utf8(textOf(child)).c_str());
        return 0;
    }
    return usage();
}
