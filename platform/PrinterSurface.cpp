#include "PrinterSurface.h"

#include "Fonts.h"
#include "Picture.h"
#include "QtColour.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QPrinter>

namespace varnok {

PrinterSurface::PrinterSurface(QPrinter& printer) : printer_(printer) {}

PrinterSurface::PrinterSurface(std::unique_ptr<QPrinter> owned)
    : owned_(std::move(owned)), printer_(*owned_) {}

PrinterSurface::~PrinterSurface() {
    EndDoc();
}

QRectF PrinterSurface::PrintableArea() const {
    // The painter's origin is the top-left corner of this rectangle (the printer is not in
    // full-page mode), so device coordinates below are measured from there.
    const QRectF page = printer_.pageRect(QPrinter::DevicePixel);
    return QRectF(0, 0, page.width(), page.height());
}

bool PrinterSurface::DocumentOpen() const {
    return painter_ && painter_->isActive();
}

QPainter* PrinterSurface::Begin() {
    if (DocumentOpen()) return painter_.get();
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(&printer_)) {
        painter_.reset();
        failed_ = true;
        return nullptr;
    }
    pages_ = 1;
    return painter_.get();
}

QFont PrinterSurface::CurrentFont() const {
    // Font sizes are points on paper: resolve them against the printer's resolution.
    return QFont(MakeFont(FontName(), FontSize(), FontBold(), FontItalic()), &printer_);
}

void PrinterSurface::Print(std::string_view text) {
    const QFont font = CurrentFont();
    const QFontMetricsF metrics(font, &printer_);
    const QString shown = ShownText(text, FontName());
    if (!shown.isEmpty()) {
        if (QPainter* p = Begin()) {
            p->setFont(font);
            p->setPen(ToQColor(ForeColor()));
            p->drawText(QPointF(DeviceX(CurrentX()), DeviceY(CurrentY()) + metrics.ascent()), shown);
        }
    }
    AdvanceLine(metrics.height());
}

float PrinterSurface::TextWidth(std::string_view text) const {
    const QFontMetricsF metrics(CurrentFont(), &printer_);
    return static_cast<float>(std::abs(UserDX(metrics.horizontalAdvance(ShownText(text, FontName())))));
}

float PrinterSurface::TextHeight(std::string_view) const {
    const QFontMetricsF metrics(CurrentFont(), &printer_);
    return static_cast<float>(std::abs(UserDY(metrics.height())));
}

void PrinterSurface::Line(float x1, float y1, float x2, float y2, Colour colour) {
    if (QPainter* p = Begin()) {
        QPen pen(ToQColor(colour));
        pen.setWidth(DrawWidth() > 0 ? DrawWidth() : 1);
        pen.setCapStyle(Qt::RoundCap);
        p->setPen(pen);
        p->drawLine(QPointF(DeviceX(x1), DeviceY(y1)), QPointF(DeviceX(x2), DeviceY(y2)));
    }
    SetCurrentX(x2);
    SetCurrentY(y2);
}

void PrinterSurface::PaintPicture(const Picture& picture, float x, float y, float width, float height) {
    if (picture.IsEmpty()) return;
    if (QPainter* p = Begin()) {
        const QRectF target =
            QRectF(QPointF(DeviceX(x), DeviceY(y)), QPointF(DeviceX(x + width), DeviceY(y + height)))
                .normalized();
        picture.Render(*p, target);
    }
}

void PrinterSurface::Cls() {
    ResetPosition();
}

void PrinterSurface::NewPage() {
    QPainter* p = Begin();
    if (!p) return;
    if (!printer_.newPage()) {
        failed_ = true;
        return;
    }
    ++pages_;
}

void PrinterSurface::EndDoc() {
    if (!painter_) return;
    if (painter_->isActive() && !painter_->end()) failed_ = true;
    painter_.reset();
    if (printer_.printerState() == QPrinter::Error || printer_.printerState() == QPrinter::Aborted)
        failed_ = true;
}

} // namespace varnok
