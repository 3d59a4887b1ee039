#pragma once
// Option buttons, check boxes and labels whose caption breaks at word boundaries within the
// control's width, as the window layouts expect: a caption too wide for one line goes on over
// as many lines as it needs. (Qt's own radio buttons and check boxes keep their caption on one
// line and cut it off at their edge.)
//
// A control shows only the lines that fit whole in it, and no line wider than it: where the
// caption does not fit, the last line shown is shortened to end in "…", so that the reader sees
// that more was meant, and no letter is ever cut by an edge. A single word wider than the
// caption area is shortened the same way.
//
// An option button or a check box shows its mark at the left, centred in the control's height,
// with the caption's lines beside it, left-aligned and centred as one block in the height; the
// whole control takes the click. A label writes its lines from its top-left corner.

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QStyle>

class QFontMetrics;

namespace varnok {

// The size a caption takes when it is wrapped at word boundaries within `width` pixels: wider
// than `width` when one word alone is. A line is as high as the font (ascent and descent).
QSize WrappedTextSize(const QFontMetrics& metrics, int width, const QString& text, bool mnemonic);

// The lines a control of caption area `area` shows of a caption: those of the wrapped caption
// that fit whole, the last one shortened with "…" where the caption goes on beyond it or is wider
// than the area. With `mnemonic` an "&" marks an access key and "&&" stands for one "&".
QStringList FittedCaptionLines(const QFontMetrics& metrics, QSize area, const QString& text, bool mnemonic);

// What every control of the set tells about its caption.
class WrappedCaption {
public:
    virtual ~WrappedCaption() = default;
    // The part of the control that the caption may fill, in the control's own coordinates.
    virtual QRect CaptionArea() const = 0;
    // The size of the caption as the control wraps it within the area's width.
    virtual QSize WrappedCaptionSize() const = 0;
    // The lines the control shows, as FittedCaptionLines gives them.
    virtual QStringList ShownCaptionLines() const = 0;
    // True when the wrapped caption lies whole inside the area.
    bool CaptionFits() const;
};

// An option button (QRadioButton) or check box (QCheckBox) with the mark `Mark` of the style.
template <class Button, QStyle::PrimitiveElement Mark>
class CaptionButton : public Button, public WrappedCaption {
public:
    explicit CaptionButton(const QString& caption, QWidget* parent = nullptr) : Button(caption, parent) {}
    QRect CaptionArea() const override;
    QSize WrappedCaptionSize() const override;
    QStringList ShownCaptionLines() const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
};

// Both are built once, in CaptionControls.cpp.
extern template class CaptionButton<QRadioButton, QStyle::PE_IndicatorRadioButton>;
extern template class CaptionButton<QCheckBox, QStyle::PE_IndicatorCheckBox>;
using OptionButton = CaptionButton<QRadioButton, QStyle::PE_IndicatorRadioButton>;
using CheckBox = CaptionButton<QCheckBox, QStyle::PE_IndicatorCheckBox>;

// A label of plain text (a "<" or "&" in a caption shows as it stands).
class Label : public QLabel, public WrappedCaption {
    Q_OBJECT
public:
    explicit Label(const QString& caption, QWidget* parent = nullptr);
    QRect CaptionArea() const override;
    QSize WrappedCaptionSize() const override;
    QStringList ShownCaptionLines() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace varnok
