#pragma once
// A drawing surface that draws on a shown surface (a picture box, the printer) and records the
// same drawing on a RecordingSurface, so that a listing of what a window drew carries the
// positions the window itself computed: text widths and heights are measured on the shown
// surface, and the recording takes every state change, print, line and picture with it.

#include "DrawingSurface.h"
#include "PictureBox.h"
#include "RecordingSurface.h"

namespace varnok {

// A recording of a picture box's drawing area in the same user frame, for a tee over the box.
inline RecordingSurface RecordingOf(const PictureBox& box) {
    const QRect area = box.contentsRect();
    RecordingSurface record(area.width(), area.height());
    record.SetScale(box.ScaleLeft(), box.ScaleTop(), box.ScaleLeft() + box.ScaleWidth(),
                    box.ScaleTop() + box.ScaleHeight());
    return record;
}

class RecordingTee : public DrawingSurface {
public:
    RecordingTee(DrawingSurface& shown, RecordingSurface& record) : shown_(shown), record_(record) {}

    void SetScale(float x1, float y1, float x2, float y2) override {
        shown_.SetScale(x1, y1, x2, y2);
        record_.SetScale(x1, y1, x2, y2);
    }
    float ScaleLeft() const override { return shown_.ScaleLeft(); }
    float ScaleTop() const override { return shown_.ScaleTop(); }
    float ScaleWidth() const override { return shown_.ScaleWidth(); }
    float ScaleHeight() const override { return shown_.ScaleHeight(); }

    float CurrentX() const override { return shown_.CurrentX(); }
    float CurrentY() const override { return shown_.CurrentY(); }
    void SetCurrentX(float x) override { Both(&DrawingSurface::SetCurrentX, x); }
    void SetCurrentY(float y) override { Both(&DrawingSurface::SetCurrentY, y); }

    std::string FontName() const override { return shown_.FontName(); }
    void SetFontName(std::string_view name) override { Both(&DrawingSurface::SetFontName, name); }
    float FontSize() const override { return shown_.FontSize(); }
    void SetFontSize(float points) override { Both(&DrawingSurface::SetFontSize, points); }
    bool FontBold() const override { return shown_.FontBold(); }
    void SetFontBold(bool on) override { Both(&DrawingSurface::SetFontBold, on); }
    bool FontItalic() const override { return shown_.FontItalic(); }
    void SetFontItalic(bool on) override { Both(&DrawingSurface::SetFontItalic, on); }

    Colour ForeColor() const override { return shown_.ForeColor(); }
    void SetForeColor(Colour colour) override { Both(&DrawingSurface::SetForeColor, colour); }

    void Print(std::string_view text) override {
        shown_.Print(text);
        record_.Print(text);
        // The line advance after a print is the shown surface's.
        record_.SetCurrentX(shown_.CurrentX());
        record_.SetCurrentY(shown_.CurrentY());
    }
    float TextWidth(std::string_view text) const override { return shown_.TextWidth(text); }
    float TextHeight(std::string_view text) const override { return shown_.TextHeight(text); }

    int DrawWidth() const override { return shown_.DrawWidth(); }
    void SetDrawWidth(int pixels) override { Both(&DrawingSurface::SetDrawWidth, pixels); }

    void Line(float x1, float y1, float x2, float y2) override {
        shown_.Line(x1, y1, x2, y2);
        record_.Line(x1, y1, x2, y2);
    }
    void Line(float x1, float y1, float x2, float y2, Colour colour) override {
        shown_.Line(x1, y1, x2, y2, colour);
        record_.Line(x1, y1, x2, y2, colour);
    }
    void PaintPicture(const Picture& picture, float x, float y, float width, float height) override {
        shown_.PaintPicture(picture, x, y, width, height);
        record_.PaintPicture(picture, x, y, width, height);
    }
    void Cls() override {
        shown_.Cls();
        record_.Cls();
    }

private:
    template <class Value> void Both(void (DrawingSurface::*set)(Value), Value value) {
        (shown_.*set)(value);
        (record_.*set)(value);
    }

    DrawingSurface& shown_;
    RecordingSurface& record_;
};

} // namespace varnok
