/*
 * Checks the parts of the platform layer that talk to the user, first through scripted fakes and
 * then through the real Qt classes. The Qt dialogs block their caller until they close, so each of
 * those tests first hands OnNextModal a callback and only then makes the call that opens the
 * dialog. The callback runs inside the dialog's own event loop, inspects the widgets and ends the
 * dialog, after which the blocked call returns and its result is compared. The Qt tests need a
 * running QApplication.
 */
#include "FakePlatform.h"
#include "QtPlatform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace varnok;

namespace {

// Runs check on the modal dialog that the next call opens, then closes it if check has not: an
// assertion that fails inside check returns from it early, and the dialog must not then wait
// for ever. A dialog that does not turn up within a few seconds fails the test.
void OnNextModal(std::function<void(QWidget*)> check) {
    // The timer has no parent and outlives this function, so it frees itself at the end of the
    // callback. It can fire only while an event loop runs, which is normally the loop of the modal
    // dialog itself.
    auto* poll = new QTimer;
    poll->setInterval(5);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    // The timer and clock are captured by value because this function returns before the first
    // tick. A callback that captures a test's locals by reference relies on the blocking call
    // keeping them alive until it has run.
    QObject::connect(poll, &QTimer::timeout, [poll, clock, check = std::move(check)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            // Returning without stopping the timer means another look 5 ms later. The 5000 ms
            // count from the call to OnNextModal, not from the opening of the dialog.
            if (clock->elapsed() < 5000) return;
            ADD_FAILURE() << "no modal dialog opened";
        } else {
            // check may close or even destroy the dialog. The QPointer turns null on destruction,
            // so the test after check never touches a dead widget.
            QPointer<QWidget> open = modal;
            check(modal);
            if (open && open->isVisible()) {
                if (auto* dialog = qobject_cast<QDialog*>(open.data()))
                    dialog->reject();
                else
                    open->close();
            }
        }
        // Reached after one dialog or after the timeout, so each call to OnNextModal serves a
        // single dialog. Deletion is deferred because the timer's own signal is still being
        // delivered here.
        poll->stop();
        poll->deleteLater();
    });
    poll->start();
}

} // namespace

TEST(DefaultExtension, AddedOnlyWhenTheNameHasNone) {
    struct Case {
        const char* path;
        const char* extension;
        const char* result;
    };
    // The first dot in the last path component decides: "truss.old" keeps its foreign extension
    // and does not become "truss.old.vrnkp". An empty path, an empty extension and a path ending
    // in a slash come back unchanged.
    const Case cases[] = {
        {"/home/kari/truss", "vrnkp", "/home/kari/truss.vrnkp"},
        {"/home/kari/truss.vrnkp", "vrnkp", "/home/kari/truss.vrnkp"},
        {"/home/kari/truss.old", "vrnkp", "/home/kari/truss.old"},
        {"/home/kari.d/truss", "vrnkp", "/home/kari.d/truss.vrnkp"}, // a dot in a folder is no extension
        {"C:\\Tre\\Takstol 3", "vrnkp", "C:\\Tre\\Takstol 3.vrnkp"},
        {"truss", "", "truss"},
        {"", "vrnkp", ""},
        {"/home/kari/", "vrnkp", "/home/kari/"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WithDefaultExtension(c.path, c.extension), c.result) << c.path;
}

TEST(FakePlatform, EveryServiceIsItsScriptedFake) {
    FakePlatform fake;
    // Calls go through the Platform interface, as a user of the services makes them, while the
    // scripts and records are reached through the fake.
    Platform& platform = fake;

    // An empty title and no title are different requests, and the record must keep them apart: the
    // first entry holds an empty string, the second holds nothing.
    platform.messageBoxes.ShowMessage("User pressed the Cancel button", std::string(), true);
    platform.messageBoxes.ShowMessage("Cancel were pressed", std::nullopt, false);
    ASSERT_EQ(fake.fakeMessageBoxes.shown.size(), 2u);
    EXPECT_EQ(fake.fakeMessageBoxes.shown[0].title, std::string());
    EXPECT_TRUE(fake.fakeMessageBoxes.shown[0].exclamation);
    EXPECT_FALSE(fake.fakeMessageBoxes.shown[1].title);

    // Answers are handed out in order, one for each call.
    fake.fakeFileDialogs.openAnswers = {std::string("/tmp/a.vrnkp"), std::nullopt};
    fake.fakeFileDialogs.saveAnswers = {std::string("/tmp/b")};
    const FileDialogOptions open{"*.vrnkp", "*.vrnkp", "", true, false};
    const FileDialogOptions save{"*.vrnkp", "Ny Fil", "vrnkp", false, true};
    EXPECT_EQ(platform.fileDialogs.OpenFile(open), "/tmp/a.vrnkp");
    EXPECT_EQ(platform.fileDialogs.OpenFile(open), std::nullopt); // cancelled
    EXPECT_EQ(platform.fileDialogs.OpenFile(open), std::nullopt); // nothing scripted: cancelled
    // The scripted answer "/tmp/b" comes back with the extension from the options, so the fake
    // completes names too.
    EXPECT_EQ(platform.fileDialogs.SaveFile(save), "/tmp/b.vrnkp");
    // The request that had no scripted answer is recorded as well, hence three.
    EXPECT_EQ(fake.fakeFileDialogs.openRequests.size(), 3u);
    EXPECT_EQ(fake.fakeFileDialogs.saveRequests.at(0).initialName, "Ny Fil");

    PageSurface* printer = platform.printDialog.ChoosePrinter();
    ASSERT_NE(printer, nullptr);
    printer->SetScale(0, 290, 200, 0);
    printer->Print("Varnok");
    printer->EndDoc();
    EXPECT_EQ(fake.fakePrintDialog.printed()->TextsJoined(), "Varnok");
    EXPECT_EQ(fake.fakePrintDialog.printed()->EndedDocuments(), 1);
    fake.fakePrintDialog.cancel = true;
    EXPECT_EQ(platform.printDialog.ChoosePrinter(), nullptr);
    // The cancelled dialog counts as shown: one accepted and one cancelled make 2.
    EXPECT_EQ(fake.fakePrintDialog.shownCount, 2);

    platform.settings.SaveSetting("Varnok", "Recent Files", "RecentFile1", "x");
    EXPECT_EQ(fake.fakeSettings.entries.size(), 1u);

    EXPECT_TRUE(platform.shell.OpenDocument("/opt/varnok/Documentation/Varnok User & Theory Manual.pdf"));
    fake.fakeShell.succeed = false;
    EXPECT_FALSE(platform.shell.OpenMailAddress("post@example.no"));
    // A request that fails is still recorded.
    EXPECT_EQ(fake.fakeShell.requests.back(), "mail:post@example.no");

    fake.fakeScreen.dpiX = 120;
    EXPECT_EQ(platform.screen.LogicalDpiX(), 120);
}

TEST(QtMessageBoxes, TitleIconAndOkButton) {
    struct Case {
        std::optional<std::string> title;
        bool exclamation;
        QString shownTitle;
        QMessageBox::Icon icon;
    };
    // A missing title is shown as "Varnok", whereas an empty one stays empty.
    const Case cases[] = {
        {std::string(), true, "", QMessageBox::Warning},
        {std::nullopt, false, "Varnok", QMessageBox::NoIcon},
        {std::string("Varnok 1.2.0"), false, "Varnok 1.2.0", QMessageBox::NoIcon},
    };
    for (const Case& c : cases) {
        QtMessageBoxes boxes;
        bool seen = false;
        OnNextModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->windowTitle(), c.shownTitle);
            EXPECT_EQ(box->icon(), c.icon);
            EXPECT_EQ(box->text(), QString::fromUtf8(" Path not found æøå"));
            EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
            // Set after the ASSERT, which leaves only the callback when it fails, so seen also
            // proves that the checks ran.
            seen = true;
            // The click ends the modal loop and lets ShowMessage return.
            box->button(QMessageBox::Ok)->click();
        });
        boxes.ShowMessage(" Path not found æøå", c.title, c.exclamation);
        EXPECT_TRUE(seen);
    }
}

