/*
 * Keeps settings in memory in two layers. Writes go to a pending map, and flush copies them into
 * the lasting map. If a failure reason was set, flush drops the pending writes and returns that
 * reason instead. Reads see pending values first, then lasting ones, while seed and stored touch
 * only the lasting layer. Every read, write and flush is noted in the journal.
 */
#include "platform/headless/headless_settings_store.h"

namespace platform::headless {

std::optional<std::string> HeadlessSettingsStore::read(const std::string& application,
                                                       const std::string& section,
                                                       const std::string& key) {
    journal_.note("read " + key);
    Key id{application, section, key};
    // A write not yet flushed wins over the lasting value, so the program reads back its own
    // writes.
    if (auto found = pending_.find(id); found != pending_.end()) {
        return found->second;
    }
    return stored(application, section, key);
}

void HeadlessSettingsStore::write(const std::string& application, const std::string& section,
                                  const std::string& key, const std::string& value) {
    ++writes_;
    journal_.note("write " + key + " " + value);
    pending_[Key{application, section, key}] = value;
}

std::optional<std::string> HeadlessSettingsStore::flush() {
    ++flushes_;
    journal_.note("settings lasting");
    if (failure_) {
        // A failed flush still empties pending, so the lost writes never show in later reads.
        pending_.clear();
        return failure_;
    }
    for (auto& [key, value] : pending_) {
        lasting_[key] = value;
    }
    pending_.clear();
    return std::nullopt;
}

void HeadlessSettingsStore::seed(const std::string& application, const std::string& section,
                                 const std::string& key, const std::string& value) {
    lasting_[Key{application, section, key}] = value;
}

std::optional<std::string> HeadlessSettingsStore::stored(const std::string& application,
                                                         const std::string& section,
                                                         const std::string& key) const {
    if (auto found = lasting_.find(Key{application, section, key}); found != lasting_.end()) {
        return found->second;
    }
    return std::nullopt;
}

}  // namespace platform::headless
