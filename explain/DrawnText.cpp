#include "DrawnText.h"

namespace varnok {

void DrawText(DrawingSurface& s, const DrawnText& row, std::string_view greekFace) {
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
        s.SetFontName(kTextFace);
        break;
    case TextStyle::Colour:
        s.SetForeColor(row.colour);
        break;
    }
}

void DrawTexts(DrawingSurface& s, std::span<const DrawnText> rows) {
    for (const DrawnText& row : rows)
        DrawText(s, row);
}

} // namespace varnok
