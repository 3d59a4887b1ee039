#include "PictureBox.h"

#include "Fonts.h"
#include "QtColour.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

namespace varnok {

namespace {

template <class... F> struct Overloaded : F... { using F::operator()...; };
template <class... F> Overloaded(F...) -> Overloaded<F...>;

} // namespace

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

QFont PictureBox::CurrentFont() const {
    return MakeFont(FontName(), FontSize(), FontBold(), FontItalic());
}

QPointF PictureBox::ToFraction(float x, float y) const {
    return {Fraction(x, ScaleLeft(), ScaleWidth()), Fraction(y, ScaleTop(), ScaleHeight())};
}

void PictureBox::Print(std::string_view text) {
    const QFont font = CurrentFont();
    const QString shown = ShownText(text, FontName());
    if (!shown.isEmpty())
        drawn_.push_back(TextOp{ToFraction(CurrentX(), CurrentY()), shown, font, ToQColor(ForeColor())});
    AdvanceLine(QFontMetricsF(font, this).height());
    update();
}

float PictureBox::TextWidth(std::string_view text) const {
    const QFontMetricsF metrics(CurrentFont(), this);
    return static_cast<float>(std::abs(UserDX(metrics.horizontalAdvance(ShownText(text, FontName())))));
}

float PictureBox::TextHeight(std::string_view) const {
    const QFontMetricsF metrics(CurrentFont(), this);
    return static_cast<float>(std::abs(UserDY(metrics.height())));
}

void PictureBox::Line(float x1, float y1, float x2, float y2, Colour colour) {
    drawn_.push_back(LineOp{ToFraction(x1, y1), ToFraction(x2, y2), ToQColor(colour), DrawWidth()});
    SetCurrentX(x2);
    SetCurrentY(y2);
    update();
}

void PictureBox::PaintPicture(const Picture& picture, float x, float y, float width, float height) {
    if (picture.IsEmpty()) return;
    const QRectF rect = QRectF(ToFraction(x, y), ToFraction(x + width, y + height)).normalized();
    drawn_.push_back(PictureOp{rect, picture});
    update();
}

void PictureBox::Cls() {
    drawn_.clear();
    ResetPosition();
    update();
}

void PictureBox::SetPicture(const Picture& picture) {
    background_ = picture;
    update();
}

void PictureBox::SetBackColor(Colour colour) {
    backColor_ = colour;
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
    if (!background_.IsEmpty())
        background_.Render(painter, QRectF(area.topLeft(), background_.NaturalSize()));

    const auto at = [&](QPointF f) {
        return QPointF(area.left() + f.x() * area.width(), area.top() + f.y() * area.height());
    };
    for (const Op& op : drawn_) {
        std::visit(Overloaded{
                       [&](const TextOp& t) {
                           painter.setFont(t.font);
                           painter.setPen(t.colour);
                           const QFontMetricsF metrics(t.font, this);
                           painter.drawText(at(t.at) + QPointF(0, metrics.ascent()), t.text);
                       },
                       [&](const LineOp& l) {
                           QPen pen(l.colour);
                           pen.setWidth(l.width > 0 ? l.width : 1);
                           pen.setCapStyle(Qt::RoundCap);
                           painter.setPen(pen);
                           painter.drawLine(at(l.from), at(l.to));
                       },
                       [&](const PictureOp& p) {
                           p.picture.Render(painter, QRectF(at(p.rect.topLeft()), at(p.rect.bottomRight())));
                       },
                   },
                   op);
    }
}

} // namespace varnok
