#pragma once
// A picture box of a window: a drawing surface that keeps what was drawn on it (texts, lines,
// pictures, in user units of the frame in force when each was drawn) and paints it again at the
// widget's current size whenever the widget is repainted, so a covered or resized box never
// loses its drawing. A background picture, set with SetPicture, is shown at its own pixel size
// from the top-left corner, under the drawing, and is not touched by Cls.

#include "DrawingSurface.h"
#include "Picture.h"
#include "SurfaceState.h"

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <variant>
#include <vector>

namespace varnok {

class PictureBox : public QFrame, public SurfaceState<DrawingSurface> {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    void Print(std::string_view text) override;
    float TextWidth(std::string_view text) const override;
    float TextHeight(std::string_view text) const override;
    using SurfaceState::Line;
    void Line(float x1, float y1, float x2, float y2, Colour colour) override;
    void PaintPicture(const Picture& picture, float x, float y, float width, float height) override;
    void Cls() override;

    // The background picture; an empty picture removes it.
    void SetPicture(const Picture& picture);
    const Picture& picture() const { return background_; }

    Colour BackColor() const { return backColor_; }
    void SetBackColor(Colour colour);

    // The single sunken border of a stored picture box; the equation boxes drop it once they
    // show their figure.
    void SetBorder(bool on);
    bool HasBorder() const { return frameShape() != QFrame::NoFrame; }

    // Number of retained drawing operations (texts, lines, pictures) since the last Cls.
    int DrawnCount() const { return static_cast<int>(drawn_.size()); }

protected:
    void paintEvent(QPaintEvent* event) override;
    double DeviceWidth() const override;
    double DeviceHeight() const override;

private:
    // Positions are fractions of the drawing area (0..1 from the top-left corner), so the
    // drawing follows the box when it is resized; font sizes and line widths stay as given.
    struct TextOp {
        QPointF at;
        QString text;
        QFont font;
        QColor colour;
    };
    struct LineOp {
        QPointF from, to;
        QColor colour;
        int width;
    };
    struct PictureOp {
        QRectF rect;
        Picture picture;
    };
    using Op = std::variant<TextOp, LineOp, PictureOp>;

    QFont CurrentFont() const;
    QPointF ToFraction(float x, float y) const;

    std::vector<Op> drawn_;
    Picture background_;
    Colour backColor_ = kWhite;
};

} // namespace varnok
