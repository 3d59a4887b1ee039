#include "CaptionControls.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include <algorithm>
#include <vector>

namespace varnok {

namespace {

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

// The text as it is drawn: with access keys a single "&" shows nothing and "&&" one "&".
QString Displayed(const QString& text, bool mnemonic) {
    if (!mnemonic) return text;
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && ++i == text.size()) break;
        shown += text[i];
    }
    return shown;
}

// How far a line reaches to the right: its advance, or its ink where a last letter overhangs it.
int LineWidth(const QFontMetrics& metrics, const QString& line, bool mnemonic) {
    const QString shown = Displayed(line, mnemonic);
    const QRect ink = metrics.boundingRect(shown);
    return std::max(metrics.horizontalAdvance(shown), ink.x() + ink.width());
}

// The glyphs of a line lie within the font's ascent and descent, so a line needs the font's
// height; the lines follow each other at the font's line spacing, fractions and all, as Qt's
// own wrapped text does, each from a whole pixel.
int LineTop(const QFontMetrics& metrics, qsizetype line) {
    return qRound(static_cast<qreal>(line) * QFontMetricsF(metrics).lineSpacing());
}

int BlockHeight(const QFontMetrics& metrics, qsizetype lines) {
    return lines == 0 ? 0 : LineTop(metrics, lines - 1) + metrics.height();
}

// How many of `most` lines stand whole in `height` pixels.
std::size_t LinesThatFit(const QFontMetrics& metrics, int height, std::size_t most) {
    std::size_t lines = 0;
    while (lines < most && BlockHeight(metrics, static_cast<qsizetype>(lines) + 1) <= height)
        ++lines;
    return lines;
}

// One line of a wrapped caption: where it starts in the caption and how long it is, without the
// blanks after it.
struct WrappedLine {
    qsizetype start = 0, length = 0;
};

// Breaks the caption at its line ends and, within each of its paragraphs, at the blanks where
// the next word would take the line beyond `width`; a word wider than that stands alone.
std::vector<WrappedLine> WrapCaption(const QFontMetrics& metrics, int width, const QString& text,
                                     bool mnemonic) {
    std::vector<WrappedLine> lines;
    if (text.isEmpty()) return lines;
    for (qsizetype paragraph = 0; paragraph <= text.size();) {
        qsizetype stop = text.indexOf('\n', paragraph);
        if (stop < 0) stop = text.size();
        qsizetype start = paragraph, end = paragraph;
        for (qsizetype i = paragraph; i < stop;) {
            qsizetype word = i;
            while (word < stop && text[word].isSpace())
                ++word;
            qsizetype wordEnd = word;
            while (wordEnd < stop && !text[wordEnd].isSpace())
                ++wordEnd;
            if (wordEnd == word) break;
            if (end > start && LineWidth(metrics, text.mid(start, wordEnd - start), mnemonic) > width) {
                lines.push_back({start, end - start});
                start = word;
            }
            end = i = wordEnd;
        }
        lines.push_back({start, end - start});
        paragraph = stop + 1;
    }
    return lines;
}

// `text` on one line no wider than `width`: as it stands where it fits, else shortened at its end
// to end in "…"; empty when not even that fits.
QString Shortened(const QFontMetrics& metrics, const QString& text, int width, bool mnemonic) {
    if (LineWidth(metrics, text, mnemonic) <= width) return text;
    const int flags = mnemonic ? Qt::TextShowMnemonic : 0;
    for (int room = width; room > 0; --room) {
        const QString line = metrics.elidedText(text, Qt::ElideRight, room, flags);
        if (line.isEmpty() || line == text) return {};
        // The elision counts advances only; a letter's overhang may need a pixel more.
        if (LineWidth(metrics, line, mnemonic) <= width) return line;
    }
    return {};
}

int LongestLine(const QFontMetrics& metrics, const QStringList& lines, bool mnemonic) {
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, LineWidth(metrics, line, mnemonic));
    return widest;
}

