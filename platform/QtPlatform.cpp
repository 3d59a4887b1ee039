/*
 * Carries out the program's requests to the desktop through Qt: modal dialogs, settings files,
 * opening documents and addresses, and screen resolution. Texts cross this boundary as UTF-8 on
 * the program's side and QString on Qt's. Dialogs and settings objects live for one call, but the
 * printer and the surface last handed out stay with QtPrintDialog. QtPlatform builds the services
 * and binds the Platform references to them.
 */
#include "QtPlatform.h"

#include "Text.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QSettings>
#include <QUrl>

#include <cmath>

namespace varnok {

void QtMessageBoxes::ShowMessage(const std::string& text, const std::optional<std::string>& title,
                                 bool exclamation) {
    QMessageBox box(exclamation ? QMessageBox::Warning : QMessageBox::NoIcon,
                    FromUtf8(title.value_or(defaultTitle_)), FromUtf8(text), QMessageBox::Ok);
    box.exec();
}

namespace {

// Runs one modal dialog for both opening and saving. Cancelling, or an empty selection, gives
// nullopt; otherwise the first selected file is returned with native separators.
FileChoice RunFileDialog(QFileDialog::AcceptMode mode, const FileDialogOptions& options) {
    QFileDialog dialog;
    dialog.setAcceptMode(mode);
    // fileMustExist counts only when opening; a save dialog has to accept a name that does not
    // exist yet.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen && options.fileMustExist ? QFileDialog::ExistingFile
                                                                                : QFileDialog::AnyFile);
    // The Qt option is the negative of ours: overwritePrompt true leaves DontConfirmOverwrite off.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !options.overwritePrompt);
    if (!options.filter.empty()) dialog.setNameFilter(FromUtf8(options.filter));
    if (!options.defaultExtension.empty()) dialog.setDefaultSuffix(FromUtf8(options.defaultExtension));
    if (!options.initialName.empty()) dialog.selectFile(FromUtf8(options.initialName));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty()) return std::nullopt;
    return WithDefaultExtension(ToUtf8(QDir::toNativeSeparators(files.front())), options.defaultExtension);
}

} // namespace

FileChoice QtFileDialogs::OpenFile(const FileDialogOptions& options) {
    return RunFileDialog(QFileDialog::AcceptOpen, options);
}

FileChoice QtFileDialogs::SaveFile(const FileDialogOptions& options) {
    return RunFileDialog(QFileDialog::AcceptSave, options);
}

// Defined here, where QPrinter is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
QtPrintDialog::QtPrintDialog() = default;
QtPrintDialog::~QtPrintDialog() = default;

// Returns null when the user cancels. The surface stays owned by this object and is valid only
// until the next ChoosePrinter call, which destroys it even if that dialog is then cancelled.
PageSurface* QtPrintDialog::ChoosePrinter() {
    surface_.reset(); // drops a document a previous caller left open; it is not printed
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // The job's name, and the name the dialog proposes for a PDF file ("Varnok.pdf").
        printer_->setDocName("Varnok");
    }
    QPrintDialog dialog(printer_.get());
    // Printing to a PDF file stays on offer: on a machine with no printer installed it is the
    // only way to get the report out.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    if (dialog.exec() != QDialog::Accepted) return nullptr;
    // The surface only refers to printer_, which is declared before surface_ and so outlives it.
    surface_ = std::make_unique<PrinterSurface>(*printer_);
    return surface_.get();
}

namespace {

// Without a folder, the application name is passed as QSettings' organisation name in the user
// scope. With folder "/tmp/t" and application "App" the file is "/tmp/t/App.ini".
std::unique_ptr<QSettings> OpenSettings(const QString& folder, const std::string& application) {
    if (folder.isEmpty())
        return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, FromUtf8(application));
    return std::make_unique<QSettings>(QDir(folder).filePath(FromUtf8(application) + ".ini"),
                                       QSettings::IniFormat);
}

// QSettings reads the slash as a group separator, so section "Window" and key "Left" become
// "Window/Left", the same group that GetAllSettings opens with beginGroup.
QString KeyPath(const std::string& section, const std::string& key) {
    return FromUtf8(section) + "/" + FromUtf8(key);
}

} // namespace

std::string QtSettingsStore::GetSetting(const std::string& application, const std::string& section,
                                        const std::string& key, const std::string& defaultValue) {
    const auto settings = OpenSettings(folder_, application);
    const QVariant value = settings->value(KeyPath(section, key));
    // An invalid QVariant means the key is absent; only then does defaultValue apply.
    return value.isValid() ? ToUtf8(value.toString()) : defaultValue;
}

void QtSettingsStore::SaveSetting(const std::string& application, const std::string& section,
                                  const std::string& key, const std::string& value) {
    const auto settings = OpenSettings(folder_, application);
    settings->setValue(KeyPath(section, key), FromUtf8(value));
    settings->sync();
}

std::vector<std::pair<std::string, std::string>>
QtSettingsStore::GetAllSettings(const std::string& application, const std::string& section) {
    const auto settings = OpenSettings(folder_, application);
    settings->beginGroup(FromUtf8(section));
    std::vector<std::pair<std::string, std::string>> pairs;
    // childKeys lists the keys directly in the section, without those of nested groups.
    for (const QString& key : settings->childKeys())
        pairs.emplace_back(ToUtf8(key), ToUtf8(settings->value(key).toString()));
    settings->endGroup();
    return pairs;
}

bool QtShellOpen::OpenDocument(const std::string& path) {
    const QFileInfo file(FromUtf8(path));
    if (!file.exists()) return false;
    // The absolute path is needed because a relative one would not give a complete file URL.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
}

bool QtShellOpen::OpenWebAddress(const std::string& address) {
    // fromUserInput also accepts an address typed without a scheme and supplies one.
    const QUrl url = QUrl::fromUserInput(FromUtf8(address));
    return url.isValid() && QDesktopServices::openUrl(url);
}

bool QtShellOpen::OpenMailAddress(const std::string& address) {
    // Trimmed before the test, so that leading blanks do not hide a "mailto:" already there and
    // cause a second one to be added.
    QString target = FromUtf8(address).trimmed();
    if (!target.startsWith("mailto:", Qt::CaseInsensitive)) target.prepend("mailto:");
    const QUrl url(target);
    return url.isValid() && QDesktopServices::openUrl(url);
}

namespace {
// A platform without a screen reports the reference resolution of the layouts.
constexpr int kReferenceDpi = 96;
int ScreenDpi(bool across) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return kReferenceDpi;
    const double dpi = across ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY();
    // Rounded to the nearest whole number: 95.6 gives 96, where a plain cast would give 95.
    return dpi > 0 ? static_cast<int>(std::lround(dpi)) : kReferenceDpi;
}
} // namespace

int QtScreenMetrics::LogicalDpiX() const {
    return ScreenDpi(true);
}
int QtScreenMetrics::LogicalDpiY() const {
    return ScreenDpi(false);
}

// QtServices is the first base, so the services exist before the references are bound and outlive
// them. The initialisers follow the member order of Platform.
QtPlatform::QtPlatform()
    : QtServices(), Platform{qtMessageBoxes, qtFileDialogs, qtPrintDialog, qtSettings,
                             qtShell,        qtScreen,      qtClock} {}

} // namespace varnok
