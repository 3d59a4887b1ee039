#pragma once
// The printed page: a drawing surface over a QPrinter. The frame covers the printable area of
// the page (the printer's page rectangle), so SetScale(0, 290, 200, 0) puts the report's
// 200 x 290 units on whatever paper the printer holds. Works the same with a PDF QPrinter
// (QPrinter::PdfFormat), which is how the report is rendered in tests.
//
// The document begins with the first thing drawn (or the first NewPage); EndDoc ends it and a
// second EndDoc finds nothing open. Line widths are printer pixels.

#include "DrawingSurface.h"
#include "SurfaceState.h"

#include <QFont>
#include <QPointF>
#include <QRectF>

#include <memory>

class QPainter;
class QPrinter;

namespace varnok {

class PrinterSurface : public SurfaceState<PageSurface> {
public:
    explicit PrinterSurface(QPrinter& printer);               // the caller keeps the printer
    explicit PrinterSurface(std::unique_ptr<QPrinter> owned); // the surface keeps it
    ~PrinterSurface() override; // ends a document still open, so that it is not lost
    PrinterSurface(const PrinterSurface&) = delete;
    PrinterSurface& operator=(const PrinterSurface&) = delete;

    void Print(std::string_view text) override;
    float TextWidth(std::string_view text) const override;
    float TextHeight(std::string_view text) const override;
    using SurfaceState::Line;
    void Line(float x1, float y1, float x2, float y2, Colour colour) override;
    void PaintPicture(const Picture& picture, float x, float y, float width, float height) override;
    // Paper cannot be cleared: only the current position goes back to (0, 0).
    void Cls() override;

    void NewPage() override;
    void EndDoc() override;
    bool Failed() const override { return failed_; }

    bool DocumentOpen() const;
    // Pages begun in the current document, or in the last one once it has ended.
    int PageCount() const { return pages_; }
    // Printer pixels of a user point, from the top-left corner of the printable area.
    QPointF ToDevice(float x, float y) const { return {DeviceX(x), DeviceY(y)}; }
    // The printable area in printer pixels.
    QRectF PrintableArea() const;
    QPrinter& Printer() const { return printer_; }

protected:
    double DeviceWidth() const override { return PrintableArea().width(); }
    double DeviceHeight() const override { return PrintableArea().height(); }

private:
    QFont CurrentFont() const;
    // The painter of the open document, beginning the document when none is open; null when the
    // printer refused to start.
    QPainter* Begin();

    std::unique_ptr<QPrinter> owned_;
    QPrinter& printer_;
    std::unique_ptr<QPainter> painter_;
    bool failed_ = false;
    int pages_ = 0;
};

} // namespace varnok
