/*
 * Runs the main window's menu, mostly its file entries, as a user would and checks the state, the
 * messages, the window title, the recent files and the bytes on disk. A test queues the answers of
 * the fake file dialogs first, triggers the menu entry, and then reads what the fakes recorded.
 * The state is often copied before a step and compared afterwards, either to show that a refused
 * step changed nothing or that an opened file brought the old values back. Tests that start
 * several windows call Restart between them, which keeps the folder and the fakes.
 */
#include "WindowFixture.h"

#include "FileSizeLimit.h"
#include "ProjectBytes.h"
#include "ProjectFile.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

using namespace varnok;
using namespace varnok::test;

namespace {

class FileMenuTest : public MainWindowTest {
protected:
    void Trigger(const std::string& entry) { window_->menuEntry(entry)->trigger(); }
    // Only builds the path in the temporary program folder; nothing is created there.
    std::string PathOf(const char* name) { return (Folder() / name).string(); }
};

} // namespace

TEST_F(FileMenuTest, SaveAsThenOpenRestoresTheConnection) {
    StartIn("Eng");
    window_->button("Cmd_type(1)")->click(); // type 2 at 27 degrees
    window_->list("cboMat")->setCurrentIndex(7);
    window_->cboMat_Click();
    // A copy of the whole state, calculated results included, to hold against the state after the
    // file is opened again.
    const GlobalParameter saved = *g_;
    // The answer has no extension on purpose: the file, the title and the recent-files entry must
    // all carry "joint.vrnkp".
    const std::string path = PathOf("joint");
    platform_.fakeFileDialogs.saveAnswers.push_back(path);
    Trigger("mnuFileItem(3)");
    ASSERT_EQ(platform_.fakeFileDialogs.saveRequests.size(), 1u);
    EXPECT_EQ(platform_.fakeFileDialogs.saveRequests[0].defaultExtension, "vrnkp");
    EXPECT_TRUE(platform_.fakeFileDialogs.saveRequests[0].overwritePrompt);
    EXPECT_EQ(platform_.fakeFileDialogs.saveRequests[0].initialName, "New File");
    const std::string file = path + ".vrnkp";
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(Text(window_->windowTitle()), "Varnok: " + file);
    EXPECT_EQ(Text(window_->menuEntry("mnurecentfile(1)")->text()), "1. " + file);
    EXPECT_TRUE(window_->menuEntry("mnurecentfile(1)")->isVisible());
    EXPECT_FALSE(window_->menuEntry("mnurecentfile(2)")->isVisible());

    // Change everything that matters, then open the file again.
    window_->button("Cmd_type(4)")->click();
    // Type 5 and connectors differ from what was saved, so the checks after the opening cannot
    // pass on values that were simply left standing.
    window_->option("Opt_bolt_bulldog(1)")->click();
    platform_.fakeFileDialogs.openAnswers.push_back(file);
    Trigger("mnuFileItem(1)");
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(g_->ConnectionType, 2);
    EXPECT_FLOAT_EQ(g_->Alpha, 27);
    EXPECT_EQ(g_->MaterialIndex, 7);
    EXPECT_EQ(g_->UseConnectors, kFalse);
    // The results must agree with the copy as well as the inputs.
    EXPECT_FLOAT_EQ(g_->Rd_bolts, saved.Rd_bolts);
    EXPECT_FLOAT_EQ(g_->Utilisation, saved.Utilisation);
    // The flag must be down again after the opening.
    EXPECT_EQ(g_->SuppressRecalc, kFalse);
    EXPECT_TRUE(window_->button("Cmd_type(1)")->isChecked());
    EXPECT_TRUE(window_->option("Opt_bolt_bulldog(0)")->isChecked());
    EXPECT_FALSE(window_->control("Fra_bulldog")->isVisible());
    EXPECT_EQ(Text(window_->list("cboMat")->currentText()), "C24");
    EXPECT_EQ(Text(window_->windowTitle()), "Varnok: " + file);

    // Save, open, save gives the same bytes.
    const Bytes first = ReadFileBytes(file);
    // The opened file has given the connection its name, so Save writes to it without a dialog.
    // The request count stays at the 1 left by the first Save as.
    Trigger("mnuFileItem(2)");
    EXPECT_EQ(ReadFileBytes(file), first);
    EXPECT_EQ(platform_.fakeFileDialogs.saveRequests.size(), 1u); // Save asked for no name
}