TEST(QtFileDialogs, OptionsReachTheDialogAndCancelIsNoPath) {
    QtFileDialogs dialogs;
    OnNextModal([](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
        EXPECT_EQ(dialog->nameFilters(), QStringList{"Varnok Files (*.vrnkp)"});
        dialog->reject();
    });
    EXPECT_EQ(dialogs.OpenFile({"Varnok Files (*.vrnkp)", "*.vrnkp", "vrnkp", true, false}), std::nullopt);

    // The folder is new, so no truss.vrnkp exists and saving raises no question about overwriting,
    // which would be a second modal dialog.
    QTemporaryDir dir;
    const QString typed = dir.filePath("truss");
    OnNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_FALSE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
        EXPECT_EQ(dialog->defaultSuffix(), "vrnkp");
        // The name goes into the dialog's name field and Save is pressed, as a user does it. The
        // dialog gives that field the focus at a time of its own choosing, and selectFile leaves a
        // field that has the focus as it is, so the name is not given through selectFile here.
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        name->setText(typed);
        auto* buttons = dialog->findChild<QDialogButtonBox*>("buttonBox");
        ASSERT_NE(buttons, nullptr);
        QPushButton* save = buttons->button(QDialogButtonBox::Save);
        ASSERT_NE(save, nullptr);
        // Clicking a disabled button does nothing. Stopping here instead leaves OnNextModal to
        // reject the dialog.
        ASSERT_TRUE(save->isEnabled());
        save->click();
    });
    const FileChoice saved = dialogs.SaveFile({"*.vrnkp", "New File", "vrnkp", false, true});
    // Without a path there is nothing to dereference below, so the test must stop here.
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, (typed + ".vrnkp").toStdString());
}

TEST(QtShellOpen, AMissingDocumentIsReportedAsFailure) {
    QtShellOpen shell;
    // A fresh temporary folder guarantees that the document is missing on whatever machine runs
    // the test.
    QTemporaryDir dir;
    EXPECT_FALSE(
        shell.OpenDocument(dir.filePath("Documentation/Varnok User & Theory Manual.pdf").toStdString()));
}

TEST(QtPrintDialog, CancelGivesNoPrinterFileIsOfferedAndSelectionIsNot) {
    QtPrintDialog dialogs;
    bool seen = false;
    OnNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QPrintDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        // With no printer installed, a PDF file is the only output there is.
        EXPECT_TRUE(dialog->testOption(QAbstractPrintDialog::PrintToFile));
        EXPECT_FALSE(dialog->testOption(QAbstractPrintDialog::PrintSelection));
        seen = true;
        dialog->reject();
    });
    // Cancelling is reported as a null pointer, which callers have to check before printing.
    EXPECT_EQ(dialogs.ChoosePrinter(), nullptr);
    EXPECT_TRUE(seen);
}
