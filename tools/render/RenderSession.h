#pragma once
// The program as the renderer runs it: the real main window, started on a temporary program
// folder that holds copies of the shipped tables and setup file, with scripted desktop services
// (no dialog or message box ever shows). A project is opened through the File menu's own path,
// so the renderer shows what a user would see after opening it.

#include "FakePlatform.h"
#include "GlobalParameter.h"
#include "frmMain.h"

#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <string>

namespace varnok::render {

class RenderSession {
public:
    // Starts the main window, laid out for a screen of dpi dots per inch. A language of "Eng"
    // or "Nor" is also the start language of the setup file, so the start values are those of
    // that language.
    explicit RenderSession(const std::optional<std::string>& language, int dpi = 96);

    // Opens the project as File, Open does. Returns an empty text when it opened, else the
    // reason in one line.
    std::string OpenProject(const std::string& path);
    // Puts another language code in force after the start or the opening: the captions, the
    // connector list and a recalculation follow it.
    void SetLanguage(const std::string& code);

    frmMain& main() { return *window_; }
    GlobalParameter& state() { return *state_; }
    FakePlatform& platform() { return platform_; }
    char decimalSeparator() const { return window_->decimalSeparator(); }

private:
    QTemporaryDir folder_;
    std::unique_ptr<GlobalParameter> state_ = std::make_unique<GlobalParameter>();
    FakePlatform platform_;
    std::unique_ptr<frmMain> window_;
};

} // namespace varnok::render
