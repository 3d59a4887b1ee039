/*
 * Prepares the temporary program folder, builds and loads the main window on it, and gives the
 * tests user-like ways to act on that window. StartIn does the groundwork, and the other starts
 * add activation or real message boxes to it. The state, the window and the fakes live in the
 * fixture, and Restart replaces only the first two, so files, settings and queued answers last
 * through a test.
 */
#include "WindowFixture.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace varnok::test {

std::string Text(const QString& s) { return s.toStdString(); }

// Empties the fake's list as it reads it. Real message boxes are not recorded here.
std::vector<std::string> MainWindowTest::Messages() {
    std::vector<std::string> texts;
    for (const ShownMessage& m : platform_.fakeMessageBoxes.shown) texts.push_back(m.text);
    platform_.fakeMessageBoxes.shown.clear();
    return texts;
}

void MainWindowTest::StartActive(const std::string& language) {
    StartIn(language);
    Activate(*window_);
}

void MainWindowTest::Activate(QWidget& window) {
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

void MainWindowTest::StartActiveWithRealMessages(const std::string& language) {
    // Must come before the start, which hands this platform to the window. Restart does not set it
    // back.
    windowPlatform_ = &realMessagesPlatform_;
    StartActive(language);
}

void MainWindowTest::Restart() {
    // The window was built on *g_, so it goes before the state is replaced.
    window_.reset();
    g_ = std::make_unique<GlobalParameter>();
}

int MainWindowTest::CloseModalsWhile(const std::function<void()>& open) {
    QTimer closer;
    int closed = 0;
    QObject::connect(&closer, &QTimer::timeout, [&closed] {
        // The timer ticks inside the modal window's own event loop, while `open` has not yet
        // returned. A tick with no dialog up does nothing, and windows shown one after another are
        // closed and counted singly.
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            dialog->reject();
            ++closed;
        }
    });
    closer.start(20);
    open();
    return closed;
}

bool MainWindowTest::IsGreen(const QLineEdit* box) {
    return box->palette().color(QPalette::Base) == QColor(0, 255, 0);
}

void MainWindowTest::TypeInto(const char* name, const QString& text) {
    TypeInto(window_->textBox(name), text);
}

void MainWindowTest::TypeInto(QLineEdit* box, const QString& text) {
    box->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

void MainWindowTest::WriteFile(const std::string& name, const std::string& bytes) {
    QFile f(folder_.filePath(QString::fromStdString(name)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

void MainWindowTest::StartIn(const std::string& language, int dpi) {
    const QString data = VARNOK_DATA_DIR;
    // QFile::copy refuses to overwrite, so a second start in the same folder must skip the tables
    // already there.
    for (const char* name : {"VarnokMaterial.csv", "VarnokProfile.csv"})
        if (!QFile::exists(folder_.filePath(name))) {
            ASSERT_TRUE(QFile::copy(data + "/" + name, folder_.filePath(name)));
        }
    // An empty language writes nothing, but a setup file from an earlier start stays.
    if (!language.empty())
        WriteFile("Varnoksetup.csv", "FileName:;Varnoksetup.csv;\r\nLanguage;" + language +
                                         "\r\n0;1;2;3\r\ngam_timb;gam_lam;gam_kerto;gam_k-bjelke\r\n1.3;1.25;1.2;1.25;\r\n");
    platform_.fakeScreen.dpiX = dpi;
    platform_.fakeScreen.dpiY = dpi;
    window_ = std::make_unique<frmMain>(*g_, *windowPlatform_, Folder());
    window_->Load();
}

} // namespace varnok::test
