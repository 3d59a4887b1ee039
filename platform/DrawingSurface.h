#pragma once
// One drawing interface for every place the program draws on: the picture boxes of the windows
// (figures, spacing tables, the detailed sheet, the explanation texts) and the printed page.
// The drawing code is written once against it and runs unchanged on screen, on paper and into
// the recording double of the tests.
//
// Coordinates are user units of the surface's frame (SetScale). Before any SetScale the frame is
// the device's own units with the origin at the top-left corner (pixels for a picture box and
// for the printer, points for the recording surface).

#include <cstdint>
#include <string>
#include <string_view>

namespace varnok {

class Picture;

// A colour as the stored layouts and the drawing code give it: blue × 65536 + green × 256 + red.
using Colour = std::uint32_t;
inline constexpr Colour kBlack = 0;
inline constexpr Colour kRed = 255;
inline constexpr Colour kDarkGreen = 32768; // a value within its limit
inline constexpr Colour kGreen = 65280;     // a text box being edited
inline constexpr Colour kBlue = 0xFF0000;   // notes
inline constexpr Colour kWhite = 16777215;
inline constexpr Colour RGB(int red, int green, int blue) {
    return static_cast<Colour>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}

class DrawingSurface {
public:
    virtual ~DrawingSurface() = default;

    // Gives the surface a user frame with (x1, y1) at the top-left and (x2, y2) at the
    // bottom-right corner of its drawing area; y2 < y1 makes y grow upward. Kept as
    // left = x1, top = y1, width = x2 - x1, height = y2 - y1.
    virtual void SetScale(float x1, float y1, float x2, float y2) = 0;
    virtual float ScaleLeft() const = 0;
    virtual float ScaleTop() const = 0;
    virtual float ScaleWidth() const = 0;  // negative when x grows to the left
    virtual float ScaleHeight() const = 0; // negative when y grows upward

    // The current position: the top-left corner of the next printed text.
    virtual float CurrentX() const = 0;
    virtual float CurrentY() const = 0;
    virtual void SetCurrentX(float x) = 0;
    virtual void SetCurrentY(float y) = 0;

    // Font state, kept between prints until changed. Names are the typefaces the windows and the
    // report are designed in ("Tahoma", "Symbol", "Times New Roman", "arial"); see Fonts.h for
    // the installed families they become.
    virtual std::string FontName() const = 0;
    virtual void SetFontName(std::string_view name) = 0;
    virtual float FontSize() const = 0; // points
    virtual void SetFontSize(float points) = 0;
    virtual bool FontBold() const = 0;
    virtual void SetFontBold(bool on) = 0;
    virtual bool FontItalic() const = 0;
    virtual void SetFontItalic(bool on) = 0;

    // Colour of text and of lines drawn without a colour of their own.
    virtual Colour ForeColor() const = 0;
    virtual void SetForeColor(Colour colour) = 0;

    // Prints one line of UTF-8 text with its top-left corner at the current position, in the
    // current font and colour. Afterwards the current position is at the start of the next line,
    // as a line printer would leave it: x = ScaleLeft, y one TextHeight further down the surface.
    // Callers that place every item themselves are unaffected by this.
    virtual void Print(std::string_view text) = 0;

    // Extent of a text in the current font, in user units, always positive.
    virtual float TextWidth(std::string_view text) const = 0;
    virtual float TextHeight(std::string_view text) const = 0;

    // Width of lines in device pixels (printer pixels on paper); 1 is the thinnest pen.
    virtual int DrawWidth() const = 0;
    virtual void SetDrawWidth(int pixels) = 0;

    // A straight line between two points, in ForeColor or the colour given. Leaves the current
    // position at the end point.
    virtual void Line(float x1, float y1, float x2, float y2) = 0;
    virtual void Line(float x1, float y1, float x2, float y2, Colour colour) = 0;

    // Paints a stored picture scaled to fill the rectangle from (x, y) to (x + width, y + height)
    // in user units, always upright, never mirrored. (x, y) is the corner where the picture
    // starts; in a y-up frame pass a negative height to make (x, y) the top-left corner, which
    // is what the printed report does. An empty picture paints nothing.
    virtual void PaintPicture(const Picture& picture, float x, float y, float width, float height) = 0;

    // Clears what was drawn and puts the current position at (0, 0). A picture box keeps its
    // background picture.
    virtual void Cls() = 0;
};

// The printed page adds page and document handling. The document begins with the first thing
// drawn or the first NewPage. A printer failure throws PrintError (PrintError.h) from the
// operation where it happens; the caller then calls Abort, so that no part of the failed
// document reaches the printer.
class PageSurface : public DrawingSurface {
public:
    // Ends the current page and begins the next one.
    virtual void NewPage() = 0;
    // Ends the document and hands it to the printer. A second EndDoc with no drawing in between
    // finds no open document and does nothing: no empty page and no empty job.
    virtual void EndDoc() = 0;
    // Drops the open document instead of ending it: nothing of it is printed and no file of it
    // is left. With no open document it does nothing.
    virtual void Abort() = 0;
    // True when the printer failed on the current document (or on the last one, once it is
    // over); a new document starts with it false.
    virtual bool Failed() const = 0;
};

inline void SetScale(DrawingSurface& surface, float x1, float y1, float x2, float y2) {
    surface.SetScale(x1, y1, x2, y2);
}

// Prints text with its top-left corner at (x, y): every text of the tables, sheets and pages
// sets its place first, so none depends on where the previous one ended.
inline void PrintAt(DrawingSurface& surface, float x, float y, std::string_view text) {
    surface.SetCurrentX(x);
    surface.SetCurrentY(y);
    surface.Print(text);
}

} // namespace varnok
