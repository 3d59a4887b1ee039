/*
 * Checks how font names and texts are turned into what is drawn: a requested name is mapped to an
 * installed family, and text set in Symbol is translated to Greek letters. The two belong
 * together, since Symbol maps to an ordinary serif family that shows Greek only when the
 * characters themselves are Greek. The results depend on the Liberation fonts being installed
 * where the tests run.
 */
#include "Fonts.h"

#include <QFontInfo>
#include <QFontMetricsF>

#include <gtest/gtest.h>

using namespace varnok;

TEST(FontMapping, SystemNamesBecomeTheirInstalledTwins) {
    struct Case {
        const char* systemName;
        const char* family;
    };
    // The lower-case entries show that the lookup ignores case.
    const Case cases[] = {
        {"Tahoma", "Liberation Sans"},
        {"arial", "Liberation Sans"},
        {"Arial", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"times new roman", "Liberation Serif"},
        {"Symbol", "Liberation Serif"},
        {"MS Sans Serif", "Liberation Sans"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InstalledFontFamily(c.systemName), c.family) << c.systemName;
        // The family is really there: the font system does not substitute another one.
        const QFont font = MakeFont(c.systemName, 9, false, false);
        // QFont reports the family that was asked for, QFontInfo the one the font system matched,
        // so only the latter reveals a missing font.
        EXPECT_EQ(QFontInfo(font).family(), c.family) << c.systemName;
    }
    EXPECT_EQ(InstalledFontFamily("DejaVu Sans"), "DejaVu Sans"); // other names pass unchanged
}

TEST(FontMapping, SizeBoldAndItalicAreKept) {
    const QFont font = MakeFont("Times New Roman", 9, true, true);
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 9);
    EXPECT_TRUE(font.bold());
    EXPECT_TRUE(font.italic());
    // Qt accepts only point sizes above zero, so a request for 0 must still yield a positive size.
    EXPECT_GT(MakeFont("Tahoma", 0, false, false).pointSizeF(), 0); // no invalid size
}

TEST(SymbolFont, LatinLettersShowAsGreek) {
    struct Case {
        const char* typed;
        const char* shown;
    };
    // The translation goes letter by letter and depends on case: "f" gives φ but "F" gives Φ, and
    // "ab" becomes "αβ".
    const Case cases[] = {
        {"a", "α"}, {"b", "β"},   {"g", "γ"},
        {"d", "δ"}, {"e", "ε"},   {"r", "ρ"},
        {"f", "φ"}, {"p", "π"},   {"m", "μ"},
        {"q", "θ"}, {"s", "σ"},   {"t", "τ"},
        {"w", "ω"}, {"l", "λ"},   {"k", "κ"},
        {"h", "η"}, {"c", "χ"},   {"y", "ψ"},
        {"n", "ν"}, {"x", "ξ"},   {"z", "ζ"},
        {"j", "ϕ"}, {"v", "ϖ"},   {"i", "ι"},
        {"o", "ο"}, {"u", "υ"},   {"A", "Α"},
        {"B", "Β"}, {"G", "Γ"},   {"D", "Δ"},
        {"S", "Σ"}, {"W", "Ω"},   {"F", "Φ"},
        {"P", "Π"}, {"Q", "Θ"},   {"L", "Λ"},
        {"Y", "Ψ"}, {"X", "Ξ"},   {"J", "ϑ"},
        {"V", "ς"}, {"ab", "αβ"}, {"a1 = 0.5", "α1 = 0.5"}, // digits and signs are kept
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SymbolToGreek(c.typed), c.shown) << c.typed;
}

TEST(SymbolFont, OnlyTextInSymbolIsTranslated) {
    EXPECT_EQ(ShownText("a", "Symbol"), QString::fromUtf8("α"));
    EXPECT_EQ(ShownText("a", "symbol"), QString::fromUtf8("α"));
    EXPECT_EQ(ShownText("a", "Tahoma"), "a");
    // The ø takes two bytes in UTF-8 and must arrive as one character, even in text that is not
    // translated.
    EXPECT_EQ(ShownText("søyle", "Tahoma"), QString::fromUtf8("søyle"));
}

TEST(SymbolFont, TheMappedFontHasTheGreekLetters) {
    const QFontMetricsF metrics(MakeFont("Symbol", 10, false, false));
    // Each of these letters fits in one UTF-16 unit, so a single QChar can hold it. A failure
    // prints the letter's code as a number.
    for (const char16_t letter : std::u16string_view(u"αβγδερφπμθστωλκηχψνξζΣΔΩ"))
        EXPECT_TRUE(metrics.inFont(QChar(letter))) << static_cast<int>(letter);
}
