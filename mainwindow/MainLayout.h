#pragma once
// The main window's controls and their geometry in twips (1/1440 inch), measured from the
// top-left corner of each control's container. The stored layout gives every control its
// container, kind, stored caption and stored geometry; WritefrmInput1 then places the columns,
// panels and most controls in proportion to the window's outer size. Plain data, so that the
// layout can be checked without widgets.

#include "ScreenMetrics.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace varnok {

enum class ControlKind {
    Frame,      // a captioned panel
    Panel,      // a picture box used only as a container
    Label,
    TextBox,
    List,       // drop-down list
    Option,     // option (radio) button; grouped by container
    Check,
    Button,
    PictureBox, // a drawing surface
};

struct ControlEntry {
    std::string_view name;   // as the program names it, arrays as "Cmd_type(0)"
    std::string_view parent; // "" for the window itself
    ControlKind kind;
    std::string_view caption; // the stored caption (Norwegian design)
    TwipsRect stored;
};

// Every control of the main window, containers before their children.
const std::vector<ControlEntry>& MainWindowControls();

using MainLayout = std::map<std::string, TwipsRect, std::less<>>;

// The stored geometry of every control.
MainLayout StoredMainLayout();

// WritefrmInput1's placement of the controls for a window of outer size W x H twips.
void PlaceMainWindowControls(MainLayout& layout, double W, double H);

// After the placement in a window of outer size W x H twips: the few controls whose caption or
// table the placement leaves too small in our fonts grow to the right or down into the room that
// is free beside them, up to the next control or their container's edge. Nothing moves.
void GrowIntoFreeRoom(MainLayout& layout, double W, double H);

// The outer size the start-up gives the window, in twips: 1024 x 0.965 x 768 pixels at 96 dpi,
// scaled by the logical resolution.
double StartWindowWidthTwips(int dpiX);
double StartWindowHeightTwips(int dpiY);

} // namespace varnok
