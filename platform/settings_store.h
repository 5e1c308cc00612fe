// The per-user settings store as a binding keeps it: text values under an
// application, a section and a key.
#pragma once

#include <optional>
#include <string>

namespace platform {

class SettingsStore {
  public:
    virtual ~SettingsStore() = default;
    [[nodiscard]] virtual std::optional<std::string> read(const std::string& application,
                                                          const std::string& section,
                                                          const std::string& key) = 0;
    virtual void write(const std::string& application, const std::string& section,
                       const std::string& key, const std::string& value) = 0;
    // Makes every write lasting; returns why it could not, if it could not.
    [[nodiscard]] virtual std::optional<std::string> flush() = 0;
};

}  // namespace platform
