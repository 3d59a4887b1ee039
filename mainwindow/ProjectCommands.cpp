#include "ProjectCommands.h"

namespace varnok {

std::filesystem::path PathFromUtf8(const std::string& path) {
    // From char8_t, so that a path with letters such as "æ" is not read in the ANSI code page.
    return std::filesystem::path(std::u8string(path.begin(), path.end()));
}

ProjectReadResult OpenProjectFile(GlobalParameter& g, SettingsStore& store, RecentFiles& shown,
                                  const std::string& path) {
    const ProjectReadResult result = OpenProject(g, PathFromUtf8(path));
    if (result != ProjectReadResult::Ok) return result;
    g.ProjectFileName = path;
    UpdateRecentFiles(store, shown, path);
    GetRecentFiles(store, shown);
    return result;
}

std::optional<ProjectReadResult> OpenRecentFile(GlobalParameter& g, SettingsStore& store, RecentFiles& shown,
                                                int entry) {
    const std::optional<std::string> path = RecentFileToOpen(shown, entry);
    if (!path) return std::nullopt;
    return OpenProjectFile(g, store, shown, *path);
}

bool SaveProjectFile(const GlobalParameter& g, const InputRecord& record) {
    return SaveProject(g, record, PathFromUtf8(g.ProjectFileName));
}

bool SaveProjectAs(GlobalParameter& g, SettingsStore& store, RecentFiles& shown, const InputRecord& record,
                   const std::string& path) {
    if (!SaveProject(g, record, PathFromUtf8(path))) return false;
    g.ProjectFileName = path;
    WriteRecentFiles(store, path);
    GetRecentFiles(store, shown);
    return true;
}

} // namespace varnok
