#pragma once
// The File menu's list of the project files opened or saved last, kept in the per-user settings
// store: application "Varnok", section "Recent Files", keys "RecentFile1" (the most recent) to
// "RecentFile4", each the full path as text. The routines never delete a key, so the list never
// shrinks, and a path stays in it when its file is deleted.
// Plain logic over the SettingsStore; the window turns RecentFilesMenuItems into menu entries.

#include "SettingsStore.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varnok {

inline constexpr std::string_view kRecentFilesApplication = "Varnok";
inline constexpr std::string_view kRecentFilesSection = "Recent Files";
inline constexpr int kRecentFileEntries = 4;

// The list as the menu shows it: paths[0] is entry 1. An empty path is an entry that holds no
// file; it is not shown and cannot be chosen.
struct RecentFiles {
    std::array<std::string, kRecentFileEntries> paths;
};

// "RecentFile1" .. "RecentFile4" for entry 1..4.
std::string RecentFileKey(int entry);

// Brings `shown` up to date with the store. When "RecentFile1" is empty nothing changes;
// otherwise the n-th (key, value) pair of the section, in the store's order, becomes entry n.
void GetRecentFiles(SettingsStore& store, RecentFiles& shown);

// After an open: `path` is compared, as exact text (case counts), with the entries shown; the
// first match k moves to the top and entries 1 to k - 1 move down one. No match pushes it on
// top as WriteRecentFiles does. Changes only the store; GetRecentFiles follows.
void UpdateRecentFiles(SettingsStore& store, const RecentFiles& shown, const std::string& path);

// After a save under a new name: puts `path` on top without looking for it in the list, so a
// name already listed then stands twice; the fourth value is dropped. Changes only the store.
void WriteRecentFiles(SettingsStore& store, const std::string& path);

// The caption of a file entry: "2. " followed by the path. Menus that take '&' as a mnemonic
// mark must escape it.
std::string RecentFileCaption(int entry, const std::string& path);

// One visible item of the menu array mnurecentfile, in menu order: index 0 is the separator
// below "Save as"; 1 to 4 are files; index 4 is the lower separator until a fourth file exists.
struct RecentMenuItem {
    int index = 0;
    bool separator = false;
    std::string caption; // empty for a separator

    friend bool operator==(const RecentMenuItem&, const RecentMenuItem&) = default;
};
std::vector<RecentMenuItem> RecentFilesMenuItems(const RecentFiles& shown);

// The path of entry 1 to 4, or nothing when that entry holds no file.
std::optional<std::string> RecentFileToOpen(const RecentFiles& shown, int entry);

} // namespace varnok