TEST_F(FileMenuTest, SaveBeforeAnyNameAsksForOne) {
    StartIn("Nor");
    platform_.fakeFileDialogs.saveAnswers.push_back(PathOf("first.vrnkp"));
    // With no file name yet, Save must take the same way as Save as and open the dialog.
    Trigger("mnuFileItem(2)");
    ASSERT_EQ(platform_.fakeFileDialogs.saveRequests.size(), 1u);
    EXPECT_EQ(platform_.fakeFileDialogs.saveRequests[0].initialName, "Ny Fil");
    EXPECT_TRUE(std::filesystem::exists(PathOf("first.vrnkp")));
    // A relative path, so this looks in the working directory: the suggested name must not have
    // been used as a real file name.
    EXPECT_FALSE(std::filesystem::exists("Ny Fil"));
}

TEST_F(FileMenuTest, CancelledDialogsChangeNothing) {
    StartIn("Eng");
    // No answer is queued for either dialog, which the window sees as a cancel. Open and Save as
    // each give the message once.
    Trigger("mnuFileItem(1)");
    Trigger("mnuFileItem(3)");
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Cancel were pressed", "Cancel were pressed"}));
    EXPECT_EQ(Text(window_->windowTitle()), "Varnok: New File");
    EXPECT_FALSE(window_->menuEntry("mnurecentfile(1)")->isVisible());
}

TEST_F(FileMenuTest, FileThatDoesNotParseChangesNothing) {
    StartIn("Eng");
    const std::string bad = PathOf("bad.vrnkp");
    std::ofstream(bad, std::ios::binary) << "not a project";
    // Taken after the start and before the opening, so the comparison covers the whole state and
    // would show a file that was read halfway in.
    const GlobalParameter before = *g_;
    platform_.fakeFileDialogs.openAnswers.push_back(bad);
    Trigger("mnuFileItem(1)");
    EXPECT_EQ(Messages(), std::vector<std::string>{"Input file not compatible with Varnok Version  1.2.0"});
    EXPECT_TRUE(*g_ == before);
    EXPECT_EQ(Text(window_->windowTitle()), "Varnok: New File");
    EXPECT_FALSE(window_->menuEntry("mnurecentfile(1)")->isVisible());
    // The refused file must be missing from the user's store too, not just from the visible menu.
    EXPECT_TRUE(platform_.fakeSettings.entries.empty());
    // Every control still works afterwards.
    window_->button("Cmd_type(1)")->click();
    EXPECT_EQ(g_->ConnectionType, 2);
}

