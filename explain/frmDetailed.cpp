#include "frmDetailed.h"

#include "FigureResource.h"
#include "NorwegianEnglish.h"
#include "Picture.h"
#include "PictureBox.h"
#include "PixelRect.h"
#include "ScreenMetrics.h"
#include "Text.h"

#include <QEvent>
#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace varnok {

namespace {

// The stored layout: client area 7980 x 12615 twips, "OK" 855 x 495; Load replaces every place
// and size but those of "OK".
constexpr double kOkWidth = 855;
constexpr double kOkHeight = 495;

// The boxes' places as fractions of the sheet's height (top) and width (left). Pic_r_c counts
// from the window's client origin with the sheet's measures, so it stands up and to the left
// of where the same fractions would put it in the sheet; that keeps its wide figure clear of
// the values at the right.
//
// Every box lies in the sheet, each in front of the one above it. Pic_r_c is also moved level
// with its line when it receives its figure: at its full height, where the fractions put it,
// its figure would reach into the one of mode d below it, and either would hide part of the
// other. Level with its line it ends above the figure of mode d. Every other box stays where
// the fractions put it, and its figure moves within it.
struct BoxFraction {
    std::string_view name;
    double top;
    double left;
    bool fromWindowOrigin;
    bool doubleShear;
    bool boxLevelWithLine;
};
constexpr BoxFraction kBoxFractions[] = {
    {"Pic_r_a", 0.43, 0.1, false, false, false}, {"Pic_r_b", 0.48, 0.09, false, false, false},
    {"Pic_r_c", 0.56, 0.12, true, false, true},  {"Pic_r_d", 0.61, 0.09, false, false, false},
    {"Pic_r_e", 0.7, 0.09, false, false, false}, {"Pic_r_f", 0.79, 0.09, false, false, false},
    {"Pic_r_g", 0.45, 0.1, false, true, false},  {"Pic_r_h", 0.505, 0.09, false, true, false},
    {"Pic_r_j", 0.55, 0.09, false, true, false}, {"Pic_r_k", 0.64, 0.09, false, true, false},
};
static_assert(std::size(kBoxFractions) == 10);

// The first and the last row of a figure, at its own size, that show anything but its white
// ground; nothing for a figure that shows nothing.
std::optional<std::pair<int, int>> InkedRows(const Picture& figure) {
    const QSize size = figure.NaturalSize();
    if (size.isEmpty()) return std::nullopt;
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    figure.Render(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    const auto inked = [&](int y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        return std::any_of(row, row + size.width(), [](QRgb p) { return p != qRgb(255, 255, 255); });
    };
    int first = 0;
    while (first < size.height() && !inked(first))
        ++first;
    if (first == size.height()) return std::nullopt;
    int last = size.height() - 1;
    while (!inked(last))
        --last;
    return std::pair(first, last);
}

} // namespace

DetailedWindowLayout LayOutDetailedWindow(const TwipsRect& m) {
    // Products are kept as 32-bit floats, as the window's measures are.
    const auto f = [](double v) { return static_cast<double>(static_cast<float>(v)); };
    DetailedWindowLayout l;
    l.window.Width = f(0.65 * m.Width);
    l.window.Height = f(m.Height);
    l.window.Top = f(m.Top);
    l.window.Left = f(m.Left + m.Width / 2 - l.window.Width / 2);
    const double w = l.window.Width;
    const double h = l.window.Height;
    l.frame = {f(0.015 * w), f(0.005 * h), f(0.96 * w), f(0.89 * h)};
    const double fw = l.frame.Width;
    const double fh = l.frame.Height;
    l.sheet = {f(0.015 * fw), f(0.02 * fh), f(0.96 * fw), f(0.97 * fh)};
    const double sw = l.sheet.Width;
    const double sh = l.sheet.Height;
    for (std::size_t i = 0; i < l.boxes.size(); ++i) {
        const BoxFraction& b = kBoxFractions[i];
        l.boxes[i] = {b.name, f(b.left * sw), f(b.top * sh), b.fromWindowOrigin, !b.doubleShear};
    }
    l.ok = {f(0.45 * w), f(l.frame.Top + l.frame.Height + 165), kOkWidth, kOkHeight};
    return l;
}

frmDetailed::frmDetailed(const GlobalParameter& g, const QWidget& mainWindow, const ScreenMetrics& screen,
                         char decimalSeparator, QWidget* parent)
    : TextSurfaceWindow(parent, "Fra_detailed", "Pic_detailed", "OK", TabOrder::SurfaceThenOk), g_(g),
      screen_(screen), decimalSeparator_(decimalSeparator) {
    setWindowTitle("Form1");
    setWindowIcon(mainWindow.windowIcon());
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        const BoxFraction& b = kBoxFractions[i];
        boxes_[i] = new PictureBox(surface_);
        boxes_[i]->setObjectName(QString::fromLatin1(b.name.data(), static_cast<qsizetype>(b.name.size())));
    }
    Form_Load(mainWindow);
}

frmDetailed::~frmDetailed() = default;

