#include "CaptionControls.h"

#include <QFontMetrics>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include <algorithm>
#include <climits>

namespace varnok {

namespace {

constexpr int kButtonCaptionFlags =
    Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;

// The mark of an option button or check box is as high as a line of its font and a pixel more,
// and the caption starts a third of a line to its right: 13 and 4 pixels for an 8-point font on
// a 96 dpi screen, and in proportion on a finer one, as the layouts were drawn for.
int MarkSize(const QFontMetrics& metrics) {
    return metrics.height() + 1;
}
int MarkGap(const QFontMetrics& metrics) {
    return metrics.height() / 3;
}

QRect MarkRect(const QAbstractButton& button) {
    const int size = MarkSize(button.fontMetrics());
    const QRect mark(0, (button.height() - size) / 2, size, size);
    return QStyle::visualRect(button.layoutDirection(), button.rect(), mark);
}

QRect ButtonCaptionArea(const QAbstractButton& button) {
    const QFontMetrics metrics = button.fontMetrics();
    const int indent = MarkSize(metrics) + MarkGap(metrics);
    const QRect area(indent, 0, std::max(0, button.width() - indent), button.height());
    return QStyle::visualRect(button.layoutDirection(), button.rect(), area);
}

QSize ButtonSizeHint(const QAbstractButton& button) {
    const QFontMetrics metrics = button.fontMetrics();
    const QSize text = metrics.size(Qt::TextShowMnemonic, button.text());
    return {MarkSize(metrics) + MarkGap(metrics) + text.width() + 1,
            std::max(MarkSize(metrics), text.height()) + 2};
}

void PaintButton(QAbstractButton& button, QStyleOptionButton option, QStyle::PrimitiveElement mark) {
    QStylePainter painter(&button);
    const QStyleOptionButton frame = option;
    option.rect = MarkRect(button);
    painter.drawPrimitive(mark, option);
    const QRect area = ButtonCaptionArea(button);
    painter.drawItemText(area, kButtonCaptionFlags, frame.palette, button.isEnabled(), frame.text,
                         QPalette::WindowText);
    if (frame.state & QStyle::State_HasFocus && !frame.text.isEmpty()) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(frame);
        focus.rect =
            painter.fontMetrics().boundingRect(area, kButtonCaptionFlags, frame.text).adjusted(-1, 0, 1, 0) &
            button.rect();
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

} // namespace

QSize WrappedTextSize(const QFontMetrics& metrics, int width, const QString& text, bool mnemonic) {
    if (text.isEmpty()) return {0, 0};
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | (mnemonic ? Qt::TextShowMnemonic : 0);
    return metrics.boundingRect(QRect(0, 0, std::max(1, width), INT_MAX / 4), flags, text).size();
}

bool WrappedCaption::CaptionFits() const {
    const QSize caption = WrappedCaptionSize();
    const QRect area = CaptionArea();
    return caption.width() <= area.width() && caption.height() <= area.height();
}

template <class Button, QStyle::PrimitiveElement Mark>
QRect CaptionButton<Button, Mark>::CaptionArea() const {
    return ButtonCaptionArea(*this);
}

template <class Button, QStyle::PrimitiveElement Mark>
QSize CaptionButton<Button, Mark>::WrappedCaptionSize() const {
    return WrappedTextSize(this->fontMetrics(), CaptionArea().width(), this->text(), true);
}

template <class Button, QStyle::PrimitiveElement Mark> QSize CaptionButton<Button, Mark>::sizeHint() const {
    return ButtonSizeHint(*this);
}

template <class Button, QStyle::PrimitiveElement Mark>
void CaptionButton<Button, Mark>::paintEvent(QPaintEvent*) {
    QStyleOptionButton option;
    this->initStyleOption(&option);
    PaintButton(*this, option, Mark);
}

template <class Button, QStyle::PrimitiveElement Mark>
bool CaptionButton<Button, Mark>::hitButton(const QPoint& pos) const {
    return this->rect().contains(pos);
}

template class CaptionButton<QRadioButton, QStyle::PE_IndicatorRadioButton>;
template class CaptionButton<QCheckBox, QStyle::PE_IndicatorCheckBox>;

Label::Label(const QString& caption, QWidget* parent) : QLabel(caption, parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

QRect Label::CaptionArea() const {
    return contentsRect();
}

QSize Label::WrappedCaptionSize() const {
    // A label shows an "&" as it stands unless it has a buddy to give the focus to.
    return WrappedTextSize(fontMetrics(), CaptionArea().width(), text(), buddy() != nullptr);
}

} // namespace varnok