TEST_F(FileMenuTest, OpensARecentFileFromTheMenu) {
    // A project written by the program, then listed in the user's store before the start.
    StartIn("Eng");
    window_->button("Cmd_type(2)")->click();
    const std::string file = PathOf("listed.vrnkp");
    platform_.fakeFileDialogs.saveAnswers.push_back(file);
    Trigger("mnuFileItem(3)");
    // The folder survives the restart, so the saved file is still there for the second window to
    // open.
    Restart();
    // The first window's Save as has left its own entry in the store. It is cleared so that the
    // list holds exactly the two entries written next, which must be in place before the start for
    // the new window to show them.
    platform_.fakeSettings.entries.clear();
    platform_.fakeSettings.SaveSetting("Varnok", "Recent Files", "RecentFile1", file);
    platform_.fakeSettings.SaveSetting("Varnok", "Recent Files", "RecentFile2", PathOf("gone.vrnkp"));
    StartIn("Eng");
    // The new state begins at type 1, so the 3 expected after the opening can only have come from
    // the file: button index 2 stands for type 3.
    ASSERT_EQ(g_->ConnectionType, 1);
    EXPECT_EQ(Text(window_->menuEntry("mnurecentfile(1)")->text()), "1. " + file);
    EXPECT_EQ(Text(window_->menuEntry("mnurecentfile(2)")->text()), "2. " + PathOf("gone.vrnkp"));
    EXPECT_FALSE(window_->menuEntry("mnurecentfile(3)")->isVisible());
    Trigger("mnurecentfile(1)");
    EXPECT_EQ(g_->ConnectionType, 3);
    EXPECT_EQ(Text(window_->windowTitle()), "Varnok: " + file);
    // A listed file that no longer exists: the message, and the state as it was.
    const GlobalParameter before = *g_;
    // The missing file was listed at the start like the other, and is found to be gone only when
    // it is chosen.
    Trigger("mnurecentfile(2)");
    EXPECT_EQ(Messages(), std::vector<std::string>{" Can't find file "});
    EXPECT_TRUE(*g_ == before);
    EXPECT_EQ(Text(window_->windowTitle()), "Varnok: " + file);
}

TEST_F(FileMenuTest, MenuCaptionsInBothLanguages) {
    struct Case {
        const char* entry;
        const char* english;
        const char* norwegian;
    };
    // In a Qt menu text a single "&" marks the shortcut letter and "&&" shows one ampersand. The
    // texts are compared with their marks in, so a moved shortcut fails as well.
    const Case cases[] = {
        {"mnufile", "&File", "&File"},           {"mnuFileItem(1)", "Open", "Åpne"},
        {"mnuFileItem(2)", "Save", "Lagre"},     {"mnuFileItem(3)", "Save as", "Lagre som"},
        {"mnuexit", "&Exit", "&Exit"},           {"mnusetup", "&Setup", "&Setup"},
        {"mnuklasse", "Classes", "Klasser"},     {"mnuDatabase", "&Database", "&Database"},
        {"mnuprint", "Print", "Skriv ut"},       {"mnuhelp", "Help", "Hjelp"},
        {"mmuTheory", "&User && Theory Manual", "&User && Theory Manual"},
        {"mnuabout", "Varnok", "Varnok"},
    };
    for (const char* language : {"Eng", "Nor"}) {
        Restart();
        StartIn(language);
        for (const Case& c : cases)
            EXPECT_EQ(Text(window_->menuEntry(c.entry)->text()),
                      std::string(language) == "Eng" ? c.english : c.norwegian)
                << c.entry;
    }
}

// The first trigger finds no manual and must stay silent, with neither a request nor a message.
// Once a file stands under that name, the same entry asks the shell for it.
TEST_F(FileMenuTest, ManualOpensOnlyWhenItIsThere) {
    StartIn("Eng");
    Trigger("mmuTheory");
    EXPECT_TRUE(platform_.fakeShell.requests.empty());
    EXPECT_TRUE(Messages().empty());
    std::filesystem::create_directories(Folder() / "Documentation");
    // The content does not matter, since the fake shell only records the request; the file just
    // has to exist under this exact name.
    std::ofstream(Folder() / "Documentation" / "Varnok User & Theory Manual.pdf") << "%PDF";
    Trigger("mmuTheory");
    ASSERT_EQ(platform_.fakeShell.requests.size(), 1u);
    EXPECT_NE(platform_.fakeShell.requests[0].find("Varnok User & Theory Manual.pdf"), std::string::npos);
}

