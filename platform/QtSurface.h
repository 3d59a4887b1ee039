#pragma once
// The drawing of the surfaces that paint with Qt: the picture box and the printed page. Both
// keep what is drawn on them (texts, lines, pictures) and paint it later, the picture box at its
// widget's size on every repaint, the printer surface page by page when the document is handed
// over. Positions are kept as fractions of the drawing area (0..1 from its top-left corner), so
// one list paints at any size; font sizes and line widths stay as given. Texts are measured and
// placed with the font metrics of the surface's own device.

#include "DrawingSurface.h"
#include "Picture.h"
#include "SurfaceState.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <variant>
#include <vector>

class QPainter;
class QPaintDevice;

namespace varnok {

struct KeptText {
    QPointF at; // top-left corner
    QString text;
    QFont font;
    QColor colour;
};
struct KeptLine {
    QPointF from, to;
    QColor colour;
    int width; // device pixels
};
struct KeptPicture {
    QPointF corner, opposite; // as passed: the picture is painted upright between them
    Picture picture;
};
using KeptDrawing = std::variant<KeptText, KeptLine, KeptPicture>;

// Paints kept drawing into `area` of the painter's device, measuring texts on `device`.
void PaintKept(QPainter& painter, const QRectF& area, const std::vector<KeptDrawing>& drawing,
               const QPaintDevice& device);

template <class Interface> class QtSurface : public SurfaceState<Interface> {
public:
    void Print(std::string_view text) override;
    float TextWidth(std::string_view text) const override;
    float TextHeight(std::string_view text) const override;
    using SurfaceState<Interface>::Line;
    void Line(float x1, float y1, float x2, float y2, Colour colour) override;
    void PaintPicture(const Picture& picture, float x, float y, float width, float height) override;

protected:
    // The device the drawing is meant for, whose resolution sizes the fonts.
    virtual const QPaintDevice& Device() const = 0;
    // Keeps one drawn item.
    virtual void Keep(KeptDrawing drawing) = 0;

private:
    QFont CurrentFont() const;
    QPointF ToFraction(float x, float y) const;
};

// Both are built once, in QtSurface.cpp.
extern template class QtSurface<DrawingSurface>;
extern template class QtSurface<PageSurface>;

} // namespace varnok
