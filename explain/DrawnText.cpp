/*
 * Draws tables of text rows on a surface, one row at a time and in order. The surface carries font
 * and colour from row to row: bold and Symbol rows put back the loaded font, while a colour row
 * lasts until the next one or until ClearTextSurface.
 */
#include "DrawnText.h"

namespace varnok {

void ClearTextSurface(DrawingSurface& s) {
    s.Cls();
    s.SetFontName(kTextFontName);
    s.SetFontSize(kTextFontSize);
    s.SetFontBold(false);
    s.SetFontItalic(false);
    s.SetForeColor(kTextColour);
}

void DrawText(DrawingSurface& s, const DrawnText& row, std::string_view greekFace,
              const FigureSink& giveFigure) {
    switch (row.style) {
    case TextStyle::Plain:
        PrintAt(s, row.x, row.y, row.text);
        break;
    case TextStyle::Bold:
        s.SetFontBold(true);
        PrintAt(s, row.x, row.y, row.text);
        s.SetFontBold(false);
        break;
    case TextStyle::Symbol:
        s.SetFontName(greekFace);
        PrintAt(s, row.x, row.y, row.text);
        // Goes back to the fixed loaded face, not to whichever was set before, so callers run
        // ClearTextSurface first.
        s.SetFontName(kTextFontName);
        break;
    case TextStyle::Colour:
        s.SetForeColor(row.colour);
        break;
    case TextStyle::Figure:
        if (giveFigure) giveFigure(row.text);
        break;
    case TextStyle::Rule:
        s.Line(row.x, row.y, row.x2, row.y2, row.colour);
        break;
    }
}

void DrawTexts(DrawingSurface& s, std::span<const DrawnText> rows, std::string_view greekFace,
               const FigureSink& giveFigure) {
    for (const DrawnText& row : rows)
        DrawText(s, row, greekFace, giveFigure);
}

} // namespace varnok