// A save that the disk cannot take whole says so, and leaves an earlier file byte for byte with
// nothing beside it; the connection, its name and the recent-files list stay as they were.
TEST_F(FileMenuTest, ASaveTheDiskCannotTakeSaysSoAndKeepsTheEarlierFile) {
    // The first round saves under a new name, the second over a file that was saved whole
    // beforehand.
    for (const bool existing : {false, true}) {
        SCOPED_TRACE(existing ? "Save over the file" : "Save as a new file");
        Restart();
        // Restart leaves the fake settings alone, so each round clears them itself.
        platform_.fakeSettings.entries.clear();
        StartIn("Eng");
        const std::string file = PathOf(existing ? "kept.vrnkp" : "new.vrnkp");
        std::filesystem::remove(file);
        if (existing) {
            platform_.fakeFileDialogs.saveAnswers.push_back(file);
            Trigger("mnuFileItem(3)");
        }
        // A file that does not exist reads as empty bytes, which lets the same comparison after
        // the failed save serve both rounds: still absent, or still the earlier bytes.
        const Bytes earlier = ReadFileBytes(file);
        ASSERT_EQ(earlier.empty(), !existing);
        // The names in the folder are compared later, so a partly written or temporary file left
        // behind would show.
        const std::set<std::string> names = NamesIn(Folder());
        const std::string title = Text(window_->windowTitle());
        // Makes the connection differ from the file already saved. Without this a save that went
        // through would write the same bytes and look like one that was refused.
        window_->button("Cmd_type(2)")->click();
        const GlobalParameter before = *g_;
        {
            // The limit lives only in this inner block, so the reads and checks below run without
            // it. The project file has to be larger than the limit, or the save would succeed and
            // the test would prove nothing.
            const FileSizeLimit limit(4096);
            if (existing) {
                Trigger("mnuFileItem(2)");
            } else {
                platform_.fakeFileDialogs.saveAnswers.push_back(file);
                Trigger("mnuFileItem(3)");
            }
        }
        EXPECT_EQ(Messages(), std::vector<std::string>{" The project file could not be saved "});
        EXPECT_EQ(ReadFileBytes(file), earlier);
        EXPECT_EQ(NamesIn(Folder()), names);
        EXPECT_TRUE(*g_ == before);
        EXPECT_EQ(Text(window_->windowTitle()), title);
    }
}

