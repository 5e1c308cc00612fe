// Settings kept in memory. Tests seed and read them, and can make writes fail
// the way a full disk or a read-only folder would.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "platform/headless/headless_journal.h"
#include "platform/settings_store.h"

namespace platform::headless {

class HeadlessSettingsStore : public SettingsStore {
  public:
    explicit HeadlessSettingsStore(HeadlessJournal& journal) : journal_(journal) {}

    std::optional<std::string> read(const std::string& application, const std::string& section,
                                    const std::string& key) override;
    void write(const std::string& application, const std::string& section, const std::string& key,
               const std::string& value) override;
    std::optional<std::string> flush() override;

    void seed(const std::string& application, const std::string& section, const std::string& key,
              const std::string& value);
    [[nodiscard]] std::optional<std::string> stored(const std::string& application,
                                                    const std::string& section,
                                                    const std::string& key) const;
    [[nodiscard]] int writes() const { return writes_; }
    [[nodiscard]] int flushes() const { return flushes_; }
    // From now on, flushing fails with this reason and the writes are lost.
    void failWrites(std::string reason) { failure_ = std::move(reason); }

  private:
    using Key = std::tuple<std::string, std::string, std::string>;
    HeadlessJournal& journal_;
    std::map<Key, std::string> lasting_;
    std::map<Key, std::string> pending_;
    std::optional<std::string> failure_;
    int writes_ = 0;
    int flushes_ = 0;
};

}  // namespace platform::headless
