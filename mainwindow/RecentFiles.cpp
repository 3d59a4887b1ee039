#include "RecentFiles.h"

namespace varnok {

namespace {

const std::string kApplication(kRecentFilesApplication);
const std::string kSection(kRecentFilesSection);

std::string Read(SettingsStore& store, int entry) {
    return store.GetSetting(kApplication, kSection, RecentFileKey(entry));
}

void Write(SettingsStore& store, int entry, const std::string& value) {
    store.SaveSetting(kApplication, kSection, RecentFileKey(entry), value);
}

} // namespace

std::string RecentFileKey(int entry) {
    return "RecentFile" + std::to_string(entry);
}

void GetRecentFiles(SettingsStore& store, RecentFiles& shown) {
    if (Read(store, 1).empty()) return;
    const auto pairs = store.GetAllSettings(kApplication, kSection);
    for (std::size_t n = 0; n < pairs.size() && n < shown.paths.size(); ++n)
        shown.paths[n] = pairs[n].second;
}

void WriteRecentFiles(SettingsStore& store, const std::string& path) {
    for (int k = kRecentFileEntries - 1; k >= 1; --k) {
        const std::string value = Read(store, k);
        if (!value.empty()) Write(store, k + 1, value);
    }
    Write(store, 1, path);
}

void UpdateRecentFiles(SettingsStore& store, const RecentFiles& shown, const std::string& path) {
    for (int k = 1; k <= kRecentFileEntries; ++k) {
        const std::string& entry = shown.paths[k - 1];
        if (entry.empty() || entry != path) continue;
        // Each value is read just before it is copied down.
        for (int j = k; j >= 2; --j)
            Write(store, j, Read(store, j - 1));
        Write(store, 1, path);
        return;
    }
    WriteRecentFiles(store, path);
}

std::string RecentFileCaption(int entry, const std::string& path) {
    return std::to_string(entry) + ". " + path;
}

std::vector<RecentMenuItem> RecentFilesMenuItems(const RecentFiles& shown) {
    std::vector<RecentMenuItem> items;
    items.push_back({0, true, {}});
    bool anyFile = false;
    for (int entry = 1; entry <= kRecentFileEntries; ++entry) {
        const std::string& path = shown.paths[entry - 1];
        if (path.empty()) continue;
        items.push_back({entry, false, RecentFileCaption(entry, path)});
        anyFile = true;
    }
    // Without a fourth file its place is the line above "Exit"; with no file at all one line is enough.
    if (anyFile && shown.paths[kRecentFileEntries - 1].empty())
        items.push_back({kRecentFileEntries, true, {}});
    return items;
}

std::optional<std::string> RecentFileToOpen(const RecentFiles& shown, int entry) {
    if (entry < 1 || entry > kRecentFileEntries) return std::nullopt;
    const std::string& path = shown.paths[entry - 1];
    if (path.empty()) return std::nullopt;
    return path;
}

} // namespace varnok
