#pragma once
// The desktop services on Qt 6: QMessageBox, QFileDialog, QPrintDialog with a QPrinter,
// QSettings, QDesktopServices and the primary screen.

#include "Dialogs.h"
#include "Platform.h"
#include "PrinterSurface.h"
#include "ScreenMetrics.h"
#include "SettingsStore.h"
#include "ShellOpen.h"

#include <QString>

#include <memory>
#include <string>

class QPrinter;

namespace varnok {

class QtMessageBoxes : public MessageBoxes {
public:
    explicit QtMessageBoxes(std::string defaultTitle = "Varnok") : defaultTitle_(std::move(defaultTitle)) {}
    void ShowMessage(const std::string& text, const std::optional<std::string>& title,
                     bool exclamation) override;

private:
    std::string defaultTitle_;
};

class QtFileDialogs : public FileDialogs {
public:
    FileChoice OpenFile(const FileDialogOptions& options) override;
    FileChoice SaveFile(const FileDialogOptions& options) override;
};

class QtPrintDialog : public PrintDialog {
public:
    QtPrintDialog();
    ~QtPrintDialog() override;
    PageSurface* ChoosePrinter() override;

private:
    std::unique_ptr<QPrinter> printer_; // kept, so the next print starts on the same printer
    std::unique_ptr<PrinterSurface> surface_;
};

class QtSettingsStore : public SettingsStore {
public:
    // The user's own store. With a folder, one INI file per application in that folder instead
    // (tests use a temporary folder).
    explicit QtSettingsStore(QString folder = {}) : folder_(std::move(folder)) {}
    std::string GetSetting(const std::string& application, const std::string& section, const std::string& key,
                           const std::string& defaultValue = {}) override;
    void SaveSetting(const std::string& application, const std::string& section, const std::string& key,
                     const std::string& value) override;
    std::vector<std::pair<std::string, std::string>> GetAllSettings(const std::string& application,
                                                                    const std::string& section) override;

private:
    QString folder_;
};

class QtShellOpen : public ShellOpen {
public:
    bool OpenDocument(const std::string& path) override;
    bool OpenWebAddress(const std::string& address) override;
    bool OpenMailAddress(const std::string& address) override;
};

class QtScreenMetrics : public ScreenMetrics {
public:
    int LogicalDpiX() const override;
    int LogicalDpiY() const override;
};

namespace detail {
struct QtServices {
    QtMessageBoxes qtMessageBoxes;
    QtFileDialogs qtFileDialogs;
    QtPrintDialog qtPrintDialog;
    QtSettingsStore qtSettings;
    QtShellOpen qtShell;
    QtScreenMetrics qtScreen;
    SystemClock qtClock;
};
} // namespace detail

// The real services; needs a QApplication.
class QtPlatform : private detail::QtServices, public Platform {
public:
    QtPlatform();
    QtPlatform(const QtPlatform&) = delete;
    QtPlatform& operator=(const QtPlatform&) = delete;
};

} // namespace varnok
