#pragma once
// The File commands once their dialogs have answered. The window runs the open and save
// dialogs (a cancelled one gives "Cancel were pressed" and nothing else), calls one of these,
// and then sets its caption to TitlePrefix followed by ProjectFileName and rebuilds the menu
// from RecentFilesMenuItems. After an open that succeeded it also applies the inputs to its
// controls (see ApplyInputRecord) and runs CalculateConnection, which clears SuppressRecalc.
// A command that fails changes nothing: not the state, not ProjectFileName, not the list.

#include "GlobalParameter.h"
#include "ProjectFile.h"
#include "RecentFiles.h"
#include "SettingsStore.h"

#include <filesystem>
#include <optional>
#include <string>

namespace varnok {

// Paths are UTF-8 texts, as the dialogs and the settings store give them.
std::filesystem::path PathFromUtf8(const std::string& path);

// Open (the path from the dialog). Only when the file opens whole: the state is the file's,
// ProjectFileName := path, the path moves to the top of the list and `shown` is read again.
// Otherwise the window shows ProjectReadMessage(result) when that is not empty (OK button,
// exclamation icon, default title).
ProjectReadResult OpenProjectFile(GlobalParameter& g, SettingsStore& store, RecentFiles& shown,
                                  const std::string& path);

// Reopen of recent entry 1 to 4, as OpenProjectFile. Nothing when the entry holds no file. A
// path whose file was deleted gives FileNotFound and stays in the list.
std::optional<ProjectReadResult> OpenRecentFile(GlobalParameter& g, SettingsStore& store, RecentFiles& shown,
                                                int entry);

// Save, without a dialog, to ProjectFileName ("New File" or "Ny Fil" in the current folder until
// a file has been opened or saved under a name). False when the file could not be written; the
// window words that message.
bool SaveProjectFile(const GlobalParameter& g, const InputRecord& record);

// Save as (the path from the dialog). Only when the file is written: ProjectFileName := path,
// the path goes on top of the list (WriteRecentFiles) and `shown` is read again. No
// recalculation. False when the file could not be written.
bool SaveProjectAs(GlobalParameter& g, SettingsStore& store, RecentFiles& shown, const InputRecord& record,
                   const std::string& path);

} // namespace varnok
