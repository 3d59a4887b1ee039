#pragma once
// A picture box of a window: a drawing surface that keeps what was drawn on it (texts, lines,
// pictures, in user units of the frame in force when each was drawn) and paints it again at the
// widget's current size whenever the widget is repainted, so a covered or resized box never
// loses its drawing. A background picture, set with SetPicture, is shown at its own pixel size
// from the top-left corner (or from a point below it that SetPicture gives), under the drawing,
// and is not touched by Cls.

#include "DrawingSurface.h"
#include "Picture.h"
#include "QtSurface.h"

#include <QFrame>
#include <QImage>

#include <vector>

namespace varnok {

class PictureBox : public QFrame, public QtSurface<DrawingSurface> {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    void Cls() override;

    // The background picture; an empty picture removes it. Its top edge stands top pixels below
    // the top of the drawing area (above it when negative), so that a window can move a figure
    // within its box; what falls outside the area is cut off. Setting the picture the box
    // already shows, where it shows it, changes nothing, and does not repaint.
    void SetPicture(const Picture& picture, int top = 0);
    const Picture& picture() const { return background_; }
    int PictureTop() const { return backgroundTop_; }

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

    const QPaintDevice& Device() const override { return *this; }
    void Keep(KeptDrawing drawing) override;

private:
    // Kept in fractions of the drawing area, so that the drawing follows the box when it is
    // resized.
    std::vector<KeptDrawing> drawn_;
    Picture background_;
    int backgroundTop_ = 0; // pixels below the top of the drawing area
    Colour backColor_ = kWhite;
    // The background drawn once at its size on the back colour: a repaint copies it instead of
    // drawing the figure again. Empty until the next paint needs it.
    QImage backgroundImage_;
};

} // namespace varnok
