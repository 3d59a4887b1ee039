// Draws a spacing-table-like box and a two-page report-like PDF for a person to look at:
//   platform_sample [picture.png] [report.pdf]
// (defaults /tmp/platform-sample.png and /tmp/platform-sample.pdf).
#include "Picture.h"
#include "PictureBox.h"
#include "PrinterSurface.h"

#include <QApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

using namespace varnok;

namespace {

// Serves as the box's background, as the picture within the table and as the picture in the PDF.
const QByteArray kFigure = R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="90">
  <rect x="5" y="35" width="110" height="24" fill="#f6d65b" stroke="black"/>
  <rect x="45" y="5" width="26" height="80" fill="#e7ce1a" stroke="black"/>
  <circle cx="58" cy="47" r="4" fill="black"/>
</svg>)";

// Print starts at the surface's current position, so both coordinates are set first. They are in
// the units given by SetScale.
void At(DrawingSurface& s, float x, float y, std::string_view text) {
    s.SetCurrentX(x);
    s.SetCurrentY(y);
    s.Print(text);
}

// Expects a scale of 0 to 100 with y growing upwards, which is why the rows go down by subtracting
// pitch. Font and colour are state of the surface and stay until changed, so each emphasis is
// switched off again after use.
void DrawTable(DrawingSurface& s) {
    const float pitch = 8;
    s.SetFontName("Tahoma");
    s.SetFontSize(9);
    const char* rows[][3] = {{"a1", "4 x d", "  64"}, {"a2", "4 x d", "  64"}, {"a3", "7 x d", "112"}};
    float y = 99;
    for (const auto& r : rows) {
        At(s, 2, y, r[0]);
        At(s, 25, y, "=");
        At(s, 31, y, r[1]);
        At(s, 85, y, "=");
        At(s, 89, y, r[2]);
        y -= pitch;
    }
    // The loop has left y one row below the last entry: 99, 91 and 83 were printed, so the sum
    // stands at 75.
    At(s, 2, y, "a1 + a2");
    At(s, 48, y, "=");
    s.SetFontBold(true);
    s.SetForeColor(kRed);
    At(s, 58, y, "128");
    s.SetFontBold(false);
    s.SetForeColor(kBlack);
    At(s, 68, y, "  > h");
    At(s, 78, y - 2, "søyle");
    At(s, 2, y - pitch, std::string(53, '-'));
    // Skips the dashed line at 67 and continues at 59.
    y -= 2 * pitch;
    At(s, 2, y, "Vinkel ");
    s.SetFontName("Symbol");
    At(s, 14, y, "a b g q");
    s.SetFontName("Tahoma");
    At(s, 30, y, "= 30 (Tahoma, then Symbol)");
    s.SetForeColor(kBlue);
    At(s, 2, y - pitch, "Notes are blue; Times New Roman below:");
    s.SetForeColor(kBlack);
    s.SetFontName("Times New Roman");
    s.SetFontItalic(true);
    At(s, 2, y - 2 * pitch, "4.0  Capacity of bolts (kN)");
    s.SetFontItalic(false);
    s.SetDrawWidth(2);
    s.Line(1, 1, 99, 1, kDarkGreen);
    s.Line(99, 1, 99, 99);
    // The height is negative because y grows upwards: the picture reaches from 40 down to 15.
    s.PaintPicture(Picture::FromSvg(kFigure, "figure"), 70, 40, 28, -25);
}

} // namespace

int main(int argc, char** argv) {
    // Must come before the QApplication, which picks its platform plugin when constructed. A value
    // already set by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString png = argc > 1 ? QString::fromLocal8Bit(argv[1]) : "/tmp/platform-sample.png";
    const QString pdf = argc > 2 ? QString::fromLocal8Bit(argv[2]) : "/tmp/platform-sample.pdf";

    PictureBox box;
    box.resize(520, 300);
    box.SetPicture(Picture::FromSvg(kFigure, "background"));
    // Has to precede DrawTable, whose coordinates mean nothing without this scale.
    SetScale(box, 0, 100, 100, 0);
    DrawTable(box);
    if (!box.grab().save(png)) return 1;

    QPrinter printer(QPrinter::HighResolution);
    // Format and file name must be set before painting starts, since QPrinter does not accept them
    // while it is active.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    PrinterSurface page(printer);
    SetScale(page, 0, 290, 200, 0);
    page.SetDrawWidth(6);
    page.Line(15, 290, 185, 290);
    page.Line(15, 271, 185, 271);
    page.SetFontName("arial");
    page.SetFontSize(11);
    page.SetFontBold(true);
    At(page, 16, 289.8f, "Varnok");
    page.SetFontBold(false);
    page.SetFontName("Times New Roman");
    page.SetFontSize(9);
    page.SetFontBold(true);
    page.SetFontItalic(true);
    At(page, 15, 268, "1.0  General data  ");
    page.SetFontBold(false);
    page.SetFontItalic(false);
    // Measured with the font in force at this point, so a font change between here and the print
    // would spoil the alignment.
    const float w = page.TextWidth("12.50");
    At(page, 40 - w, 262, "12.50"); // right-aligned to x 40
    page.PaintPicture(Picture::FromSvg(kFigure, "figure"), 16, 229, 30, -30);
    page.NewPage();
    At(page, 15, 265, "5.0 Location of bolts ");
    try {
        // A failed print job is reported here as a PrintError and becomes exit code 1, like a
        // picture that cannot be saved.
        page.EndDoc();
    } catch (const PrintError&) {
        return 1;
    }
    return 0;
}
