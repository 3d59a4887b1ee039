#pragma once
// The printed page: a drawing surface over a QPrinter. The frame covers the printable area of
// the page (the printer's page rectangle), so SetScale(0, 290, 200, 0) puts the report's
// 200 x 290 units on whatever paper the printer holds. Works the same with a PDF QPrinter
// (QPrinter::PdfFormat), which is how the report is rendered in tests.
//
// The document begins with the first thing drawn or the first NewPage. The surface keeps the
// pages of the open document and hands them to the printer only at EndDoc, so that a document
// that fails or is aborted halfway never reaches the printer: no printer cancels a job reliably
// once it has begun (Qt's own print engines on Linux cannot). A PDF is made in memory and
// written whole through the checked write of WholeFile.h, so no cut-off file is ever left and a
// failed write keeps the earlier file. A refused document, page or file throws PrintError from
// EndDoc. A second EndDoc finds nothing open.
// Line widths are printer pixels; texts are measured with the printer's own font metrics.

#include "DrawingSurface.h"
#include "PrintError.h"
#include "QtSurface.h"

#include <QPointF>
#include <QRectF>

#include <functional>

#include <memory>
#include <optional>
#include <vector>

class QPagedPaintDevice;
class QPrinter;

namespace varnok {

class PrinterSurface : public QtSurface<PageSurface> {
public:
    explicit PrinterSurface(QPrinter& printer);               // the caller keeps the printer
    explicit PrinterSurface(std::unique_ptr<QPrinter> owned); // the surface keeps it
    ~PrinterSurface() override; // drops a document still open: an unfinished one is never printed
    PrinterSurface(const PrinterSurface&) = delete;
    PrinterSurface& operator=(const PrinterSurface&) = delete;

    // Paper cannot be cleared: only the current position goes back to (0, 0).
    void Cls() override;

    void NewPage() override;
    void EndDoc() override;
    void Abort() override;
    bool Failed() const override { return failed_; }

    // Makes the printer fail at the chosen operation when the document is handed to it (or
    // never, with nothing), for tests of the failure paths.
    void FailAt(std::optional<PageOperation> operation) { injected_.FailAt(operation); }

    bool DocumentOpen() const { return !pages_.empty(); }
    // Pages begun in the current document, or in the last one once it has ended.
    int PageCount() const { return pageCount_; }
    // Printer pixels of a user point, from the top-left corner of the printable area.
    QPointF ToDevice(float x, float y) const { return {DeviceX(x), DeviceY(y)}; }
    // The printable area in printer pixels.
    QRectF PrintableArea() const;
    QPrinter& Printer() const { return printer_; }

protected:
    double DeviceWidth() const override { return PrintableArea().width(); }
    double DeviceHeight() const override { return PrintableArea().height(); }
    const QPaintDevice& Device() const override;
    // Keeps one drawing of the current page, beginning the document when none is open.
    void Keep(KeptDrawing drawing) override;

private:
    void BeginDocument();
    // Draws the kept pages on the printer and finishes the job; throws PrintError when the
    // printer refuses or fails, after dropping what it had begun.
    void HandOver();
    void HandOverPdf();
    // Paints the kept pages on `device`, a new page between them; on a failure runs `abandon`
    // before the painter ends, then throws PrintError.
    void PaintDocument(QPagedPaintDevice& device, const std::function<void()>& abandon);

    std::unique_ptr<QPrinter> owned_;
    QPrinter& printer_;
    std::vector<std::vector<KeptDrawing>> pages_; // of the open document
    int pageCount_ = 0;
    bool failed_ = false;
    InjectedPrintFailure injected_;
};

} // namespace varnok
