#pragma once
// Opening the detailed window or an explanation window modal, as the program does, and looking at
// it while it is up.

#include "ClassAndSetupWindows.h"
#include "TextSurfaceWindow.h"

#include <functional>

class QPushButton;

namespace varnok::test {

struct Opening {
    // Shows the window modal, or the class-choice window that opens it.
    std::function<void()> open;
    // When open() shows the class-choice window: its button that opens the window.
    QPushButton* (Frm_tarvik_fak_klass::*classButton)() const = nullptr;
};

// Runs the opening and calls look() once the window is shown and active; look() may close it.
// Then presses "Ok" if the window is still open and closes the class-choice window. Any modal
// window still up after half a minute is closed, so a failure can never hang the run. Returns
// whether the window turned up.
bool WhileOpen(const Opening& opening, const std::function<void(TextSurfaceWindow&)>& look);

} // namespace varnok::test
