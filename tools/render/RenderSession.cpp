/*
 * Fills a temporary folder, builds and loads the main window on it, then drives that window
 * through its own routines. OpenProject scripts the fake platform's answer beforehand and judges
 * the outcome from the shared state and the recorded messages. SetLanguage changes that state
 * before the window follows it.
 */
#include "RenderSession.h"

#include "NorwegianEnglish.h"
#include "ProjectFile.h"

#include <QFile>

namespace varnok::render {

namespace {

QByteArray SetupFileIn(const QByteArray& shipped, const std::string& language) {
    QList<QByteArray> lines = shipped.split('\n');
    // Splitting at "\n" leaves each "\r" in place, so the new line brings its own: "Nor" gives
    // "Language;Nor\r". Text without a line break stays unchanged.
    if (lines.size() > 1) lines[1] = "Language;" + QByteArray::fromStdString(language) + "\r";
    return lines.join('\n');
}

} // namespace

RenderSession::RenderSession(const std::optional<std::string>& language, int dpi) {
    platform_.fakeScreen.dpiX = dpi;
    platform_.fakeScreen.dpiY = dpi;
    const QString data = VARNOK_DATA_DIR;
    for (const char* name : {"VarnokMaterial.csv", "VarnokProfile.csv"})
        QFile::copy(data + "/" + name, folder_.filePath(name));
    QFile shipped(data + "/Varnoksetup.csv");
    QByteArray setup = shipped.open(QIODevice::ReadOnly) ? shipped.readAll() : QByteArray();
    if (language && EnglishOrNorwegianOnly(*language)) setup = SetupFileIn(setup, *language);
    QFile written(folder_.filePath("Varnoksetup.csv"));
    if (written.open(QIODevice::WriteOnly)) written.write(setup);
    // Flushes the buffered bytes before the window is built on this folder.
    written.close();

    window_ = std::make_unique<frmMain>(*state_, platform_, folder_.path().toStdString());
    window_->Load();
}

std::string RenderSession::OpenProject(const std::string& path) {
    platform_.fakeFileDialogs.openAnswers.push_back(path);
    // Drops earlier messages, so the front one below comes from this opening.
    platform_.fakeMessageBoxes.shown.clear();
    window_->ExecuteFileMenu(1);
    // Only an opening that succeeded names the connection after the file.
    if (state_->ProjectFileName == path) return {};
    if (!platform_.fakeMessageBoxes.shown.empty()) return platform_.fakeMessageBoxes.shown.front().text;
    return "the file could not be read";
}

void RenderSession::SetLanguage(const std::string& code) {
    if (state_->LanguageCode == code) return;
    state_->LanguageCode = code;
    window_->ApplyLanguage();
    window_->Recalculate();
}

} // namespace varnok::render
