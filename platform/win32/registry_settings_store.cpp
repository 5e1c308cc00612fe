/*
 * Keeps settings as REG_SZ values under root\base\application\section. Reads look first in the
 * pending writes and then in the registry; writes only fill the pending map; flush creates each
 * key, stores each value in the map's sorted order, returns the first error text and drops every
 * pending write whether it succeeded or not.
 */
#include "platform/win32/registry_settings_store.h"

#include <cwchar>
#include <vector>

#include "platform/win32/wide_text.h"

namespace platform::win32 {

RegistrySettingsStore::RegistrySettingsStore(HKEY root, std::wstring base)
    : root_(root), base_(std::move(base)) {}

std::wstring RegistrySettingsStore::keyPath(const std::string& application,
                                            const std::string& section) const {
    return base_ + L'\\' + toWide(application) + L'\\' + toWide(section);
}

std::optional<std::string> RegistrySettingsStore::read(const std::string& application,
                                                       const std::string& section,
                                                       const std::string& key) {
    Name name{application, section, key};
    // An unflushed write wins, so a read right after a write sees the new value before any flush.
    if (auto found = pending_.find(name); found != pending_.end()) {
        return found->second;
    }
    return stored(name);
}

std::optional<std::string> RegistrySettingsStore::stored(const Name& name) const {
    const auto& [application, section, key] = name;
    HKEY handle = nullptr;
    if (RegOpenKeyExW(root_, keyPath(application, section).c_str(), 0, KEY_QUERY_VALUE, &handle) !=
        ERROR_SUCCESS) {
        return std::nullopt;
    }
    std::wstring valueName = toWide(key);
    std::optional<std::string> result;
    DWORD type = 0;
    DWORD size = 0;
    // Only a string value is a setting: anything else reads as absent, so the
    // program applies its default rather than misreading it.
    if (RegQueryValueExW(handle, valueName.c_str(), nullptr, &type, nullptr, &size) ==
            ERROR_SUCCESS &&
        type == REG_SZ) {
        // size is in bytes; one extra wchar_t leaves room for a terminator the stored data may
        // lack. For example, 10 bytes gives 6 elements, a 12-byte buffer.
        std::vector<wchar_t> data(size / sizeof(wchar_t) + 1, L'\0');
        DWORD bytes = static_cast<DWORD>(data.size() * sizeof(wchar_t));
        // The type is checked again on the data actually read, and bytes now holds the length
        // returned.
        if (RegQueryValueExW(handle, valueName.c_str(), nullptr, &type,
                             reinterpret_cast<BYTE*>(data.data()), &bytes) == ERROR_SUCCESS &&
            type == REG_SZ) {
            // The stored data need not end with a NUL; stop at the first one.
            std::wstring text(data.data(), bytes / sizeof(wchar_t));
            text.resize(std::wcslen(text.c_str()));
            result = toUtf8(text);
        }
    }
    RegCloseKey(handle);
    return result;
}

void RegistrySettingsStore::write(const std::string& application, const std::string& section,
                                  const std::string& key, const std::string& value) {
    pending_[Name{application, section, key}] = value;
}

std::optional<std::string> RegistrySettingsStore::save(const Name& name,
                                                       const std::string& value) const {
    const auto& [application, section, key] = name;
    HKEY handle = nullptr;
    std::wstring path = keyPath(application, section);
    LSTATUS status = RegCreateKeyExW(root_, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                     KEY_SET_VALUE, nullptr, &handle, nullptr);
    if (status != ERROR_SUCCESS) {
        return "cannot open " + toUtf8(path) + ": " + systemErrorText(status);
    }
    std::wstring data = toWide(value);
    // The length includes the terminating NUL: "ab" stores 6 bytes.
    status = RegSetValueExW(handle, toWide(key).c_str(), 0, REG_SZ,
                            reinterpret_cast<const BYTE*>(data.c_str()),
                            static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(handle);
    if (status != ERROR_SUCCESS) {
        return "cannot write " + key + " in " + toUtf8(path) + ": " + systemErrorText(status);
    }
    return std::nullopt;
}

std::optional<std::string> RegistrySettingsStore::flush() {
    std::optional<std::string> failure;
    for (const auto& [name, value] : pending_) {
        // Later pending values are still saved, but their failure text is dropped.
        if (auto problem = save(name, value); problem && !failure) {
            failure = problem;
        }
    }
    // Cleared even after a failure, so a failed write is not retried by the next flush.
    pending_.clear();
    return failure;
}

std::string systemErrorText(long code) {
    wchar_t* text = nullptr;
    DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    // The buffer came from FORMAT_MESSAGE_ALLOCATE_BUFFER, so LocalFree releases it.
    std::wstring message = length != 0 ? std::wstring(text, length) : std::wstring();
    LocalFree(text);
    // System message text ends in a line break, removed here.
    while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r')) {
        message.pop_back();
    }
    // A code with no system text gives just the number, such as "error 2".
    if (message.empty()) {
        return "error " + std::to_string(code);
    }
    return toUtf8(message) + " (error " + std::to_string(code) + ")";
}

}  // namespace platform::win32
