#pragma once
// frmDetailed, the detailed-calculation window: a frame holding the sheet (Pic_detailed), the
// ten equation boxes Pic_r_a ... Pic_r_k beside the failure-mode lines, and "OK". It reads the
// state and computes nothing: the main window opens it only after a complete run, so the sheet
// shows the values of that run. Each opening creates the window anew from its stored layout;
// OK, or the window's close command, closes it and the opener destroys it.

#include "DetailedSheet.h"
#include "GlobalParameter.h"
#include "ScreenMetrics.h"
#include "TextSurfaceWindow.h"

#include <QRectF>

#include <array>
#include <optional>
#include <string_view>

class QGroupBox;
class QPushButton;

namespace varnok {

class Picture;
class PictureBox;

// Where an equation box stands: left and top in twips, from the sheet's client origin for every
// box but Pic_r_c, whose place counts from the window's client origin.
struct EquationBoxPlace {
    std::string_view name;
    double left = 0;
    double top = 0;
    bool inWindow = false;
    bool shownAtLoad = true; // the boxes of double shear are hidden until the sheet shows them
};

// The layout that Load gives the window from the main window's outer rectangle: the window
// 0.65 of the main window wide, as high, level with its top and centred over it; the frame, the
// sheet, "OK" and the boxes at fractions of the window and of the sheet. Every rectangle is
// relative to the client area of its container; the window's own is its outer rectangle on the
// screen, frame and title bar included, as the main window's is read.
struct DetailedWindowLayout {
    TwipsRect window;
    TwipsRect frame;                        // in the window
    TwipsRect sheet;                        // in the frame
    TwipsRect ok;                           // in the window
    std::array<EquationBoxPlace, 10> boxes; // a, b, c, d, e, f, g, h, j, k
};

DetailedWindowLayout LayOutDetailedWindow(const TwipsRect& mainWindowOuter);

class frmDetailed : public TextSurfaceWindow, private EquationBoxes {
    Q_OBJECT
public:
    // Load: sizes and places the window from the main window's outer rectangle and gives the
    // sheet its frame (0,100)-(100,0). The window takes the main window's icon.
    frmDetailed(const GlobalParameter& g, const QWidget& mainWindow, const ScreenMetrics& screen,
                char decimalSeparator, QWidget* parent = nullptr);
    ~frmDetailed() override;

    // The caption in the current language ("Form1" stays for a code other than "Nor" and
    // "Eng"), and on the first activation of this opening the sheet, from a cleared surface
    // with the stored font and colour. A later activation draws nothing again: the sheet keeps
    // its drawing and shows it on every repaint.
    void Form_Activate();

    QGroupBox* Fra_detailed() const { return frame_; }
    PictureBox* Pic_detailed() const { return surface_; }
    QPushButton* Cmd_ok() const { return ok_; }
    // One of the ten equation boxes by name, or null.
    PictureBox* EquationBox(std::string_view name) const;
    // The boxes as the sheet drives them (visibility, figures).
    EquationBoxes& Boxes() { return *this; }
    // Where a box shows its figure, in the sheet's user units: (x, y) the figure's top-left
    // corner, which the box may have moved its figure down or up from its own, and the figure's
    // size (the box's drawing area while it holds none), the height negative since y grows
    // upward.
    QRectF EquationBoxOnSheet(std::string_view name) const;
    bool sheetDrawn() const { return drawn(); }

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load(const QWidget& mainWindow);
    void SetBoxVisible(std::string_view box, bool visible) override;
    void ShowFigure(std::string_view box, float lineY) override;
    // Pixel row of the sheet at the middle of the text of the line at lineY.
    std::optional<double> LineMiddle(float lineY) const;
    void PlaceLevelWithLine(PictureBox& box, float lineY);
    // How far below the top of its box (above it when negative) the figure stands level with
    // its line.
    int FigureTopLevelWithLine(const PictureBox& box, const Picture& figure, float lineY) const;

    const GlobalParameter& g_;
    const ScreenMetrics& screen_;
    char decimalSeparator_;
    std::array<PictureBox*, 10> boxes_{};
};

} // namespace varnok
