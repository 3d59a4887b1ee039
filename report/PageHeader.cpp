#include "PageHeader.h"

#include "NorwegianEnglish.h"
#include "ReportText.h"

#include <array>
#include <string>

namespace varnok {

namespace {

// The box and its cells: the product cell at the left, split under the name; project and page
// in the top row, identification, date and time in the second; the file strip at the bottom.
constexpr std::array<RuledLine, 11> kBoxLines = {{
    {0, 0, 170, 0},             // top edge
    {62, -8, 170, -8},          // under the project and page cells
    {0, -15, 170, -15},         // above the file strip
    {0, -19, 170, -19},         // bottom edge
    {147, -11.5f, 170, -11.5f}, // between date and time
    {0, -5.5f, 62, -5.5f},      // under the product name
    {0, -19, 0, 0},             // left edge
    {62, -15, 62, 0},           // right side of the product cell
    {147, -15, 147, -8},        // left side of the date and time cells
    {158, 0, 158, -8},          // left side of the page cell
    {170, 0, 170, -19},         // right edge
}};

// The project text runs on a second line from its 38th character, the identification from its
// 45th; each second line holds at most 60 characters.
constexpr std::size_t kProjectFirstLine = 37;
constexpr std::size_t kIdentificationFirstLine = 44;
constexpr std::size_t kSecondLine = 60;

struct Labels {
    std::string_view product, project, page, identification, file, date, time;
};
constexpr Labels kEnglish{"Varnok", "Project:", "Page:", "Identification:", "File:", "Date:", "Time:"};
constexpr Labels kNorwegian{"Varnok", "Prosjekt:", "Side:", "Identifikation:", "File:", "Dato:", "Tid:"};
constexpr Labels kNoLabels{};

constexpr int kPageCount = 2;

// One text of the header: its place from (x0, y0), its size (0: the font of the text before),
// and whether it starts 2 units after the label printed just before it on the same line.
struct HeaderText {
    float dx, dy;
    float size;
    bool bold;
    bool afterLabel;
    std::string text;
};

} // namespace

void PrintPageHeader(DrawingSurface& printer, const GlobalParameter& g, const Clock& clock, float x0,
                     float y0, int page) {
    const std::optional<Language> language = EnglishOrNorwegianOnly(g.LanguageCode);
    const bool english = language == Language::English;
    const bool known = language.has_value();
    const Labels& labels = english ? kEnglish : known ? kNorwegian : kNoLabels;
    const auto about = [known](const std::string& text) { return known ? text : std::string(); };

    printer.SetDrawWidth(6);
    DrawRuledLines(printer, x0, y0, kBoxLines);

    const HeaderText texts[] = {
        {1, -0.2f, 11, true, false, std::string(labels.product)},
        {1, -5.8f, 8, false, false, about(g.AboutDescription)},
        {1, -8.7f, 8, false, false, about(g.AboutVersion)},
        {1, -11.8f, 8, false, false, about(g.AboutCopyright)},
        {63, -0.8f, 8, false, false, std::string(labels.project)},
        {75, -0.8f, 8, false, false, Characters(g.ProjectText, 1, kProjectFirstLine)},
        {75, -4, 0, false, false, Characters(g.ProjectText, kProjectFirstLine + 1, kSecondLine)},
        {159, -0.7f, 8, false, false, std::string(labels.page)},
        {159, -4, 8, false, false, " " + std::to_string(page)},
        {162, -4, 8, false, false, "/ " + std::to_string(kPageCount)},
        {63, -8.7f, 8, false, false, std::string(labels.identification)},
        {81, -8.7f, 8, false, false, Characters(g.IdentificationText, 1, kIdentificationFirstLine)},
        {81, -12, 0, false, false,
         Characters(g.IdentificationText, kIdentificationFirstLine + 1, kSecondLine)},
        {1, -15.7f, 8, false, false, std::string(labels.file)},
        {8, -15.7f, 8, false, false, g.ProjectFileName},
        {148, -8.7f, 7, false, false, std::string(labels.date)},
        {148, -8.7f, 7, false, true, clock.ShortDate()},
        {148, -12, 7, false, false, std::string(labels.time)},
        {148, -12, 7, false, true, clock.TimeOfDay()},
    };
    float labelWidth = 0; // of the text just printed, in its font
    for (const HeaderText& t : texts) {
        if (t.size > 0) {
            SetPlainFont(printer, kHeaderFont, t.size);
            printer.SetFontBold(t.bold);
        }
        const float x = x0 + t.dx + (t.afterLabel ? labelWidth + 2 : 0);
        PrintAt(printer, x, y0 + t.dy, t.text);
        labelWidth = printer.TextWidth(t.text);
    }
}

} // namespace varnok
