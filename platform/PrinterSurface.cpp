#include "PrinterSurface.h"

#include "Text.h"

#include "WholeFile.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <filesystem>
#include <string_view>

namespace varnok {

namespace {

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

void PrinterSurface::PaintDocument(QPagedPaintDevice& device, const std::function<void()>& abandon) {
    QPainter painter;
    if (!painter.begin(&device)) throw PrintError("the printer did not start the document");
    try {
        for (std::size_t page = 0; page < pages_.size(); ++page) {
            if (page > 0) {
                injected_.Check(PageOperation::NewPage);
                if (!device.newPage()) throw PrintError("the printer did not begin a new page");
            }
            // Texts are placed with the printer's own metrics, which a PDF of its resolution
            // shares.
            PaintKept(painter, PrintableArea(), pages_[page], printer_);
        }
        injected_.Check(PageOperation::EndDoc);
    } catch (...) {
        abandon();
        painter.end();
        throw;
    }
    if (!painter.end()) throw PrintError("the printer did not finish the document");
}

void PrinterSurface::HandOver() {
    injected_.Check(PageOperation::FirstPage);
    if (!printer_.isValid()) throw PrintError("no printer is available");
    if (printer_.outputFormat() == QPrinter::PdfFormat) {
        HandOverPdf();
        return;
    }
    // On a failure, whatever the print engine can still take back.
    PaintDocument(printer_, [this] { printer_.abort(); });
    if (PrinterInError(printer_)) throw PrintError("the printer did not finish the document");
}

void PrinterSurface::HandOverPdf() {
    // Qt's PDF engine does not report a write that fails (a full disk, a file-size limit), so
    // the document is made in memory, on the page and resolution the printer was given, and
    // written as a whole through the checked write: the file is complete, or the earlier one
    // stays as it was.
    const QString target = printer_.outputFileName();
    if (target.isEmpty()) throw PrintError("no file was chosen for the PDF");
    QBuffer document;
    document.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&document);
        pdf.setPageLayout(printer_.pageLayout());
        pdf.setResolution(printer_.resolution());
        pdf.setPdfVersion(printer_.pdfVersion());
        pdf.setTitle(printer_.docName());
        pdf.setCreator(printer_.creator());
        PaintDocument(pdf, [] {});
    }
    const QByteArray& bytes = document.data();
    if (!ReplaceFile(std::filesystem::path(target.toStdU16String()),
                     std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))))
        throw PrintError("the PDF file cannot be written: " + ToUtf8(target));
}

} // namespace varnok
