#pragma once
// The explanation windows: load-duration class, service class, material factors, effective
// number of fasteners and splitting. Each is a frame holding a white text surface, an "Ok"
// button and, in two of them, boxes for stored figures. They compute nothing and read nothing
// of the connection but the language code; each opening starts from the stored layout and draws
// its text once, from a cleared surface.

#include "ExplanationTexts.h"
#include "ScreenMetrics.h"
#include "TextSurfaceWindow.h"

#include <span>
#include <string_view>
#include <vector>

class QGroupBox;
class QPushButton;

namespace varnok {

struct GlobalParameter;
class PictureBox;

enum class ExplanationForm : int { LoadDuration, ServiceClass, MaterialFactor, EffectiveNumber, Splitting };

enum class ExplanationPlacement { CentredOverOpener, CentredOnScreen, FromMainWindow };

// The layout of a window sized from the main window: each value a fraction of the measure named.
struct ExplanationLoadLayout {
    double width, height;               // of the main window's outer width and height
    bool topBelowScreenTop;             // 1000 twips below the screen's top, else level with the main window
    double frameTop, frameLeft;         // of the window's height and width
    double frameWidth, frameHeight;     // of the window's width and height
    double surfaceTop, surfaceLeft;     // of the frame's height and width
    double surfaceWidth, surfaceHeight; // of the frame's width and height
    double okTop;                       // of the window's height; 0: 60 twips below the frame
    double okLeft;                      // of the window's width
};

enum class FigureBoxIn { Window, TextSurface };

struct ExplanationFigureBox {
    std::string_view name;
    FigureBoxIn container;
    TwipsRect stored;
    // Where Load puts it, as fractions of the text surface's height and width; a height of 0
    // keeps the stored height.
    double top, left, height;
};

// One window: its controls' names, captions, texts and stored layout.
struct ExplanationWindowRow {
    ExplanationForm form;
    std::string_view name;                // "frm_tarvik_lastvarighet"
    std::string_view surface;             // "Pic_txt_lastvarighet"
    std::string_view frame;               // "Fra_txt_lastvarighet"
    std::string_view storedCaption;       // shown under a language code the window has no caption for
    std::string_view captionEng, textEng; // "Eng": caption and the procedure that draws the text
    std::string_view captionNor, textNor; // "Nor"
    std::string_view textOtherCode;       // any other code; empty: nothing is drawn
    double clientWidth, clientHeight;     // twips
    TwipsRect frameRect, surfaceRect, okRect;
    TabOrder tabOrder;
    ExplanationPlacement placement;
    const ExplanationLoadLayout* load; // the windows sized from the main window
    std::span<const ExplanationFigureBox> figureBoxes;
};

std::span<const ExplanationWindowRow> ExplanationWindowRows();
const ExplanationWindowRow& ExplanationWindowOf(ExplanationForm form);

struct ExplanationActivation {
    std::string_view caption;   // empty: the window keeps its stored caption
    std::string_view procedure; // the text drawn; empty: none
};

// An activation of the window under a language code, on any drawing surface: clears the surface,
// gives it the loaded font and colour and draws the text of the code.
ExplanationActivation ActivateExplanation(const ExplanationWindowRow& window, std::string_view languageCode,
                                          DrawingSurface& surface, const FigureSink& giveFigure);

// What an opening needs to know of the program.
struct ExplanationHost {
    const GlobalParameter& g;  // only LanguageCode is read
    const QWidget& mainWindow; // the windows sized from it take fractions of its outer size
    QWidget* opener;           // the window whose button opens it
    int dpiX = 96, dpiY = 96;  // of the screen, for the layouts in twips
};

// Shows the window modal; returns when it has been closed, and it is gone then.
void OpenExplanationWindow(ExplanationForm form, const ExplanationHost& host);

class ExplanationWindow : public TextSurfaceWindow {
    Q_OBJECT
public:
    // Creates the window and runs its Load.
    ExplanationWindow(ExplanationForm form, const ExplanationHost& host);

    // Sizes and places the window and its controls and gives the text surface its frame.
    void Form_Load();
    // Captions the window in the current language and draws its text and figures.
    void Form_Activate();

    const ExplanationWindowRow& row() const { return row_; }
    PictureBox* textSurface() const { return surface_; }
    QGroupBox* frame() const { return frame_; }
    QPushButton* Cmd_ok() const { return ok_; }
    PictureBox* figureBox(std::string_view name) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    ExplanationWindow(const ExplanationWindowRow& row, const ExplanationHost& host);
    void GiveFigure(std::string_view box);
    void WidenToFit(std::span<const DrawnText> rows);

    const ExplanationWindowRow& row_;
    ExplanationHost host_;
    std::vector<PictureBox*> figureBoxes_;
};

} // namespace varnok
