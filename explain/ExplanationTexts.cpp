/*
 * Holds the words of the explanation windows as constant tables and finds a table by name. Small
 * helpers build the rows, each filling just the fields that DrawText reads for its style.
 * ActivateExplanation picks a name for the language, looks it up here and passes the rows to
 * DrawTexts; ExplanationWindow then looks up the same name again to measure the rows and widen
 * itself. Nothing here changes at run time, so the returned views stay valid for the whole
 * program.
 */
#include "ExplanationTexts.h"

#include <array>

namespace varnok {

namespace {

// A plain row leaves its colour at the default, and DrawText ignores it: the text takes whatever
// the last colour row set. The braces fill DrawnText by position (x, y, style, text, colour, x2,
// y2), so reordering its fields would shift values in these helpers.
constexpr DrawnText Plain(float x, float y, std::string_view text) {
    return {x, y, TextStyle::Plain, text};
}
// DrawText switches bold on for the whole row, so a bold word inside a sentence needs a row of its
// own, with the rest of the sentence in rows beside it.
constexpr DrawnText Bold(float x, float y, std::string_view text) {
    return {x, y, TextStyle::Bold, text};
}
// The letter is the Latin key of the Symbol face, so "l" shows λ. Ordinary words in the same row
// would come out in Greek too, so they go in a Plain row after it.
constexpr DrawnText Greek(float x, float y, std::string_view letter) {
    return {x, y, TextStyle::Symbol, letter};
}
// Position and text are unused, and IsPrinted keeps the row out of the width measurement. The
// colour reaches the rows after it and none before, so the row's place in its table matters.
constexpr DrawnText TextColour(Colour colour) {
    return {0, 0, TextStyle::Colour, {}, colour};
}
// The text field carries a box name here, not words to print. GiveFigure compares it with the
// window's box names, case included, and skips a name it does not find, so "pic_eff_bolts" and
// "Pic_tverr_brudd" must stay spelt as in the window's tables. The box decides where the figure
// stands, not this row.
constexpr DrawnText Figure(std::string_view box) {
    return {0, 0, TextStyle::Figure, box};
}
// The colour goes straight to the line, so an earlier colour row does not tint it. Equal y values
// give a horizontal rule: (2, 47) to (96, 47) covers 94 of the surface's 100 units.
constexpr DrawnText Rule(float x1, float y1, float x2, float y2, Colour colour) {
    return {x1, y1, TextStyle::Rule, {}, colour, x2, y2};
}

// The texts are the program's own, blanks and spelling included; several lines end with a
// blank and some hold a double blank.

// Load-duration classes: class labels at x = 2, descriptions at x = 30, a blue note at the end.
// The blue is not undone, as the note is the last thing drawn.
constexpr DrawnText kDrawLoadDurationTextNor[] = {
    Bold(2, 95, "Definisjon av lastvarighetsklasser :"),
    Plain(2, 83, "Permanent :"),
    Plain(30, 83, "Egenlast, (mer enn 10 år)"),
    Plain(2, 74, "Langtidslast :"),
    Plain(30, 74, "Lager last, (6 måneder -10 år)"),
    Plain(2, 62, "Halvårslast :"),
    Plain(30, 62, "Gulv last, snø, (1 uke - 6 måneder)"),
    Plain(30, 56, "Personlast i offentlige lokaler"),
    Plain(2, 47, "Kortidslast :"),
    Plain(30, 47, "Vindlast,snø  (mindre enn en uke)"),
    Plain(2, 38, "Øyeblikkslast :"),
    Plain(30, 38, "Vind og Ulykkeslast"),
    TextColour(kBlue),
    Plain(2, 29, "NB :"),
    Plain(30, 23, "Dersom en lastkombinasjon består av laster fra ulike "),
    Plain(30, 17, "lastvarihetsklasser, må brukeren velge lasten med "),
    Plain(30, 11, "kortest varighet for beregning av kmod"),
};
// A label and its description are two rows with the same y, so both must move together. The
// medium-term class takes one line here against two in Norwegian, so "Short-term :" stands at 50
// instead of 47. The blue covers the four rows after it, and the next activation starts black
// again through ClearTextSurface.
constexpr DrawnText kDrawLoadDurationTextEng[] = {
    Bold(2, 95, "Definition of Load-duration classes :"),
    Plain(2, 83, "Permanent :"),
    Plain(30, 83, "Self-weight, (more than 10 years)"),
    Plain(2, 74, "Long-term :"),
    Plain(30, 74, "Storage, (6 months - 10 years)"),
    Plain(2, 62, "Medium-term :"),
    Plain(30, 62, "Imposed floor load, snow, (1 week - 6 months)"),
    Plain(2, 50, "Short-term :"),
    Plain(30, 50, "Wind,snow  (less than a week)"),
    Plain(2, 38, "Instantaneous :"),
    Plain(30, 38, "Wind and accidental loads"),
    TextColour(kBlue),
    Plain(2, 29, "NB :"),
    Plain(30, 23, "If a loacombination consist of loads from different"),
    Plain(30, 17, "load-duration classes, the user must choose the load"),
    Plain(30, 11, "with the shortest duration for calculating kmod"),
};

// Service classes: class labels at x = 2, descriptions at x = 18. Only the English text has a
// note, and it sets black again after it.
constexpr DrawnText kDrawServiceClassTextNor[] = {
    Bold(2, 95, "Definisjon av klimaklasser :"),
    Plain(2, 83, "Klasse 1 :"),
    Plain(18, 83, "Bolteforbindelser innendørs i rom som er vanligvis oppvarmet."),
    Plain(18, 74, "Bolteforbindelser i yttervegger som vanligvis er oppvarmet"),
    Plain(18, 68, "og som er beskyttet av dampsperre på varm side"),
    Plain(18, 62, "og av vindsperre og luftet kledning på motsatt side."),
    Plain(2, 53, "Klasse 2 :"),
    Plain(18, 53, "Bolteforbindelser i bygninger som ikke oppvarmet men ventilert."),
    Plain(18, 47, "og bolteforbindelser i friluftsom er beskyttet mot regn."),
    Plain(2, 38, "Klasse 3 :"),
    Plain(18, 38, "Bolteforbindelser som ikke er beskyttet mot regn"),
};
// Indented lines need a wider surface than their length suggests. A row at x = 18 has 82 per cent
// of the width, so a text 410 pixels wide makes WidenToFit ask for 410 / 0.82 + 2 = 502 pixels.
// The height does not grow, so the 6 units between the lines of a description must be enough for
// the text.
constexpr DrawnText kDrawServiceClassTextEng[] = {
    Bold(2, 95, "Definition of service classes :"),
    Plain(2, 83, "Class 1 :"),
    Plain(18, 83, "Moisture content in the material corresponding to a temperature"),
    Plain(18, 77, "of 20 degree C  and the relative humidity only exceeding 65% for"),
    Plain(18, 71, "a few weeks per year"),
    Plain(2, 59, "Class 2 :"),
    Plain(18, 59, "Moisture content in the material corresponding to a temperature"),
    Plain(18, 53, "of 20 degree C  and the relative humidity only exceeding 85% for."),
    Plain(18, 47, "a few weeks per year"),
    Plain(2, 38, "Class 3 :"),
    Plain(18, 38, "Climatic conditions leading to higher moisture contents than "),
    Plain(18, 32, "service class 2 "),
    TextColour(kBlue),
    Plain(18, 23, "More information about service classes may be given"),
    Plain(18, 17, "in the National annex. "),
    TextColour(kBlack),
};

// Material factors, in Norwegian whatever the language: λ1, λ2 and λm = λ1 x λ2, each letter
// followed by its subscript 2 units lower and 2 to the right, and a rule between the λ1 and the
// λ2 block.
constexpr DrawnText kDrawMaterialFactorText[] = {
    Bold(2, 95, "Definisjon av materialfaktorer :"),
    Greek(2, 83, "l"),
    Plain(4, 81, "1"),
    Plain(12, 83, "= 1.1 For materialer og produkter, inkl. fabrikkfremstilte komponenter som er underlagt"),
    Plain(18, 77, "sertifisering eller godkjenningsorden og kontinuerlig intern og ekstern kontroll."),
    Plain(12, 65, "= 1.2 For materialer og produkter og komponenter med dokumenterte fastheter,"),
    Plain(18, 59, "kapasiteter og stivhetstall."),
    Rule(2, 47, 96, 47, kBlack),
    Greek(2, 41, "l"),
    Plain(4, 39, "2"),
    Plain(12, 41, "= 1.0 For utvidet kontroll eller for komponenter med entydig monteringsanvisning."),
    Plain(12, 29, "= 1.1 For andre konstruksjoner underlagt normal kontroll."),
    Greek(2, 11, "l"),
    Plain(4, 9, "m"),
    Plain(12, 11, "= "),
    Greek(14, 11, "l"),
    Plain(16, 9, "1"),
    Plain(18, 11, "x "),
    Greek(20, 11, "l"),
    Plain(22, 9, "2"),
};

// Effective number of bolts and connectors. The bolt formula is a figure (the text leaves a band
// for it); the connector formula is text, its subscript "ef" set in the gap that the three
// blanks after the first "n" leave.
constexpr DrawnText kDrawEffectiveBoltsTextNor[] = {
    Bold(2, 96, "Effektive antall bolter:"),
    Plain(2, 90,
          "Effektive antall bolter er avhengig av antall bolter på rekke og avstanden mellom boltene."),
    Plain(2, 86, "For belastning og for bolter parallelt med fiberetningen beregnes antall"),
    Plain(2, 82, "effektive bolter etter følgende formula:"),
    Figure("pic_eff_bolts"),
    Plain(2, 64, "n=  Antall bolter på rekke parallelt med fiberretningen"),
    Plain(2, 60, "a1= Avstand mellom bolter i mm "),
    Plain(2, 56, "d=  Diameter på bolter i mm"),
    Plain(2, 48, "Ved å øke avstanden mellom boltene kan brukeren øke kapasiteten av bolterekken"),
    Bold(2, 40, "Effektive antall forbindere:"),
    Plain(2, 34,
          "Effektive antall forbindere er avhengig av antall bolter på rekke og avstanden mellom boltene."),
    Plain(2, 30, "For belastning og for forbindere parallelt med fiberetningen beregnes antall"),
    Plain(2, 26, "effektive forbindere etter følgende formula:"),
    Plain(2, 18, "n   = 2 + (1- n / 20) (n-2)"),
    Plain(3.2f, 16.8f, "ef"),
    Plain(2, 10, "n=  Antall forbindere på rekke parallelt med fiberretningen"),
    Plain(2, 6, "Økes avstanden mellom boltene vil kapasiteten av forbindere også økes"),
};
// The first sentence of each part takes two rows here, so the bolt text starts at 92 instead of
// 90, and the band for the figure lies between the rows at 80 and 60, against 82 and 64 in
// Norwegian. One box position serves both languages, so both bands must keep clear of it. The "ef"
// stands 0.8 below its formula and 1.2 to the right of the formula's start.
constexpr DrawnText kDrawEffectiveBoltsTextEng[] = {
    Bold(2, 96, "Effective number of bolts:"),
    Plain(2, 92, "Effective number of bolts is depending upon number of bolts in a row and the distance "),
    Plain(2, 88, "between the bolts."),
    Plain(2, 84, "For loads and for bolts parallel to the grain direction the number of"),
    Plain(2, 80, "effective bolts are calculated as follows:"),
    Figure("pic_eff_bolts"),
    Plain(2, 60, "n=  Number of bolts in a row"),
    Plain(2, 56, "a1= Spacing between bolts in the grain direction "),
    Plain(2, 52, "d=  Diameter of the bolts"),
    Plain(2, 48, "By increasing the distance between the bolts the user can increase the capacity"),
    Bold(2, 40, "Effective number of connectors:"),
    Plain(2, 36,
          "Effective number of connectors is depending upon number of bolts in a row and the distance "),
    Plain(2, 32, "between the bolts."),
    Plain(2, 28, "For loads and for bolts parallel to the grain direction the number of"),
    Plain(2, 24, "effective bolts are calculated as follows:"),
    Plain(2, 18, "n   = 2 + (1- n / 20) (n-2)"),
    Plain(3.2f, 17.2f, "ef"),
    Plain(2, 12, "n=  Number of bolts in a row"),
    Plain(2, 8,
          "By increasing the distance between the bolts, the capacity of the connectors will also increase"),
};

// Splitting: the formula and the geometry figure go into their boxes after line 5; the text
// leaves bands for them. "he" is printed bold on its own inside the sentences at y = 13.8 and
// y = 4.8.
constexpr DrawnText kDrawSplittingTextNor[] = {
    Bold(2, 99, "Tverrsnittsbrudd:"),
    Plain(2, 94.5f, "Når trevirket er påvirket av strekkkrefter vinkelrett på fiberretningen"),
    Plain(2, 91.5f, "kan det oppstå splitting av trevirke"),
    Plain(2, 88.5f, "Kapasiteten av en forbindelse er avhengig av at ikke tverrsstrekkbrudd opptrer."),
    Plain(2, 85.5f, "Karakterisk kapasitet for splitting beregnes etter følgende formula:"),
    Figure("Pic_tverr_brudd"),
    Figure("Pic_tverr_brudd_fig"),
    Plain(2, 64.5f, "w =  Korreksjonsfaktor, 1 for bolter"),
    Plain(2, 61.5f, "he= Avstand mellom senter av bolt som har  "),
    Plain(7, 58.5f, "størst avstand til den belastete kant "),
    Plain(2, 55.5f, "h=  Høyde av stav som påvirkes av strekk på tverrs"),
    Plain(2, 52.5f, "b =  Bredde (tykkelse) av stav som påvirkes av strekk på tverrs"),
    Plain(2, 19.8f, "Når kraften ikke er vinkelerett på fiberretningen vil programmet "),
    Plain(2, 16.8f, "benytte den vinkelrette komponenten for kontroll."),
    Plain(2, 13.8f, "Programmet beregner"),
    Bold(29, 13.8f, "he"),
    Plain(34, 13.8f, "som følger:"),
    Bold(2, 10.8f, "he = h - a"),
    Plain(2, 7.8f, "Dersom brukeren ønsker en annen plassering av bolter,"),
    Plain(2, 4.8f, "kan"),
    Bold(8, 4.8f, "he"),
    Plain(13, 4.8f, "legges inn manuelt."),
};
// The window places both boxes by fractions of the surface. A top of 0.19 is y = 81, between the
// rows at 85.5 and 64.5; a top of 0.52 with a height of 0.2 runs from y = 48 to 28, between the
// rows at 52.5 and 19.8. A row moved into either band would be covered. The x values around the
// bold "he" (31 and 35 at y = 13.8) suit the width of the words before it, so new wording needs
// new values, separately for each language.
constexpr DrawnText kDrawSplittingTextEng[] = {
    Bold(2, 99, "Splitting capacity:"),
    Plain(2, 94.5f, "When a member is influenced by tension forces perpendicular to the grain"),
    Plain(2, 91.5f, "possibility of splitting may occur"),
    Plain(2, 88.5f, "The capacity of the connection is depending upon that splitting does not occur."),
    Plain(2, 85.5f, "The characteristic capacity against splitting is calculated by the following formula:"),
    Figure("Pic_tverr_brudd"),
    Figure("Pic_tverr_brudd_fig"),
    Plain(2, 64.5f, "w =  Modification factor, 1 for bolts"),
    Plain(2, 61.5f, "he= Distance between the loaded edge"),
    Plain(2, 58.5f, "and the most distanced bolt"),
    Plain(2, 55.5f, "h=  Member height"),
    Plain(2, 52.5f, "b =  Member thickness"),
    Plain(2, 19.8f, "When the force is not perpendicular to the grain,the program "),
    Plain(2, 16.8f, "will use the perpendicular component of the force."),
    Plain(2, 13.8f, "The program calculates "),
    Bold(31, 13.8f, "he"),
    Plain(35, 13.8f, "as follows:"),
    Bold(2, 10.8f, "he = h- a"),
    Plain(2, 7.8f, "If the user wants a diffenrent location of the bolts,"),
    Bold(2, 4.8f, "he"),
    Plain(7, 4.8f, "can be defined by manual input."),
};

// The names must equal the text names in the window rows exactly; a mismatch still compiles and
// leaves the window without text. Order does not matter, as the lookup goes by name. Each span
// takes its length from its array, so adding a row to a text needs no change here, while adding a
// text means raising the 9.
constexpr std::array<ExplanationText, 9> kTexts = {{
    {"DrawLoadDurationTextNor", kDrawLoadDurationTextNor},
    {"DrawLoadDurationTextEng", kDrawLoadDurationTextEng},
    {"DrawServiceClassTextNor", kDrawServiceClassTextNor},
    {"DrawServiceClassTextEng", kDrawServiceClassTextEng},
    {"DrawMaterialFactorText", kDrawMaterialFactorText},
    {"DrawEffectiveBoltsTextNor", kDrawEffectiveBoltsTextNor},
    {"DrawEffectiveBoltsTextEng", kDrawEffectiveBoltsTextEng},
    {"DrawSplittingTextNor", kDrawSplittingTextNor},
    {"DrawSplittingTextEng", kDrawSplittingTextEng},
}};

} // namespace

std::span<const ExplanationText> ExplanationTexts() {
    return kTexts;
}

// The comparison is exact, case included, and the first match wins. The result is a small copy
// whose rows still point into the constant tables, so callers can take .rows from the temporary
// and keep using it.
ExplanationText FindExplanationText(std::string_view procedure) {
    for (const ExplanationText& text : kTexts)
        if (text.procedure == procedure) return text;
    // This also serves an empty name, which a window has under a language code without a text:
    // WidenToFit then gets no rows and leaves the size alone. The returned name still points at
    // the caller's characters, so it lasts only as long as they do.
    return {procedure, {}};
}

} // namespace varnok