void frmDetailed::Form_Load(const QWidget& mainWindow) {
    const int dx = screen_.LogicalDpiX();
    const int dy = screen_.LogicalDpiY();
    const QRect outer = mainWindow.frameGeometry();
    const DetailedWindowLayout layout =
        LayOutDetailedWindow({TwipsFromPixels(outer.left(), dx), TwipsFromPixels(outer.top(), dy),
                              TwipsFromPixels(outer.width(), dx), TwipsFromPixels(outer.height(), dy)});
    SetOuterGeometry(PixelRectFromTwips(layout.window, dx, dy), mainWindow);
    frame_->setGeometry(PixelRectFromTwips(layout.frame, dx, dy));
    surface_->setGeometry(PixelRectFromTwips(layout.sheet, dx, dy));
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        const EquationBoxPlace& b = layout.boxes[i];
        PictureBox* box = boxes_[i];
        // A box takes the size of its figure, so that no equation is cut off.
        const QSize figure = EquationPicture(b.name).NaturalSize();
        const QPoint at(WholePixelsFromTwips(b.left, dx), WholePixelsFromTwips(b.top, dy));
        const QPoint inSheet =
            b.inWindow ? surface_->mapFrom(this, at) : surface_->contentsRect().topLeft() + at;
        box->setGeometry(QRect(inSheet, figure));
        box->setVisible(b.shownAtLoad);
    }
    ok_->setGeometry(PixelRectFromTwips(layout.ok, dx, dy));
    SetScale(*surface_, 0, 100, 100, 0);
}

void frmDetailed::Form_Activate() {
    if (const std::string_view title =
            InKnownLanguage(g_.LanguageCode, {"Detaljerte beregninger", "Detailed calculations"});
        !title.empty())
        setWindowTitle(FromUtf8(title));
    if (FirstDrawing()) DrawDetailedSheetAnew(*surface_, *this, g_, decimalSeparator_);
}

PictureBox* frmDetailed::EquationBox(std::string_view name) const {
    for (PictureBox* box : boxes_)
        if (box->objectName() == QLatin1String(name.data(), static_cast<qsizetype>(name.size()))) return box;
    return nullptr;
}

QRectF frmDetailed::EquationBoxOnSheet(std::string_view name) const {
    const PictureBox* box = EquationBox(name);
    if (!box) return {};
    const QRect area = surface_->contentsRect();
    if (area.width() <= 0 || area.height() <= 0) return {};
    const QRect inBox = box->contentsRect();
    const QPoint corner = inBox.topLeft() + QPoint(0, box->PictureTop());
    const QPoint at = surface_->mapFrom(this, box->mapTo(this, corner)) - area.topLeft();
    const QSize size = box->picture().IsEmpty() ? inBox.size() : box->picture().NaturalSize();
    const double ux = surface_->ScaleWidth() / area.width();
    const double uy = surface_->ScaleHeight() / area.height();
    return QRectF(surface_->ScaleLeft() + at.x() * ux, surface_->ScaleTop() + at.y() * uy, size.width() * ux,
                  size.height() * uy);
}

bool frmDetailed::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) Form_Activate();
    return QDialog::event(e);
}

void frmDetailed::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Where the desktop activates no window (offscreen), showing is the activation.
    Form_Activate();
}

void frmDetailed::SetBoxVisible(std::string_view name, bool visible) {
    if (PictureBox* box = EquationBox(name)) box->setVisible(visible);
}

void frmDetailed::ShowFigure(std::string_view name, float lineY) {
    PictureBox* box = EquationBox(name);
    if (!box) return;
    box->SetBorder(false);
    for (const BoxFraction& b : kBoxFractions)
        if (b.name == name && b.boxLevelWithLine) PlaceLevelWithLine(*box, lineY);
    const Picture& figure = EquationPicture(name);
    box->SetPicture(figure, FigureTopLevelWithLine(*box, figure, lineY));
}

std::optional<double> frmDetailed::LineMiddle(float lineY) const {
    // The middle of the line's text, in the sheet's current font, the one its label was
    // written in; pixels of the sheet.
    const QRect area = surface_->contentsRect();
    if (surface_->ScaleHeight() == 0) return std::nullopt;
    const double lineTop = (lineY - surface_->ScaleTop()) / surface_->ScaleHeight() * area.height();
    const double textHeight = surface_->TextHeight("Rk") / std::abs(surface_->ScaleHeight()) * area.height();
    return area.top() + lineTop + textHeight / 2;
}

void frmDetailed::PlaceLevelWithLine(PictureBox& box, float lineY) {
    // The middle of the box at the middle of the line's text.
    if (const std::optional<double> middle = LineMiddle(lineY))
        box.move(box.x(), static_cast<int>(std::lround(*middle - box.height() / 2.0)));
}

int frmDetailed::FigureTopLevelWithLine(const PictureBox& box, const Picture& figure, float lineY) const {
    // The figures are drawn with their main line through their middle, as the report prints
    // them level with their lines; a box stands where the layout puts it, which need not be
    // level with its line, so the figure moves within it: its middle to the middle of the
    // line's text, as far as the figure's blank margins let it move without cutting off any of
    // its equation.
    const std::optional<double> middle = LineMiddle(lineY);
    const std::optional<std::pair<int, int>> inked = InkedRows(figure);
    if (!middle || !inked) return 0;
    const double boxTop = box.y() + box.contentsRect().top();
    const double wanted = *middle - boxTop - figure.NaturalSize().height() / 2.0;
    const int lastRow = box.contentsRect().height() - 1;
    return std::clamp(static_cast<int>(std::lround(wanted)), -inked->first, lastRow - inked->second);
}

} // namespace varnok
