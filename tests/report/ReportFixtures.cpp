/*
 * Builds calculated connections, recording pages and PDF files for the report tests, and reads
 * printed output back. Connections pass through one helper that loads the start state, sets the
 * captions and runs the calculation, so a test receives results ready to print. Text lookups work
 * on what a recording surface has stored, while PDF checks render to a file and then run external
 * tools on it. Tool failures come back as empty text or -1 rather than as exceptions.
 */
#include "ReportFixtures.h"

#include "StartedState.h"

#include "Calculate.h"
#include "Files.h"
#include "PrintMain.h"
#include "PrinterSurface.h"
#include "StartValues.h"

#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>

namespace varnok::test {

namespace {

// The expectations here are non-fatal: a failed file read or incomplete calculation marks the test
// as failed, yet the state is still returned.
std::unique_ptr<GlobalParameter> Started(const char* language, bool connectors) {
    bool filesRead = false;
    auto g = StartedState({.language = language}, &filesRead);
    EXPECT_TRUE(filesRead);
    const bool english = g->LanguageCode == "Eng";
    // What the caption procedures of the language set.
    g->AboutDescription = english ? "Calculation of bolts according to Eurocode 5"
                                  : "Beregning av bolteforbindelser ifølge Eurocode 5";
    g->AboutVersion = english ? "Version  1.2.0" : "Versjon  1.2.0";
    g->AboutCopyright = "Copyright (c) Varnok";
    if (connectors) {
        // The two flags are opposites and must be switched together, before the calculation reads
        // them.
        g->UseConnectors = kTrue;
        g->BoltsOnly = kFalse;
    }
    const RunResult run = CalculateConnection(*g);
    EXPECT_TRUE(run.complete());
    return g;
}

} // namespace

std::unique_ptr<RecordingSurface> ReportPage() {
    auto page = std::make_unique<RecordingSurface>();
    SetScale(*page, 0, 290, 200, 0);
    return page;
}

std::unique_ptr<RecordingSurface> ReportPageAfterHeading() {
    auto page = ReportPage();
    page->SetFontName("Times New Roman");
    page->SetFontSize(9);
    page->SetFontBold(false);
    page->SetFontItalic(false);
    return page;
}

std::optional<PrintedText> TextAt(const RecordingSurface& page, float x, float y) {
    // The first match in print order wins when several texts share a position.
    for (const PrintedText& t : page.Texts())
        if (std::abs(t.x - x) < 1e-3f && std::abs(t.y - y) < 1e-3f) return t;
    return std::nullopt;
}

std::string TextOrNothing(const RecordingSurface& page, float x, float y) {
    const auto t = TextAt(page, x, y);
    return t ? t->text : "<nothing>";
}

std::vector<std::string> TextsOnLine(const RecordingSurface& page, float y) {
    std::vector<std::string> texts;
    for (const PrintedText& t : page.TextsAtY(y))
        texts.push_back(t.text);
    return texts;
}

float RightEdge(const RecordingSurface& page, const PrintedText& text) {
    // Measuring needs the font set, which the const page does not allow, so a second surface takes
    // over its scale. Left plus width and top plus height give back the right and bottom edges: 0
    // + 200 and 290 - 290 for a report page.
    RecordingSurface measure(1000, 1000);
    SetScale(measure, page.ScaleLeft(), page.ScaleTop(), page.ScaleLeft() + page.ScaleWidth(),
             page.ScaleTop() + page.ScaleHeight());
    measure.SetFontName(text.fontName);
    measure.SetFontSize(text.fontSize);
    return text.x + measure.TextWidth(text.text);
}

std::unique_ptr<GlobalParameter> EnglishStart() {
    return Started("Eng", false);
}
std::unique_ptr<GlobalParameter> NorwegianWithConnectors() {
    return Started("Nor", true);
}

std::unique_ptr<QPrinter> A4PdfPrinter(const QString& path) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    printer->setPageSize(QPageSize(QPageSize::A4));
    return printer;
}

QString KeptOrTemporaryPdf(const QTemporaryDir& dir, const QString& name) {
    const QString keep = qEnvironmentVariable("VARNOK_REPORT_PDF_DIR");
    if (keep.isEmpty()) return dir.filePath(name);
    QDir().mkpath(keep);
    return QDir(keep).filePath(name);
}

bool RenderReportPdf(const GlobalParameter& g, const QString& path) {
    // Declared before the surface that draws on it, so the printer is destroyed after it.
    const auto printer = A4PdfPrinter(path);
    PrinterSurface surface(*printer);
    FakeClock clock;
    try {
        PrintReport(surface, g, clock);
        surface.EndDoc(); // as the print command does: finds nothing open
    } catch (const std::exception&) {
        return false;
    }
    return !surface.Failed();
}

std::string RunTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // A failed start, a run over 30 seconds, a crash and a nonzero exit code all give the same
    // empty result.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput().toStdString();
}

int PdfPages(const QString& path) {
    const QString info = QString::fromStdString(RunTool("pdfinfo", {path}));
    // Empty tool output has no match and so ends as -1; "Pages:   2" gives 2.
    const QRegularExpressionMatch m = QRegularExpression(R"(Pages:\s+(\d+))").match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

std::string PdfText(const QString& path, int page) {
    return RunTool("pdftotext",
                   {"-layout", "-f", QString::number(page), "-l", QString::number(page), path, "-"});
}

bool ContainsLoosely(const std::string& text, const std::string& pattern) {
    QString expression;
    for (const QString& word : QString::fromStdString(pattern).split(' ', Qt::SkipEmptyParts)) {
        // Joins the escaped words in order, so "4.0 kN" becomes 4\.0\s*kN and matches both "4.0kN"
        // and "4.0   kN". A blank pattern leaves the expression empty, which matches any text.
        if (!expression.isEmpty()) expression += R"(\s*)";
        expression += QRegularExpression::escape(word);
    }
    return QRegularExpression(expression).match(QString::fromStdString(text)).hasMatch();
}

} // namespace varnok::test
