#pragma once
// The per-user settings store: text values under application, section and key (the recent
// files live in application "Varnok", section "Recent Files"). Texts are UTF-8.

#include <string>
#include <utility>
#include <vector>

namespace varnok {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // The stored text, or defaultValue when the key does not exist.
    virtual std::string GetSetting(const std::string& application, const std::string& section,
                                   const std::string& key, const std::string& defaultValue = {}) = 0;
    virtual void SaveSetting(const std::string& application, const std::string& section,
                             const std::string& key, const std::string& value) = 0;
    // Every (key, value) pair of a section in the store's order (ascending key order for the
    // Qt store, creation order for the fake; the recent-file keys are created in ascending
    // order, so both agree for them). Empty when the section does not exist.
    virtual std::vector<std::pair<std::string, std::string>> GetAllSettings(const std::string& application,
                                                                            const std::string& section) = 0;
};

} // namespace varnok