// Writes the lines one under the other from `top`, left-aligned in `area`.
void PaintLines(QPainter& painter, const QWidget& widget, const QPalette& palette, const QRect& area, int top,
                const QStringList& lines, bool mnemonic, QPalette::ColorRole role) {
    const QFontMetrics metrics = widget.fontMetrics();
    const int flags = Qt::AlignLeft | Qt::AlignTop | (mnemonic ? Qt::TextShowMnemonic : 0);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QRect line(area.left(), top + LineTop(metrics, i), area.width(), metrics.height());
        widget.style()->drawItemText(&painter, line, flags, palette, widget.isEnabled(), lines[i], role);
    }
}

void PaintButton(QAbstractButton& button, QStyleOptionButton option, QStyle::PrimitiveElement mark,
                 const QStringList& lines) {
    QStylePainter painter(&button);
    const QStyleOptionButton frame = option;
    option.rect = MarkRect(button);
    painter.drawPrimitive(mark, option);
    const QFontMetrics metrics = button.fontMetrics();
    const QRect area = ButtonCaptionArea(button);
    const int height = BlockHeight(metrics, lines.size());
    const int top = area.top() + (area.height() - height) / 2;
    PaintLines(painter, button, frame.palette, area, top, lines, true, QPalette::WindowText);
    if (frame.state & QStyle::State_HasFocus && !lines.isEmpty()) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(frame);
        focus.rect =
            QRect(area.left(), top, LongestLine(metrics, lines, true), height).adjusted(-1, 0, 1, 0) &
            button.rect();
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

} // namespace

QSize WrappedTextSize(const QFontMetrics& metrics, int width, const QString& text, bool mnemonic) {
    QStringList lines;
    for (const WrappedLine& line : WrapCaption(metrics, width, text, mnemonic))
        lines << text.mid(line.start, line.length);
    return {LongestLine(metrics, lines, mnemonic), BlockHeight(metrics, lines.size())};
}

QStringList FittedCaptionLines(const QFontMetrics& metrics, QSize area, const QString& text, bool mnemonic) {
    const std::vector<WrappedLine> lines = WrapCaption(metrics, area.width(), text, mnemonic);
    const std::size_t room = LinesThatFit(metrics, area.height(), lines.size());
    QStringList shown;
    for (std::size_t i = 0; i < lines.size() && i < room; ++i) {
        const QString line = text.mid(lines[i].start, lines[i].length);
        const bool goesOn = i + 1 < lines.size() && i + 1 == room;
        if (!goesOn && LineWidth(metrics, line, mnemonic) <= area.width()) {
            shown << line;
            continue;
        }
        // The last line shown: the rest of the caption from here, on one line, cut short.
        QString rest = text.mid(lines[i].start).replace('\n', ' ');
        while (!rest.isEmpty() && rest.back().isSpace())
            rest.chop(1);
        const QString last = Shortened(metrics, rest, area.width(), mnemonic);
        if (!last.isEmpty()) shown << last;
        break;
    }
    return shown;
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

template <class Button, QStyle::PrimitiveElement Mark>
QStringList CaptionButton<Button, Mark>::ShownCaptionLines() const {
    return FittedCaptionLines(this->fontMetrics(), CaptionArea().size(), this->text(), true);
}

template <class Button, QStyle::PrimitiveElement Mark> QSize CaptionButton<Button, Mark>::sizeHint() const {
    return ButtonSizeHint(*this);
}

template <class Button, QStyle::PrimitiveElement Mark>
void CaptionButton<Button, Mark>::paintEvent(QPaintEvent*) {
    QStyleOptionButton option;
    this->initStyleOption(&option);
    PaintButton(*this, option, Mark, ShownCaptionLines());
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

QStringList Label::ShownCaptionLines() const {
    return FittedCaptionLines(fontMetrics(), CaptionArea().size(), text(), buddy() != nullptr);
}

void Label::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawFrame(&painter);
    const QRect area = CaptionArea();
    PaintLines(painter, *this, palette(), area, area.top(), ShownCaptionLines(), buddy() != nullptr,
               foregroundRole());
}

} // namespace varnok
