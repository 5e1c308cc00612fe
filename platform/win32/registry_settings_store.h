// The per-user settings store in the registry: application and section name
// the key HKEY_CURRENT_USER\Software\<application>\<section>, each setting is a
// string value. Writes are kept until flush, which reports the first failure.
#pragma once

#include "platform/win32/windows_api.h"

#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "platform/settings_store.h"

namespace platform::win32 {

class RegistrySettingsStore : public SettingsStore {
  public:
    // The store lives under root\base; tests point it elsewhere.
    explicit RegistrySettingsStore(HKEY root = HKEY_CURRENT_USER, std::wstring base = L"Software");

    [[nodiscard]] std::optional<std::string> read(const std::string& application,
                                                  const std::string& section,
                                                  const std::string& key) override;
    void write(const std::string& application, const std::string& section, const std::string& key,
               const std::string& value) override;
    [[nodiscard]] std::optional<std::string> flush() override;

  private:
    using Name = std::tuple<std::string, std::string, std::string>;

    [[nodiscard]] std::wstring keyPath(const std::string& application,
                                       const std::string& section) const;
    [[nodiscard]] std::optional<std::string> stored(const Name& name) const;
    [[nodiscard]] std::optional<std::string> save(const Name& name, const std::string& value) const;

    HKEY root_;
    std::wstring base_;
    std::map<Name, std::string> pending_;
};

// The system's text for an error code, without the trailing line break.
std::string systemErrorText(long code);

}  // namespace platform::win32
