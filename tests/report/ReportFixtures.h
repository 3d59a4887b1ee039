#pragma once
// Connections for the report tests, as the main window leaves them after a complete run, and
// the command-line PDF tools that read a rendered report back.

#include "FakePlatform.h"
#include "GlobalParameter.h"

#include <QString>

#include <memory>
#include <string>

namespace varnok::test {

// The start values in English with bolts only (M20x8.8, C24, 10 kN compression).
std::unique_ptr<GlobalParameter> EnglishStart();
// The start values in Norwegian with double-sided toothed-plate connectors D62.
std::unique_ptr<GlobalParameter> NorwegianWithConnectors();

// Renders the report of g to a PDF file on A4 paper, as the print command does (the report,
// then a second end of the document); true when the file was written.
bool RenderReportPdf(const GlobalParameter& g, const QString& path);

// The output of a command (stdout), or empty when it could not run.
std::string RunTool(const QString& program, const QStringList& arguments);
int PdfPages(const QString& path);                  // from pdfinfo; -1 when unreadable
std::string PdfText(const QString& path, int page); // pdftotext -layout of one page

// True when text contains pattern with every run of blanks in the pattern matching any run of
// blanks, none included (pdftotext spaces words by their printed distance, which it rounds).
bool ContainsLoosely(const std::string& text, const std::string& pattern);

} // namespace varnok::test
