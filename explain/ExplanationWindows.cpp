#include "ExplanationWindows.h"

#include "FigureResource.h"
#include "Fonts.h"
#include "GlobalParameter.h"
#include "NorwegianEnglish.h"
#include "Picture.h"
#include "PictureBox.h"
#include "PixelRect.h"
#include "ScreenMetrics.h"
#include "Text.h"

#include <QFontMetricsF>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <string>

namespace varnok {

namespace {

using P = ExplanationPlacement;
using In = FigureBoxIn;

// The three windows laid out from the main window. The material-factor window opens a fixed
// distance below the top of the screen, the other two level with the main window's top; all
// three are centred across the main window.
constexpr ExplanationLoadLayout kMatfakLoad{0.5,  0.4,   true, 0.01, 0.015, 0.96, 0.75,
                                            0.05, 0.015, 0.96, 0.9,  0,     0.45};
constexpr ExplanationLoadLayout kEffboltLoad{0.5,  0.8,   false, 0.01, 0.015, 0.96, 0.87,
                                             0.03, 0.015, 0.97,  0.96, 0.89,  0.45};
constexpr ExplanationLoadLayout kTverrLoad{0.43,  0.95,  false, 0.01, 0.015, 0.96, 0.9,
                                           0.029, 0.018, 0.96,  0.95, 0.915, 0.4};

// The effective-number box lies in the window itself, in front of the frame and the text
// surface; the splitting boxes lie in the text surface.
constexpr std::array<ExplanationFigureBox, 1> kEffboltBoxes = {{
    {"pic_eff_bolts", In::Window, {720, 1560, 2295, 735}, 0.28, 0.05, 0},
}};
constexpr std::array<ExplanationFigureBox, 2> kTverrBoxes = {{
    {"Pic_tverr_brudd", In::TextSurface, {360, 1440, 2295, 855}, 0.19, 0.01, 0},
    {"Pic_tverr_brudd_fig", In::TextSurface, {600, 2760, 3495, 3615}, 0.52, 0.01, 0.2},
}};

// The material-factor text exists in Norwegian only and is drawn whatever the code; the other
// windows draw nothing under a code that is neither "Eng" nor "Nor". The effective-number window
// alone puts "Ok" before its text surface in the tab order, so it opens with the focus on "Ok".
constexpr std::array<ExplanationWindowRow, 5> kWindows = {{
    {ExplanationForm::LoadDuration,
     "frm_tarvik_lastvarighet",
     "Pic_txt_lastvarighet",
     "Fra_txt_lastvarighet",
     "Lastvarighetsklasse",
     "Load-duration class",
     "DrawLoadDurationTextEng",
     "Lastvarighetsklasse",
     "DrawLoadDurationTextNor",
     "",
     6570,
     4530,
     {225, 270, 6135, 3495},
     {135, 225, 5865, 3135},
     {2925, 3960, 855, 375},
     TabOrder::SurfaceThenOk,
     P::CentredOverOpener,
     nullptr,
     {}},
    {ExplanationForm::ServiceClass,
     "frm_tarvik_klima",
     "Pic_txt_klima",
     "Fra_txt_klima",
     "Klimaklasse",
     "Service class",
     "DrawServiceClassTextEng",
     "Klimaklasse",
     "DrawServiceClassTextNor",
     "",
     6750,
     4200,
     {225, 225, 6240, 3255},
     {120, 240, 6000, 2775},
     {2880, 3690, 855, 375},
     TabOrder::SurfaceThenOk,
     P::CentredOnScreen,
     nullptr,
     {}},
    {ExplanationForm::MaterialFactor,
     "frm_tarvik_matfak",
     "Pic_txt_matfak",
     "Fra_txt_matfak",
     "Materialfaktorer",
     "Material factors",
     "DrawMaterialFactorText",
     "Materialfaktorer",
     "DrawMaterialFactorText",
     "DrawMaterialFactorText",
     5505,
     3765,
     {240, 240, 4815, 2295},
     {240, 120, 4455, 2055},
     {2040, 2880, 855, 330},
     TabOrder::SurfaceThenOk,
     P::FromMainWindow,
     &kMatfakLoad,
     {}},
    {ExplanationForm::EffectiveNumber,
     "Frm_tarvik_effbolt",
     "Pic_txt_effbolt",
     "Fra_txt_effbolt",
     "Effektive bolter",
     "Number of effective bolts",
     "DrawEffectiveBoltsTextEng",
     "Antall effektive bolter",
     "DrawEffectiveBoltsTextNor",
     "",
     6585,
     6210,
     {0, 0, 5775, 4815},
     {240, 360, 4695, 4095},
     {2520, 5160, 855, 315},
     TabOrder::OkThenSurface,
     P::FromMainWindow,
     &kEffboltLoad,
     kEffboltBoxes},
    {ExplanationForm::Splitting,
     "Frm_tarvik_txt_tverr_brudd",
     "Pic_txt_tverr_brudd",
     "Fra_txt_tverr_brudd",
     "Form1",
     "Splitting capacity",
     "DrawSplittingTextEng",
     "Tverrstrekksbrudd",
     "DrawSplittingTextNor",
     "",
     6675,
     8160,
     {0, 0, 5775, 7335},
     {240, 360, 5295, 6735},
     {2700, 7470, 855, 315},
     TabOrder::SurfaceThenOk,
     P::FromMainWindow,
     &kTverrLoad,
     kTverrBoxes},
}};

int Round(double pixels) {
    return static_cast<int>(std::lround(pixels));
}

} // namespace

std::span<const ExplanationWindowRow> ExplanationWindowRows() {
    return kWindows;
}

// The rows stand in the order of ExplanationForm, so a form is its row's index; a form with no
// row does not compile.
constexpr bool RowsInFormOrder() {
    for (std::size_t i = 0; i < kWindows.size(); ++i)
        if (kWindows[i].form != static_cast<ExplanationForm>(i)) return false;
    return kWindows.size() == static_cast<std::size_t>(ExplanationForm::Splitting) + 1;
}
static_assert(RowsInFormOrder());

const ExplanationWindowRow& ExplanationWindowOf(ExplanationForm form) {
    // Every caller names one of the five forms; any other value is a programming error.
    assert(static_cast<std::size_t>(form) < kWindows.size());
    return kWindows[static_cast<std::size_t>(form)];
}

ExplanationActivation ActivateExplanation(const ExplanationWindowRow& window, std::string_view languageCode,
                                          DrawingSurface& surface, const FigureSink& giveFigure) {
    // Every activation draws from an empty surface in the loaded font and colour, so a second one
    // shows exactly what the first showed.
    ClearTextSurface(surface);
    std::string_view caption, procedure = window.textOtherCode;
    if (const std::optional<Language> language = EnglishOrNorwegianOnly(languageCode)) {
        caption = InLanguage(*language, {window.captionNor, window.captionEng});
        procedure = InLanguage(*language, {window.textNor, window.textEng});
    }
    if (!procedure.empty())
        DrawTexts(surface, FindExplanationText(procedure).rows, kGreekFontName, giveFigure);
    return {caption, procedure};
}

// ---- The window ----

ExplanationWindow::ExplanationWindow(ExplanationForm form, const ExplanationHost& host)
    : ExplanationWindow(ExplanationWindowOf(form), host) {}

ExplanationWindow::ExplanationWindow(const ExplanationWindowRow& row, const ExplanationHost& host)
    : TextSurfaceWindow(host.opener, row.frame, row.surface, "Ok", row.tabOrder), row_(row), host_(host) {
    setObjectName(FromUtf8(row_.name));
    setWindowTitle(FromUtf8(row_.storedCaption));
    for (const ExplanationFigureBox& b : row_.figureBoxes) {
        auto* box = new PictureBox(b.container == In::Window ? static_cast<QWidget*>(this) : surface_);
        box->setObjectName(FromUtf8(b.name));
        box->SetBackColor(kWhite);
        // Borderless, so that a figure shows on the white text surface as a part of the text.
        box->SetBorder(false);
        figureBoxes_.push_back(box);
    }
    Form_Load();
}

PictureBox* ExplanationWindow::figureBox(std::string_view name) const {
    for (PictureBox* box : figureBoxes_)
        if (box->objectName() == FromUtf8(name)) return box;
    return nullptr;
}

void ExplanationWindow::Form_Load() {
    const int dpiX = host_.dpiX, dpiY = host_.dpiY;
    // The stored layout first; the windows sized from the main window replace it below.
    resize(WholePixelsFromTwips(row_.clientWidth, dpiX), WholePixelsFromTwips(row_.clientHeight, dpiY));
    frame_->setGeometry(PixelRectFromTwips(row_.frameRect, dpiX, dpiY));
    surface_->setGeometry(PixelRectFromTwips(row_.surfaceRect, dpiX, dpiY));
    ok_->setGeometry(PixelRectFromTwips(row_.okRect, dpiX, dpiY));
    for (std::size_t i = 0; i < figureBoxes_.size(); ++i)
        figureBoxes_[i]->setGeometry(PixelRectFromTwips(row_.figureBoxes[i].stored, dpiX, dpiY));

    const QRect main = host_.mainWindow.frameGeometry();
    if (const ExplanationLoadLayout* l = row_.load) {
        // w and h are outer measures, as the main window's are.
        const int w = Round(l->width * main.width()), h = Round(l->height * main.height());
        const int top = l->topBelowScreenTop ? WholePixelsFromTwips(1000, dpiY) : main.top();
        SetOuterGeometry(QRect(Round(main.left() + main.width() / 2.0 - w / 2.0), top, w, h),
                         host_.mainWindow);
        const QRect f(Round(l->frameLeft * w), Round(l->frameTop * h), Round(l->frameWidth * w),
                      Round(l->frameHeight * h));
        frame_->setGeometry(f);
        const int fw = f.width(), fh = f.height();
        const QRect s(Round(l->surfaceLeft * fw), Round(l->surfaceTop * fh), Round(l->surfaceWidth * fw),
                      Round(l->surfaceHeight * fh));
        surface_->setGeometry(s);
        for (std::size_t i = 0; i < figureBoxes_.size(); ++i) {
            const ExplanationFigureBox& b = row_.figureBoxes[i];
            PictureBox* box = figureBoxes_[i];
            const int height = b.height > 0 ? Round(b.height * s.height()) : box->height();
            box->setGeometry(Round(b.left * s.width()), Round(b.top * s.height()), box->width(), height);
        }
        const int okTop =
            l->okTop > 0 ? Round(l->okTop * h) : f.bottom() + 1 + WholePixelsFromTwips(60, dpiY);
        ok_->move(Round(l->okLeft * w), okTop);
    } else if (row_.placement == P::CentredOverOpener) {
        const QRect over = host_.opener ? host_.opener->frameGeometry() : main;
        move(over.center() - QPoint(width() / 2, height() / 2));
    } else {
        const QScreen* screen =
            host_.mainWindow.screen() ? host_.mainWindow.screen() : QGuiApplication::primaryScreen();
        if (screen) move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    }
    SetScale(*surface_, 0, 100, 100, 0);
}

void ExplanationWindow::GiveFigure(std::string_view name) {
    PictureBox* box = figureBox(name);
    if (!box) return;
    const Picture& picture = EquationPicture(name);
    box->SetPicture(picture);
    // A box smaller than its figure would cut it off: it takes the figure's size where it stands.
    const int border = 2 * box->frameWidth();
    const QSize size = box->size().expandedTo(picture.NaturalSize() + QSize(border, border));
    if (size != box->size()) box->resize(size);
}

void ExplanationWindow::Form_Activate() {
    for (PictureBox* box : figureBoxes_)
        box->SetPicture(Picture());
    const ExplanationActivation done = ActivateExplanation(row_, host_.g.LanguageCode.str(), *surface_,
                                                           [this](std::string_view box) { GiveFigure(box); });
    if (!done.caption.empty()) setWindowTitle(FromUtf8(done.caption));
    WidenToFit(FindExplanationText(done.procedure).rows);
}

void ExplanationWindow::WidenToFit(std::span<const DrawnText> rows) {
    // The installed stand-in for Tahoma runs a few per cent wider than Tahoma, enough to push the
    // end of the longest lines past the surface's edge, where it would be cut off. The surface,
    // its frame and the window then grow by what the widest line lacks, the window staying
    // centred where Load put it. Positions are fractions of the surface, so a line starting at
    // x per cent needs its width / (1 - x / 100).
    const double area = surface_->contentsRect().width();
    double needed = area;
    for (const DrawnText& r : rows) {
        if (!IsPrinted(r) || r.x >= 100) continue;
        const std::string_view fontName = r.style == TextStyle::Symbol ? kGreekFontName : kTextFontName;
        const QFontMetricsF metrics(MakeFont(fontName, kTextFontSize, r.style == TextStyle::Bold, false),
                                    surface_);
        const double width = metrics.horizontalAdvance(ShownText(r.text, fontName));
        needed = std::max(needed, width / (1 - r.x / 100.0) + 2);
    }
    const int grow = static_cast<int>(std::ceil(needed - area));
    if (grow <= 0) return;
    surface_->resize(surface_->width() + grow, surface_->height());
    frame_->resize(frame_->width() + grow, frame_->height());
    ok_->move(ok_->x() + grow / 2, ok_->y());
    resize(width() + grow, height());
    move(x() - grow / 2, y());
}

void ExplanationWindow::showEvent(QShowEvent* event) {
    if (FirstDrawing()) Form_Activate();
    QDialog::showEvent(event);
}

void OpenExplanationWindow(ExplanationForm form, const ExplanationHost& host) {
    // The window lives for one opening: closing it ends exec and the window with it, so the next
    // opening starts again from the stored layout.
    ExplanationWindow window(form, host);
    window.exec();
}

} // namespace varnok
