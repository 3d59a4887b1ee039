#pragma once
// The state every drawing surface keeps between calls (user frame, current position, font,
// colour, line width) and the mapping between user units and the device. The picture box, the
// printer surface and the recording double share it; each supplies only its device size and
// its own drawing.

#include "DrawingSurface.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace varnok {

// The font a surface starts with, the one the stored window layouts use for text surfaces.
inline constexpr std::string_view kDefaultFontName = "Tahoma";
inline constexpr float kDefaultFontSize = 8.25f;

template <class Interface> class SurfaceState : public Interface {
public:
    void SetScale(float x1, float y1, float x2, float y2) override {
        frame_ = Frame{x1, y1, x2 - x1, y2 - y1};
    }
    float ScaleLeft() const override { return frame_ ? frame_->left : 0.0f; }
    float ScaleTop() const override { return frame_ ? frame_->top : 0.0f; }
    float ScaleWidth() const override { return frame_ ? frame_->width : static_cast<float>(DeviceWidth()); }
    float ScaleHeight() const override {
        return frame_ ? frame_->height : static_cast<float>(DeviceHeight());
    }

    float CurrentX() const override { return currentX_; }
    float CurrentY() const override { return currentY_; }
    void SetCurrentX(float x) override { currentX_ = x; }
    void SetCurrentY(float y) override { currentY_ = y; }

    std::string FontName() const override { return fontName_; }
    void SetFontName(std::string_view name) override { fontName_ = std::string(name); }
    float FontSize() const override { return fontSize_; }
    void SetFontSize(float points) override { fontSize_ = points; }
    bool FontBold() const override { return bold_; }
    void SetFontBold(bool on) override { bold_ = on; }
    bool FontItalic() const override { return italic_; }
    void SetFontItalic(bool on) override { italic_ = on; }

    Colour ForeColor() const override { return foreColor_; }
    void SetForeColor(Colour colour) override { foreColor_ = colour; }

    int DrawWidth() const override { return drawWidth_; }
    void SetDrawWidth(int pixels) override { drawWidth_ = pixels; }

    void Line(float x1, float y1, float x2, float y2) override { this->Line(x1, y1, x2, y2, foreColor_); }
    using Interface::Line;

protected:
    // Size of the drawing area in device units (pixels, or points for the recording surface).
    virtual double DeviceWidth() const = 0;
    virtual double DeviceHeight() const = 0;

    // Device position of a user point, measured from the top-left corner of the drawing area.
    // A frame of zero width or height, or a non-finite value, maps to the origin of that axis
    // instead of spreading infinities into the drawing.
    double DeviceX(double x) const { return Fraction(x, ScaleLeft(), ScaleWidth()) * DeviceWidth(); }
    double DeviceY(double y) const { return Fraction(y, ScaleTop(), ScaleHeight()) * DeviceHeight(); }

    // User extent (signed, in the frame's direction) of a distance in device units.
    double UserDX(double device) const { return Extent(device, ScaleWidth(), DeviceWidth()); }
    double UserDY(double device) const { return Extent(device, ScaleHeight(), DeviceHeight()); }

    // Moves the current position to the start of the next line after a text of the given
    // device height was printed.
    void AdvanceLine(double lineHeightDevice) {
        currentX_ = ScaleLeft();
        currentY_ = static_cast<float>(currentY_ + UserDY(lineHeightDevice));
    }

    void ResetPosition() {
        currentX_ = 0;
        currentY_ = 0;
    }

    // Fraction of the drawing area (0 at the frame's origin, 1 at its far edge) of a user value.
    static double Fraction(double value, double origin, double extent) {
        if (extent == 0) return 0;
        const double f = (value - origin) / extent;
        return std::isfinite(f) ? f : 0;
    }
    static double Extent(double device, double scaleExtent, double deviceExtent) {
        if (deviceExtent <= 0) return 0;
        const double e = device / deviceExtent * scaleExtent;
        return std::isfinite(e) ? e : 0;
    }

private:
    struct Frame {
        float left, top, width, height;
    };
    std::optional<Frame> frame_; // none: device units from the top-left corner
    float currentX_ = 0;
    float currentY_ = 0;
    std::string fontName_{kDefaultFontName};
    float fontSize_ = kDefaultFontSize;
    bool bold_ = false;
    bool italic_ = false;
    Colour foreColor_ = kBlack;
    int drawWidth_ = 1;
};

} // namespace varnok