// The project name and the identification are kept in the file in Windows-1252. A character that
// code page lacks, however it comes into the box, is not taken, and the rest is; so the box, the
// state and the saved file hold one text, and nothing turns into '?' on the way to the disk.
TEST_F(FileMenuTest, TheProjectTextsTakeOnlyWhatTheFileCanHold) {
    // The order must match kWays, which is indexed by the enum's value.
    enum class Way { Typed, Pasted, InputMethod };
    const char* const kWays[] = {"typed", "pasted", "committed by an input method"};
    struct Case {
        Way way;
        const char* entered; // between the "[" and "]" that the box already holds, the caret between
        const char* kept;    // what the box then holds between them
        const char* bytes;   // the Windows-1252 bytes of `kept`
    };
    // Only the missing characters drop out, never the blanks around them: "Bru æ č Ω 😀 x" loses
    // three characters and keeps the four blanks between "æ" and "x". In the byte strings a hex
    // escape takes in every hex digit that follows it, so a new row must not put a letter from a
    // to f or a digit straight after one.
    const Case cases[] = {
        {Way::Typed, "Bru æøå €", "Bru æøå €", "Bru \xE6\xF8\xE5 \x80"},
        {Way::Typed, "Bru æ č Ω 😀 x", "Bru æ    x", "Bru \xE6    x"},
        {Way::Typed, "Š “–” ™ č", "Š “–” ™ ", "\x8A \x93\x96\x94 \x99 "},
        {Way::Pasted, "Bru æøå €", "Bru æøå €", "Bru \xE6\xF8\xE5 \x80"},
        {Way::Pasted, "Bru æ č Ω 😀 x", "Bru æ    x", "Bru \xE6    x"},
        {Way::Pasted, "Ω😀č", "", ""},
        {Way::InputMethod, "Æøå €", "Æøå €", "\xC6\xF8\xE5 \x80"},
        {Way::InputMethod, "č😀Ø", "Ø", "\xD8"},
    };
    // The pointer to member names the state field that belongs to the box, so one loop can check
    // both boxes.
    struct Box {
        const char* name;
        std::string GlobalParameter::*text;
    };
    const Box boxes[] = {{"txtprosjekt", &GlobalParameter::ProjectText},
                         {"txtid", &GlobalParameter::IdentificationText}};
    // Each code point as one key press, as a keyboard sends it: a surrogate pair in one event.
    const auto typeCodePoints = [](QLineEdit* box, const QString& text) {
        for (qsizetype i = 0; i < text.size();) {
            // QString counts UTF-16 units: "č" is one unit and "😀" two. Sent apart, the halves
            // would reach the box as two characters that mean nothing alone.
            const qsizetype units = text.at(i).isHighSurrogate() ? 2 : 1;
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, text.mid(i, units), Qt::NoModifier);
            i += units;
        }
    };
    for (const Case& c : cases) {
        for (const Box& b : boxes) {
            SCOPED_TRACE(std::string(kWays[static_cast<int>(c.way)]) + " into " + b.name + ": " + c.entered);
            Restart();
            StartActive("Eng");
            QLineEdit* box = window_->textBox(b.name);
            TypeInto(b.name, "[]");
            // Typing "[]" leaves the caret at 2; one step left puts it at 1, between the brackets,
            // so text on both sides must survive the entry.
            QTest::keyClick(box, Qt::Key_Left);
            const QString entered = QString::fromUtf8(c.entered);
            switch (c.way) {
            case Way::Typed:
                typeCodePoints(box, entered);
                break;
            case Way::Pasted: {
                QClipboard* clipboard = QGuiApplication::clipboard();
                clipboard->setText(entered);
                // The clipboard may take the new text only after some events have run. Pasting
                // before that could insert the text of an earlier case.
                ASSERT_TRUE(QTest::qWaitFor([&] { return clipboard->text() == entered; }, 2000));
                QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
                break;
            }
            case Way::InputMethod: {
                // An input method delivers its text in one event with no key presses, so a filter
                // on keys alone would miss it. sendEvent handles the event before it returns,
                // which is why it can live on the stack.
                QInputMethodEvent commit;
                commit.setCommitString(entered);
                QApplication::sendEvent(box, &commit);
                break;
            }
            }
            const std::string kept = std::string("[") + c.kept + "]";
            EXPECT_EQ(Text(box->text()), kept);
            // The caret stands just past what was taken, before the "]".
            EXPECT_EQ(box->cursorPosition(), 1 + QString::fromUtf8(c.kept).size());

            // Leaving the box hands its text to the state and takes the green away, so both are
            // checked only after the focus has gone.
            QTest::keyClick(box, Qt::Key_Tab);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !box->hasFocus(); }, 2000));
            EXPECT_EQ((*g_).*b.text, kept);
            EXPECT_FALSE(IsGreen(box));

            const std::string path = PathOf("texts.vrnkp");
            platform_.fakeFileDialogs.saveAnswers.push_back(path);
            Trigger("mnuFileItem(3)");
            EXPECT_TRUE(Messages().empty());
            EXPECT_EQ(Text(box->text()), kept);
            // The two texts lie side by side in the file, each with its count; the other box
            // keeps its start text.
            const std::string bytes = std::string("[") + c.bytes + "]";
            // Comparing the member pointers tells which of the two boxes this round filled.
            const bool project = b.text == &GlobalParameter::ProjectText;
            // Builds the expected stretch of the file, project text first. "[Bru æøå €]" is 11
            // bytes in Windows-1252 but would be 16 in UTF-8, so a text saved in the wrong
            // encoding does not match.
            FileBuilder texts;
            texts.Text(project ? bytes : "Project 1");
            texts.Text(project ? "Bolt Connections -1" : bytes);
            const Bytes file = ReadFileBytes(path);
            // Searches for both texts as one unbroken run, so a wrong count, a changed byte or
            // anything between them fails, while their place in the file is left open.
            EXPECT_NE(std::search(file.begin(), file.end(), texts.bytes.begin(), texts.bytes.end()),
                      file.end());
        }
    }
}
