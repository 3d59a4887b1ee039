/*
 * Turns drawing calls in user units into kept items and later paints them. Print, Line and
 * PaintPicture convert positions to fractions of the drawing area and pass an item to Keep, which
 * the concrete surface supplies. PaintKept maps the fractions onto the area it is given, so the
 * same items fit a widget of another size. Measuring and painting must use the same device, or
 * text widths and line steps would not match the result.
 */
#include "QtSurface.h"

#include "Fonts.h"
#include "QtColour.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

#include <cmath>

namespace varnok {

namespace {

// Merges several lambdas into one visitor, so that std::visit picks the one for the item's type.
template <class... F> struct Overloaded : F... { using F::operator()...; };
template <class... F> Overloaded(F...) -> Overloaded<F...>;

} // namespace

void PaintKept(QPainter& painter, const QRectF& area, const std::vector<KeptDrawing>& drawing,
               const QPaintDevice& device) {
    // Fraction (0.25, 0.5) in an area at (10, 20) of size 400 x 200 gives (110, 120).
    const auto at = [&](QPointF f) {
        return QPointF(area.left() + f.x() * area.width(), area.top() + f.y() * area.height());
    };
    for (const KeptDrawing& item : drawing) {
        std::visit(Overloaded{
                       [&](const KeptText& t) {
                           painter.setFont(t.font);
                           painter.setPen(t.colour);
                           const QFontMetricsF metrics(t.font, &device);
                           // The kept point is the top of the text but drawText expects the
                           // baseline: top 100 with ascent 12 draws at 112.
                           painter.drawText(at(t.at) + QPointF(0, metrics.ascent()), t.text);
                       },
                       [&](const KeptLine& l) {
                           QPen pen(l.colour);
                           pen.setWidth(l.width > 0 ? l.width : 1);
                           pen.setCapStyle(Qt::RoundCap);
                           painter.setPen(pen);
                           painter.drawLine(at(l.from), at(l.to));
                       },
                       [&](const KeptPicture& p) {
                           // Normalised, so that a negative height (a y-up frame) still paints the
                           // picture upright.
                           p.picture.Render(painter, QRectF(at(p.corner), at(p.opposite)).normalized());
                       },
                   },
                   item);
    }
}

template <class Interface> QFont QtSurface<Interface>::CurrentFont() const {
    // Font sizes are points on the device: resolve them against its resolution.
    return QFont(MakeFont(this->FontName(), this->FontSize(), this->FontBold(), this->FontItalic()),
                 &Device());
}

template <class Interface> QPointF QtSurface<Interface>::ToFraction(float x, float y) const {
    return {this->Fraction(x, this->ScaleLeft(), this->ScaleWidth()),
            this->Fraction(y, this->ScaleTop(), this->ScaleHeight())};
}

// The current position is the text's top-left corner. A text with nothing to show is not kept, so
// it does not begin a printer document, but it still advances the line.
template <class Interface> void QtSurface<Interface>::Print(std::string_view text) {
    const QFont font = CurrentFont();
    const QString shown = ShownText(text, this->FontName());
    if (!shown.isEmpty())
        Keep(KeptText{ToFraction(this->CurrentX(), this->CurrentY()), shown, font,
                      ToQColor(this->ForeColor())});
    this->AdvanceLine(QFontMetricsF(font, &Device()).height());
}

template <class Interface> float QtSurface<Interface>::TextWidth(std::string_view text) const {
    const QFontMetricsF metrics(CurrentFont(), &Device());
    // The absolute value keeps the width positive in a frame whose axis runs backwards.
    return static_cast<float>(
        std::abs(this->UserDX(metrics.horizontalAdvance(ShownText(text, this->FontName())))));
}

// The font's line height, whatever the text.
template <class Interface> float QtSurface<Interface>::TextHeight(std::string_view) const {
    const QFontMetricsF metrics(CurrentFont(), &Device());
    return static_cast<float>(std::abs(this->UserDY(metrics.height())));
}

template <class Interface>
void QtSurface<Interface>::Line(float x1, float y1, float x2, float y2, Colour colour) {
    // The colour comes from the argument, not ForeColor. The position then moves to the line's
    // end, where a following Print starts.
    Keep(KeptLine{ToFraction(x1, y1), ToFraction(x2, y2), ToQColor(colour), this->DrawWidth()});
    this->SetCurrentX(x2);
    this->SetCurrentY(y2);
}

template <class Interface>
void QtSurface<Interface>::PaintPicture(const Picture& picture, float x, float y, float width, float height) {
    if (picture.IsEmpty()) return;
    Keep(KeptPicture{ToFraction(x, y), ToFraction(x + width, y + height), picture});
}

// The member bodies are in this source file, so each interface used with QtSurface needs its
// instantiation here to link.
template class QtSurface<DrawingSurface>;
template class QtSurface<PageSurface>;

} // namespace varnok
