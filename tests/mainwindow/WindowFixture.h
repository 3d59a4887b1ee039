#pragma once
// A main window started on a temporary program folder that holds copies of the shipped files.

#include "FakePlatform.h"
#include "GlobalParameter.h"
#include "QtPlatform.h"
#include "frmMain.h"

#include <QLocale>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QLineEdit;

namespace varnok::test {

// The locale whose decimal mark a window started now shows and reads first, as the desktop's
// locale gives it to the program; the test program's own locale (the point) once the value goes.
class InLocale {
public:
    explicit InLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~InLocale() { QLocale::setDefault(QLocale::system()); }
    InLocale(const InLocale&) = delete;
    InLocale& operator=(const InLocale&) = delete;
};

// The two kinds of desktop the program meets: the point of English and C, and the comma of its
// Norwegian users (and of German ones). A test of what a window shows or writes runs in both.
enum class Mark { Point, Comma };
struct UserLocale {
    Mark mark;
    const char* name;
    QLocale locale;
};
inline std::vector<UserLocale> UserLocales() {
    return {{Mark::Point, "point locale (C)", QLocale::c()},
            {Mark::Comma, "comma locale (nb_NO)", QLocale(QLocale::NorwegianBokmal, QLocale::Norway)}};
}
inline UserLocale LocaleWith(Mark mark) {
    return UserLocales()[mark == Mark::Point ? 0 : 1];
}

class MainWindowTest : public ::testing::Test {
protected:
    // Copies the shipped tables and, unless language is empty, a setup file in that language.
    void StartIn(const std::string& language, int dpi = 96);
    // StartIn, then the window made the active one, as the desktop makes a window it shows.
    void StartActive(const std::string& language);
    // StartActive with the desktop's own message boxes, which run an event loop of their own
    // while the event that caused them waits, as a user meets them; the other services are fakes.
    void StartActiveWithRealMessages(const std::string& language);
    // Makes `window` the active one, as a desktop does when it shows a window and when a window of
    // the program in front of it closes (the offscreen platform then leaves no window active).
    // Returns once it is active: the window's own handling of its activation has then run.
    static void Activate(QWidget& window);
    // A new state and no window, for the next StartIn of a test that starts several.
    void Restart();
    void WriteFile(const std::string& name, const std::string& bytes);
    std::filesystem::path Folder() const { return folder_.path().toStdString(); }
    // The texts of the messages shown since the last call.
    std::vector<std::string> Messages();
    // Types into a box as a user does: the focus into it, its text replaced by `text`. The box
    // keeps the focus.
    void TypeInto(const char* box, const QString& text);
    // The same for a box of any window, the setup window's among them.
    static void TypeInto(QLineEdit* box, const QString& text);
    // Runs `open`, which shows modal windows; a timer closes whichever is up, so that a failing
    // step never leaves the test waiting on it. Returns how many it closed.
    static int CloseModalsWhile(const std::function<void()>& open);

    // The green of a box being edited.
    static bool IsGreen(const QLineEdit* box);

    QTemporaryDir folder_;
    std::unique_ptr<GlobalParameter> g_ = std::make_unique<GlobalParameter>();
    FakePlatform platform_;
    QtMessageBoxes realMessages_;
    Platform realMessagesPlatform_{
        realMessages_,       platform_.fakeFileDialogs, platform_.fakePrintDialog, platform_.fakeSettings,
        platform_.fakeShell, platform_.fakeScreen,      platform_.fakeClock};
    Platform* windowPlatform_ = &platform_; // what the next StartIn gives the window
    std::unique_ptr<frmMain> window_;
};

std::string Text(const QString& s);

} // namespace varnok::test
