/*
 * Turns the font names used by the drawing code into Qt fonts, and text set in Symbol into Greek.
 * ShownText and MakeFont need the same font name: the font for Symbol is an ordinary serif family,
 * so unconverted text would show as Latin letters.
 */
#include "Fonts.h"

#include "Text.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace varnok {

namespace {

bool SameName(std::string_view a, std::string_view b) {
    // The size test must come first, because std::equal reads as many characters from b as a has.
    // The casts keep UTF-8 bytes above 127 from reaching std::tolower as negative values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

struct FontRow {
    std::string_view systemName;
    const char* family;
};
constexpr std::array<FontRow, 5> kFonts = {{
    {"Tahoma", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans"},
    {"Arial", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Symbol", "Liberation Serif"},
}};

// Greek of the Symbol font's letter positions, "A".."Z" and "a".."z".
constexpr std::u16string_view kSymbolUpper = u"ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ";
constexpr std::u16string_view kSymbolLower = u"αβχδεφγηιϕκλμνοπθρστυϖωξψζ";
// ToGreek indexes by distance from the first letter, so each table needs one UTF-16 unit per
// letter: 'q' - 'a' = 16 gives θ.
static_assert(kSymbolUpper.size() == 26 && kSymbolLower.size() == 26);

} // namespace

QString InstalledFontFamily(std::string_view systemName) {
    for (const FontRow& row : kFonts)
        if (SameName(systemName, row.systemName)) return QString::fromLatin1(row.family);
    return FromUtf8(systemName);
}

bool IsSymbolFont(std::string_view systemName) {
    return SameName(systemName, "Symbol");
}

namespace {
QString ToGreek(const QString& text) {
    QString shown = text;
    // Replaces units one for one, so the length stays the same; digits, signs and letters already
    // Greek are kept.
    for (QChar& c : shown) {
        const char16_t u = c.unicode();
        if (u >= u'A' && u <= u'Z')
            c = QChar(kSymbolUpper[u - u'A']);
        else if (u >= u'a' && u <= u'z')
            c = QChar(kSymbolLower[u - u'a']);
    }
    return shown;
}
} // namespace

std::string SymbolToGreek(std::string_view text) {
    return ToUtf8(ToGreek(FromUtf8(text)));
}

QString ShownText(std::string_view text, std::string_view fontName) {
    return IsSymbolFont(fontName) ? ToGreek(FromUtf8(text)) : FromUtf8(text);
}

QFont MakeFont(std::string_view systemName, float points, bool bold, bool italic) {
    QFont font(InstalledFontFamily(systemName));
    // A size of 0 or less would make Qt warn and fall back to its default; keep the smallest
    // readable size instead.
    font.setPointSizeF(points > 0 ? points : 1.0);
    font.setBold(bold);
    font.setItalic(italic);
    // The hint matters only when the family is not installed; it steers the substitute towards a
    // serif face.
    font.setStyleHint(IsSymbolFont(systemName) ? QFont::Serif : QFont::AnyStyle);
    return font;
}

} // namespace varnok
