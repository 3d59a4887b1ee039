#pragma once
// Scripted stand-ins for the desktop services, for tests of the windows: each records what the
// program asked of it and answers as the test told it to.

#include "Clock.h"
#include "Dialogs.h"
#include "Platform.h"
#include "RecordingSurface.h"
#include "ScreenMetrics.h"
#include "SettingsStore.h"
#include "ShellOpen.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace varnok {

struct ShownMessage {
    std::string text;
    std::optional<std::string> title;
    bool exclamation = false;
};

class FakeMessageBoxes : public MessageBoxes {
public:
    void ShowMessage(const std::string& text, const std::optional<std::string>& title,
                     bool exclamation) override {
        shown.push_back({text, title, exclamation});
    }
    std::vector<ShownMessage> shown;
};

class FakeFileDialogs : public FileDialogs {
public:
    // Answers given in turn; when none is left the dialog is cancelled.
    std::deque<FileChoice> openAnswers;
    std::deque<FileChoice> saveAnswers;
    // The options of every dialog shown.
    std::vector<FileDialogOptions> openRequests;
    std::vector<FileDialogOptions> saveRequests;

    FileChoice OpenFile(const FileDialogOptions& options) override {
        return Next(openRequests, openAnswers, options);
    }
    FileChoice SaveFile(const FileDialogOptions& options) override {
        return Next(saveRequests, saveAnswers, options);
    }

private:
    static FileChoice Next(std::vector<FileDialogOptions>& requests, std::deque<FileChoice>& answers,
                           const FileDialogOptions& options);
};

class FakePrintDialog : public PrintDialog {
public:
    bool cancel = false; // the user cancels the dialog
    int shownCount = 0;
    // Each accepted dialog hands out a fresh recording of the pages; the last one stays here for
    // the test to read.
    PageSurface* ChoosePrinter() override;
    RecordingSurface* printed() const { return printed_.get(); }
    // Device size in points of the recorded page (A4 less 10 mm margins by default).
    double pageWidthPt = 538.6;
    double pageHeightPt = 785.2;
    // The operation at which each recording's printer fails, if any.
    std::optional<PageOperation> failAt;
    // When set, an accepted dialog hands out the surface this makes (a PDF printer, say) instead
    // of a recording; it stays until the next dialog.
    std::function<std::unique_ptr<PageSurface>()> makeSurface;

private:
    std::unique_ptr<RecordingSurface> printed_;
    std::unique_ptr<PageSurface> made_;
};

class FakeSettingsStore : public SettingsStore {
public:
    std::string GetSetting(const std::string& application, const std::string& section, const std::string& key,
                           const std::string& defaultValue = {}) override;
    void SaveSetting(const std::string& application, const std::string& section, const std::string& key,
                     const std::string& value) override;
    std::vector<std::pair<std::string, std::string>> GetAllSettings(const std::string& application,
                                                                    const std::string& section) override;

    struct Entry {
        std::string application, section, key, value;
    };
    std::vector<Entry> entries; // in creation order; a test may fill it directly
};

class FakeShellOpen : public ShellOpen {
public:
    bool succeed = true; // what every request returns
    // Every request, as "document:PATH", "web:ADDRESS" or "mail:ADDRESS".
    std::vector<std::string> requests;

    bool OpenDocument(const std::string& path) override { return Take("document:" + path); }
    bool OpenWebAddress(const std::string& address) override { return Take("web:" + address); }
    bool OpenMailAddress(const std::string& address) override { return Take("mail:" + address); }

private:
    bool Take(std::string request) {
        requests.push_back(std::move(request));
        return succeed;
    }
};

class FakeClock : public Clock {
public:
    std::string date = "24.12.2024";
    std::string time = "13:45:07";
    mutable int reads = 0; // date and time readings together
    std::string ShortDate() const override {
        ++reads;
        return date;
    }
    std::string TimeOfDay() const override {
        ++reads;
        return time;
    }
};

class FakeScreenMetrics : public ScreenMetrics {
public:
    int dpiX = 96;
    int dpiY = 96;
    int LogicalDpiX() const override { return dpiX; }
    int LogicalDpiY() const override { return dpiY; }
};

namespace detail {
struct FakeServices {
    FakeMessageBoxes fakeMessageBoxes;
    FakeFileDialogs fakeFileDialogs;
    FakePrintDialog fakePrintDialog;
    FakeSettingsStore fakeSettings;
    FakeShellOpen fakeShell;
    FakeScreenMetrics fakeScreen;
    FakeClock fakeClock;
};
} // namespace detail

// The fakes are public members (fakeMessageBoxes, fakeFileDialogs, ...) for the test to script
// and read; the Platform references point at them.
class FakePlatform : public detail::FakeServices, public Platform {
public:
    FakePlatform()
        : FakeServices(), Platform{fakeMessageBoxes, fakeFileDialogs, fakePrintDialog, fakeSettings,
                                   fakeShell,        fakeScreen,      fakeClock} {}
    FakePlatform(const FakePlatform&) = delete;
    FakePlatform& operator=(const FakePlatform&) = delete;
};

} // namespace varnok
