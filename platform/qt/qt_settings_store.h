// The settings store on Linux: one INI file per application in the user's
// config folder ($XDG_CONFIG_HOME, else ~/.config), e.g. Brantwick.conf with a
// [Wisplet] group. Writes are held until flush, which replaces the file
// atomically; a file that cannot be read or parsed counts as empty and is kept
// aside as <name>.damaged when the flush replaces it.
#pragma once

#include <QString>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>

#include "platform/settings_store.h"

namespace platform::qt {

class QtSettingsStore : public SettingsStore {
  public:
    // An empty folder means the user's config folder.
    explicit QtSettingsStore(QString folder = {});

    [[nodiscard]] std::optional<std::string> read(const std::string& application,
                                                  const std::string& section,
                                                  const std::string& key) override;
    void write(const std::string& application, const std::string& section, const std::string& key,
               const std::string& value) override;
    [[nodiscard]] std::optional<std::string> flush() override;

    [[nodiscard]] QString filePath(const std::string& application) const;
    // $XDG_CONFIG_HOME when it is an absolute path, else ~/.config.
    [[nodiscard]] static QString userConfigFolder();

  private:
    using Key = std::tuple<std::string, std::string, std::string>;

    // Whether the application's file exists but cannot be read or parsed.
    [[nodiscard]] bool unusable(const std::string& application);
    [[nodiscard]] std::optional<std::string> flushApplication(const std::string& application);

    QString folder_;
    std::map<Key, std::string> pending_;
    std::map<std::string, bool> unusable_;
};

}  // namespace platform::qt
