#pragma once
// The services of the desktop that the windows use, bundled so that a window takes one
// Platform& : QtPlatform in the program, FakePlatform in the tests.

#include "Clock.h"
#include "Dialogs.h"
#include "ScreenMetrics.h"
#include "SettingsStore.h"
#include "ShellOpen.h"

namespace varnok {

struct Platform {
    MessageBoxes& messageBoxes;
    FileDialogs& fileDialogs;
    PrintDialog& printDialog;
    SettingsStore& settings;
    ShellOpen& shell;
    ScreenMetrics& screen;
    Clock& clock;
};

} // namespace varnok
