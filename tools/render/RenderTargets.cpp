#include "RenderTargets.h"

#include "Clock.h"
#include "DetailedSheet.h"
#include "ExplanationWindows.h"
#include "Picture.h"
#include "PictureBox.h"
#include "PrintMain.h"
#include "PrinterSurface.h"
#include "RecordingSurface.h"
#include "RecordingTee.h"
#include "SurfaceListing.h"
#include "frmDetailed.h"

#include <QApplication>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>

#include <array>
#include <map>
#include <string>

namespace varnok::render {

namespace {

// A box's background figure, shown at its own pixel size from the top-left corner.
void RecordBackground(const PictureBox& box, RecordingSurface& record) {
    const Picture& picture = box.picture();
    if (picture.IsEmpty()) return;
    const QRect area = box.contentsRect();
    const QSize size = picture.NaturalSize();
    record.PaintPicture(picture, box.ScaleLeft(), box.ScaleTop(),
                        static_cast<float>(size.width() * box.ScaleWidth() / area.width()),
                        static_cast<float>(size.height() * box.ScaleHeight() / area.height()));
}

std::string Titled(std::string_view surface, const RecordingSurface& record) {
    return SurfaceHeaderLine(surface) + '\n' + SurfaceListing(record);
}

// A window as a person sees it, once it has shown and drawn itself.
Rendered PictureOf(QWidget& window) {
    window.show();
    QApplication::processEvents();
    QImage image = window.grab().toImage();
    window.close();
    return {image, {}, {}};
}

Rendered MainPicture(RenderSession& s) {
    QApplication::processEvents();
    return {s.main().grab().toImage(), {}, {}};
}

// The figures the run put into the figure boxes, and both spacing tables drawn again by the
// window's own routine, this time recorded.
Rendered MainListing(RenderSession& s) {
    std::string listing;
    for (const char* name : {"Pic_forbindelse", "Pic_av_bolter", "Pic_av_bulldog"}) {
        const PictureBox& box = *s.main().pictureBox(name);
        RecordingSurface record = RecordingOf(box);
        RecordBackground(box, record);
        listing += Titled(name, record);
    }
    PictureBox& bolts = *s.main().pictureBox("Pic_av_bolter_dif");
    PictureBox& connectors = *s.main().pictureBox("Pic_av_bulldog_dif");
    RecordingSurface boltRecord = RecordingOf(bolts);
    RecordingSurface connectorRecord = RecordingOf(connectors);
    if (s.main().SpacingTablesFilled()) {
        RecordingTee boltTee(bolts, boltRecord);
        RecordingTee connectorTee(connectors, connectorRecord);
        s.main().DrawSpacingTables(boltTee, connectorTee);
    }
    listing += Titled("Pic_av_bolter_dif", boltRecord) + Titled("Pic_av_bulldog_dif", connectorRecord);
    return {{}, listing, {}};
}

// The main window opens the sheet only after a complete run; neither does the renderer.
std::string DetailedUnavailable(RenderSession& s) {
    if (s.main().button("Cmd_detail")->isEnabled()) return {};
    return "the detailed calculation is not available: the last calculation did not complete";
}

Rendered DetailedPicture(RenderSession& s) {
    if (std::string why = DetailedUnavailable(s); !why.empty()) return {{}, {}, why};
    frmDetailed window(s.state(), s.main(), s.platform().screen, s.decimalSeparator());
    return PictureOf(window);
}

// The equation boxes as the window drives them, each figure also painted on the recording
// where its box stands over the sheet.
class ListedEquationBoxes : public EquationBoxes {
public:
    ListedEquationBoxes(frmDetailed& window, RecordingSurface& record) : window_(window), record_(record) {}
    void SetBoxVisible(std::string_view box, bool visible) override {
        window_.Boxes().SetBoxVisible(box, visible);
        visible_[std::string(box)] = visible;
    }
    void ShowFigure(std::string_view box, float lineY) override {
        window_.Boxes().ShowFigure(box, lineY);
        if (!visible_[std::string(box)]) return;
        const QRectF r = window_.EquationBoxOnSheet(box);
        record_.PaintPicture(window_.EquationBox(box)->picture(), static_cast<float>(r.x()),
                             static_cast<float>(r.y()), static_cast<float>(r.width()),
                             static_cast<float>(r.height()));
    }

private:
    frmDetailed& window_;
    RecordingSurface& record_;
    std::map<std::string, bool> visible_;
};

Rendered DetailedListing(RenderSession& s) {
    if (std::string why = DetailedUnavailable(s); !why.empty()) return {{}, {}, why};
    frmDetailed window(s.state(), s.main(), s.platform().screen, s.decimalSeparator());
    RecordingSurface record = RecordingOf(*window.Pic_detailed());
    RecordingTee sheet(*window.Pic_detailed(), record);
    ListedEquationBoxes boxes(window, record);
    DrawDetailedSheetAnew(sheet, boxes, s.state(), s.decimalSeparator());
    return {{}, SurfaceListing(record), {}};
}

// The explanation windows read nothing of the connection but the language, so they render
// after any run.
ExplanationHost HostOf(RenderSession& s) {
    return {s.state(), s.main(), &s.main(), s.main().dpiX(), s.main().dpiY()};
}

template <ExplanationForm form> Rendered ExplanationPicture(RenderSession& s) {
    ExplanationWindow window(form, HostOf(s));
    return PictureOf(window);
}

// The text surface as an activation draws it, and each figure box with the figure the
// window's own activation gave it.
template <ExplanationForm form> Rendered ExplanationListing(RenderSession& s) {
    ExplanationWindow window(form, HostOf(s));
    window.Form_Activate();
    PictureBox& surface = *window.textSurface();
    RecordingSurface record = RecordingOf(surface);
    RecordingTee tee(surface, record);
    std::string figures;
    ActivateExplanation(window.row(), s.state().LanguageCode.str(), tee, [&](std::string_view name) {
        if (const PictureBox* box = window.figureBox(name)) {
            RecordingSurface boxRecord = RecordingOf(*box);
            RecordBackground(*box, boxRecord);
            figures += Titled(name, boxRecord);
        }
    });
    return {{}, Titled(window.row().surface, record) + figures, {}};
}

// The print command prints only after a complete run; neither does the renderer.
std::string ReportUnavailable(RenderSession& s) {
    if (s.main().lastRun().complete()) return {};
    return "there is no report to print: the last calculation did not complete";
}

// Both pages on A4 in points, listed page by page.
Rendered ReportListing(RenderSession& s) {
    if (std::string why = ReportUnavailable(s); !why.empty()) return {{}, {}, why};
    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Point);
    RecordingSurface record(a4.width(), a4.height());
    SystemClock clock;
    PrintReport(record, s.state(), clock, s.decimalSeparator());
    return {{}, SurfaceListing(record, {.pageLines = true}), {}};
}

std::string ReportDocument(RenderSession& s, const QString& path) {
    if (std::string why = ReportUnavailable(s); !why.empty()) return why;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
    PrinterSurface surface(printer);
    SystemClock clock;
    try {
        PrintReport(surface, s.state(), clock, s.decimalSeparator());
        surface.EndDoc();
    } catch (const std::exception& e) {
        surface.Abort();
        return std::string("cannot print the report: ") + e.what();
    }
    return {};
}

template <ExplanationForm form> constexpr RenderTarget Explanation(std::string_view what) {
    return {what, ExplanationPicture<form>, ExplanationListing<form>, nullptr};
}

constexpr std::array<RenderTarget, 8> kTargets = {{
    {"main", MainPicture, MainListing, nullptr},
    {"detailed", DetailedPicture, DetailedListing, nullptr},
    Explanation<ExplanationForm::EffectiveNumber>("effective"),
    Explanation<ExplanationForm::Splitting>("splitting"),
    Explanation<ExplanationForm::LoadDuration>("loadduration"),
    Explanation<ExplanationForm::ServiceClass>("service"),
    Explanation<ExplanationForm::MaterialFactor>("materialfactor"),
    {"report", nullptr, ReportListing, ReportDocument},
}};

} // namespace

std::span<const RenderTarget> RenderTargets() {
    return kTargets;
}

const RenderTarget* FindRenderTarget(std::string_view what) {
    for (const RenderTarget& t : kTargets)
        if (t.what == what) return &t;
    return nullptr;
}

} // namespace varnok::render
