// A windowed program has no console of its own. Its answers go where the
// caller sent the stream (a file or a pipe: `wisplet --version > v.txt`),
// else to the console of the Command Prompt that started it, which it joins
// only when it has something to say: joined while it runs, closing that
// console would end it. Started from Explorer there is no such console and
// the text goes nowhere; no console is ever made, so none flashes up.
#include "platform/console_output.h"

#include "platform/win32/windows_api.h"

#include <string>

#include "platform/win32/wide_text.h"

namespace platform {

namespace {

bool isValid(HANDLE handle) {
    return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

// The console of the process that started this one, opened once.
HANDLE parentConsole() {
    static const HANDLE console = [] {
        // Already attached (ERROR_ACCESS_DENIED) is as good.
        if (AttachConsole(ATTACH_PARENT_PROCESS) == FALSE &&
            GetLastError() != ERROR_ACCESS_DENIED) {
            return INVALID_HANDLE_VALUE;
        }
        return CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                           FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    }();
    return console;
}

bool writeToConsole(HANDLE console, std::string_view text) {
    DWORD mode = 0;
    if (!isValid(console) || GetConsoleMode(console, &mode) == FALSE) {
        return false;
    }
    const std::wstring wide = win32::toWide(std::string(text));
    DWORD written = 0;
    return WriteConsoleW(console, wide.data(), static_cast<DWORD>(wide.size()), &written,
                         nullptr) != FALSE;
}

// A file or pipe gets the text in UTF-8 with Windows' line ends, as a
// program's redirected output is read there.
void writeToFile(HANDLE file, std::string_view text) {
    std::string bytes;
    for (const char character : text) {
        if (character == '\n') {
            bytes += '\r';
        }
        bytes += character;
    }
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

void write(DWORD stream, std::string_view text) {
    const HANDLE handle = GetStdHandle(stream);
    if (isValid(handle)) {
        const DWORD type = GetFileType(handle);
        if (type == FILE_TYPE_DISK || type == FILE_TYPE_PIPE) {
            writeToFile(handle, text);
            return;
        }
        // A console the caller handed over as the stream.
        if (writeToConsole(handle, text)) {
            return;
        }
    }
    writeToConsole(parentConsole(), text);
}

}  // namespace

void writeStandardOutput(std::string_view text) {
    write(STD_OUTPUT_HANDLE, text);
}

void writeStandardError(std::string_view text) {
    write(STD_ERROR_HANDLE, text);
}

}  // namespace platform
