/*
 * Drawings are recorded rather than painted at once: Keep and Cls change the retained list and ask
 * for a repaint. SetPicture and SetBackColor do the same for the layer beneath it. paintEvent then
 * lays down border, back colour, background and kept drawings, in that order. The background is
 * rendered once into backgroundImage_, which the setters clear when its content would differ.
 */
#include "PictureBox.h"

#include "QtColour.h"

#include <QPainter>

namespace varnok {

PictureBox::PictureBox(QWidget* parent) : QFrame(parent) {
    SetBorder(true);
    setAutoFillBackground(false);
}

double PictureBox::DeviceWidth() const {
    return contentsRect().width();
}
double PictureBox::DeviceHeight() const {
    return contentsRect().height();
}

void PictureBox::Keep(KeptDrawing drawing) {
    drawn_.push_back(std::move(drawing));
    update();
}

void PictureBox::Cls() {
    drawn_.clear();
    ResetPosition();
    update();
}

void PictureBox::SetPicture(const Picture& picture, int top) {
    if (picture.IsSameAs(background_) && top == backgroundTop_) return;
    // A change of top alone keeps the rendered image, since it only moves where paintEvent draws
    // it.
    if (!picture.IsSameAs(background_)) backgroundImage_ = QImage();
    background_ = picture;
    backgroundTop_ = top;
    update();
}

void PictureBox::SetBackColor(Colour colour) {
    backColor_ = colour;
    backgroundImage_ = QImage();
    update();
}

void PictureBox::SetBorder(bool on) {
    if (on) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(1);
    } else {
        setFrameStyle(QFrame::NoFrame);
    }
    update();
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event); // the border
    const QRectF area = contentsRect();
    QPainter painter(this);
    painter.setClipRect(area);
    painter.fillRect(area, ToQColor(backColor_));
    if (!background_.IsEmpty()) {
        const qreal ratio = devicePixelRatioF();
        const QSize natural = background_.NaturalSize();
        // The image has natural size times ratio: 200 x 100 at ratio 1.5 gives 300 x 150 device
        // pixels, while Render still works in 200 x 100 logical ones. A changed ratio renders it
        // afresh.
        if (backgroundImage_.isNull() || backgroundImage_.devicePixelRatio() != ratio) {
            backgroundImage_ = QImage(natural * ratio, QImage::Format_ARGB32_Premultiplied);
            backgroundImage_.setDevicePixelRatio(ratio);
            backgroundImage_.fill(ToQColor(backColor_));
            QPainter image(&backgroundImage_);
            background_.Render(image, QRectF(QPointF(0, 0), natural));
        }
        painter.drawImage(area.topLeft() + QPointF(0, backgroundTop_), backgroundImage_);
    }

    PaintKept(painter, area, drawn_, *this);
}

} // namespace varnok
