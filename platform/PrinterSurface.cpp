#include "PrinterSurface.h"

#include "Text.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryFile>

#include <filesystem>

namespace varnok {

namespace {

// For PDF output the document is written to a temporary file beside the chosen one and moved
// onto it only when complete: a failed print leaves no cut-off file, and a file of that name
// from an earlier print stays as it was. Other printers are left as they are.
class PdfTarget {
public:
    explicit PdfTarget(QPrinter& printer) : printer_(printer), target_(printer.outputFileName()) {
        if (printer.outputFormat() != QPrinter::PdfFormat) return;
        if (target_.isEmpty()) throw PrintError("no file was chosen for the PDF");
        const QFileInfo info(target_);
        QTemporaryFile temporary(info.absolutePath() + "/." + info.fileName() + ".XXXXXX.pdf");
        temporary.setAutoRemove(false);
        if (!temporary.open()) throw PrintError("the PDF file cannot be written: " + ToUtf8(target_));
        temporary_ = temporary.fileName();
        temporary.close();
        printer.setOutputFileName(temporary_);
    }
    ~PdfTarget() {
        if (temporary_.isEmpty()) return;
        printer_.setOutputFileName(target_);
        if (!committed_) QFile::remove(temporary_);
    }
    PdfTarget(const PdfTarget&) = delete;
    PdfTarget& operator=(const PdfTarget&) = delete;

    // Puts the finished file in place of the chosen one.
    void Commit() {
        if (temporary_.isEmpty()) return;
        std::error_code ec;
        std::filesystem::rename(PathOf(temporary_), PathOf(target_), ec);
        if (ec) throw PrintError("the PDF file cannot be written: " + ToUtf8(target_));
        committed_ = true;
    }

private:
    static std::filesystem::path PathOf(const QString& name) {
        return std::filesystem::path(name.toStdU16String());
    }
    QPrinter& printer_;
    const QString target_;
    QString temporary_;
    bool committed_ = false;
};

bool PrinterInError(const QPrinter& printer) {
    return printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted;
}

} // namespace

PrinterSurface::PrinterSurface(QPrinter& printer) : printer_(printer) {}

PrinterSurface::PrinterSurface(std::unique_ptr<QPrinter> owned)
    : owned_(std::move(owned)), printer_(*owned_) {}

PrinterSurface::~PrinterSurface() {
    Abort();
}

QRectF PrinterSurface::PrintableArea() const {
    // The painter's origin is the top-left corner of this rectangle (the printer is not in
    // full-page mode), so device coordinates below are measured from there.
    const QRectF page = printer_.pageRect(QPrinter::DevicePixel);
    return QRectF(0, 0, page.width(), page.height());
}

const QPaintDevice& PrinterSurface::Device() const {
    return printer_;
}

void PrinterSurface::BeginDocument() {
    if (!pages_.empty()) return;
    // A new document: its own failure state and page count.
    pages_.emplace_back();
    pageCount_ = 1;
    failed_ = false;
}

void PrinterSurface::Keep(KeptDrawing drawing) {
    BeginDocument();
    pages_.back().push_back(std::move(drawing));
}

void PrinterSurface::Cls() {
    ResetPosition();
}

void PrinterSurface::NewPage() {
    BeginDocument(); // a page break begins the document too
    pages_.emplace_back();
    ++pageCount_;
}

void PrinterSurface::EndDoc() {
    if (pages_.empty()) return;
    try {
        HandOver();
    } catch (...) {
        failed_ = true;
        pages_.clear();
        throw;
    }
    pages_.clear();
}

void PrinterSurface::Abort() {
    pages_.clear(); // nothing of it has reached the printer
}

void PrinterSurface::HandOver() {
    injected_.Check(PageOperation::FirstPage);
    if (!printer_.isValid()) throw PrintError("no printer is available");
    PdfTarget file(printer_);
    QPainter painter;
    if (!painter.begin(&printer_)) throw PrintError("the printer did not start the document");
    try {
        for (std::size_t page = 0; page < pages_.size(); ++page) {
            if (page > 0) {
                injected_.Check(PageOperation::NewPage);
                if (!printer_.newPage()) throw PrintError("the printer did not begin a new page");
            }
            PaintKept(painter, PrintableArea(), pages_[page], printer_);
        }
        injected_.Check(PageOperation::EndDoc);
    } catch (...) {
        // Whatever the print engine can still take back; a PDF's temporary file goes with `file`.
        printer_.abort();
        painter.end();
        throw;
    }
    if (!painter.end() || PrinterInError(printer_))
        throw PrintError("the printer did not finish the document");
    file.Commit();
}

} // namespace varnok
