// A value typed into a box and not yet left, when the next step is a menu command: the command
// first leaves the box as a focus change would, so the report and the file hold what the box
// shows, and a value the box refuses stops the command with its message.
#include "WindowFixture.h"

#include "ProjectBytes.h"
#include "ProjectFile.h"
#include "ScratchFolder.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace varnok;
using namespace varnok::test;

namespace {

// One box, what is typed into it, what the printed report then shows and what the saved input
// record then holds.
struct TypedBox {
    const char* box;
    const char* typed;
    const char* printed;
    std::function<bool(const InputRecord&)> saved;
};

const TypedBox kBoxes[] = {
    {"Txt_h1", "211", "211.00", [](const InputRecord& r) { return r.h1 == 211.0f; }},
    {"Txt_b1", "47", "47.00", [](const InputRecord& r) { return r.b1 == 47.0f; }},
    {"Txt_h2", "222", "222.00", [](const InputRecord& r) { return r.h2 == 222.0f; }},
    {"Txt_b2", "49", "49.00", [](const InputRecord& r) { return r.b2 == 49.0f; }},
    {"Txt_last", "15", "15.00", [](const InputRecord& r) { return r.LoadP == 15.0f; }},
    {"Txt_alp", "33", "33.0", [](const InputRecord& r) { return r.Alpha == 33.0f; }},
    {"Txt_man_he", "100", "Control of splitting capacity,  he = 100",
     [](const InputRecord& r) { return r.ManualHe == 100.0f; }},
    {"txtprosjekt", "Bridge 7", "Bridge 7", [](const InputRecord& r) { return r.ProjectText == "Bridge 7"; }},
    {"txtid", "Node A", "Node A", [](const InputRecord& r) { return r.IdentificationText == "Node A"; }},
};

class TypedValuesTest : public MainWindowTest {
protected:
    void Start() {
        StartActive("Eng");
        // Every box usable: typed sizes and a typed he.
        window_->option("Opt_valg")->click();
        window_->check("Check_man")->click();
        ASSERT_TRUE(window_->textBox("Txt_man_he")->isEnabled());
        Messages();
    }

    // Types into a box and stops there; a menu then opens and closes, which moves the focus out
    // of the box and back with the popup reason and leaves nothing.
    void TypeWithoutLeaving(const char* name, const QString& text) {
        TypeInto(name, text);
        QMenu* file = window_->menuEntry("mnufile")->menu();
        file->popup(window_->mapToGlobal(QPoint(0, 0)));
        QApplication::processEvents();
        file->hide();
        QApplication::processEvents();
        ASSERT_EQ(window_->focusWidget(), window_->textBox(name));
    }

    void Print() { window_->menuEntry("mnuprint")->trigger(); }
    // Save as, into the scratch folder: the file written, or an empty one.
    Bytes SaveAs() {
        const std::filesystem::path path = scratch_.path() / "typed.vrnkp";
        std::filesystem::remove(path);
        platform_.fakeFileDialogs.saveAnswers.push_back(path.string());
        window_->menuEntry("mnuFileItem(3)")->trigger();
        return std::filesystem::exists(path) ? ReadFileBytes(path) : Bytes{};
    }
    static std::optional<InputRecord> RecordOf(const Bytes& bytes) {
        ProjectContents contents;
        if (ParseProject(bytes, contents) != ProjectReadResult::Ok) return std::nullopt;
        return contents.Record;
    }

    ScratchFolder scratch_;
};

} // namespace

TEST_F(TypedValuesTest, PrintShowsTheValueTypedAndNotLeft) {
    for (const TypedBox& c : kBoxes) {
        SCOPED_TRACE(c.box);
        Start();
        TypeWithoutLeaving(c.box, c.typed);
        Print();
        EXPECT_TRUE(Messages().empty());
        RecordingSurface* printed = platform_.fakePrintDialog.printed();
        ASSERT_NE(printed, nullptr);
        EXPECT_TRUE(printed->FindText(c.printed)) << printed->TextsJoined(1);
        // The box shows what the results used, accepted.
        EXPECT_FALSE(IsGreen(window_->textBox(c.box)));
        Restart();
    }
}

TEST_F(TypedValuesTest, SaveWritesTheValueTypedAndNotLeft) {
    for (const TypedBox& c : kBoxes) {
        SCOPED_TRACE(c.box);
        Start();
        const std::optional<InputRecord> before = RecordOf(SaveAs());
        ASSERT_TRUE(before);
        ASSERT_FALSE(c.saved(*before)) << "the value typed differs from the one in force";
        TypeWithoutLeaving(c.box, c.typed);
        const std::optional<InputRecord> after = RecordOf(SaveAs());
        EXPECT_TRUE(Messages().empty());
        ASSERT_TRUE(after);
        EXPECT_TRUE(c.saved(*after));
        Restart();
    }
}

TEST_F(TypedValuesTest, TheLoadTypedBeforeSaveIsTheOneComputedWith) {
    Start();
    platform_.fakeFileDialogs.saveAnswers.push_back((scratch_.path() / "named.vrnkp").string());
    window_->menuEntry("mnuFileItem(3)")->trigger();
    // Save under the name the connection now has: no dialog.
    TypeWithoutLeaving("Txt_last", "17");
    window_->menuEntry("mnuFileItem(2)")->trigger();
    EXPECT_EQ(platform_.fakeFileDialogs.saveRequests.size(), 1u);
    const std::optional<InputRecord> saved = RecordOf(ReadFileBytes(scratch_.path() / "named.vrnkp"));
    ASSERT_TRUE(saved);
    EXPECT_FLOAT_EQ(saved->LoadP, 17.0f);
    EXPECT_FLOAT_EQ(g_->LoadP, 17.0f);
    EXPECT_EQ(Text(window_->label("Lbl_last_kontroll")->text()), "17.0");
    EXPECT_EQ(Text(window_->textBox("Txt_last")->text()), "17.00");
}

TEST_F(TypedValuesTest, ARefusedValueStopsTheCommandWithItsMessage) {
    struct Command {
        const char* name;
        std::function<void()> run;
        std::function<bool()> ran; // a window that opens is seen by the closer below
    };
    const auto never = [] { return false; };
    const Command commands[] = {
        {"print", [this] { Print(); }, [this] { return platform_.fakePrintDialog.shownCount > 0; }},
        {"save as", [this] { window_->menuEntry("mnuFileItem(3)")->trigger(); },
         [this] { return !platform_.fakeFileDialogs.saveRequests.empty(); }},
        {"save", [this] { window_->menuEntry("mnuFileItem(2)")->trigger(); },
         [this] { return !platform_.fakeFileDialogs.saveRequests.empty(); }},
        {"open", [this] { window_->menuEntry("mnuFileItem(1)")->trigger(); },
         [this] { return !platform_.fakeFileDialogs.openRequests.empty(); }},
        // The recent file is one the list held at start; opening it would give its name to the window.
        {"recent file", [this] { window_->menuEntry("mnurecentfile(1)")->trigger(); },
         [this] { return Text(window_->windowTitle()).find("recent.vrnkp") != std::string::npos; }},
        {"setup", [this] { window_->menuEntry("mnusetup")->trigger(); }, never},
        {"classes", [this] { window_->menuEntry("mnuklasse")->trigger(); }, never},
    };
    const std::filesystem::path recent = scratch_.path() / "recent.vrnkp";
    {
        Start();
        platform_.fakeFileDialogs.saveAnswers.push_back(recent.string());
        window_->menuEntry("mnuFileItem(3)")->trigger();
        ASSERT_TRUE(std::filesystem::exists(recent));
        Restart();
        platform_.fakeFileDialogs.saveRequests.clear();
    }
    for (const Command& command : commands) {
        SCOPED_TRACE(command.name);
        Start();
        ASSERT_TRUE(window_->menuEntry("mnurecentfile(1)")->isVisible());
        const float load = g_->LoadP;
        TypeWithoutLeaving("Txt_last", "0");
        // A modal window that did open is closed again, so that the test goes on and fails.
        EXPECT_EQ(CloseModalsWhile(command.run), 0);
        EXPECT_FALSE(command.ran());
        EXPECT_EQ(Messages(), std::vector<std::string>{" Load has to be given as a posetiv value > 0  "});
        QLineEdit* box = window_->textBox("Txt_last");
        EXPECT_TRUE(QTest::qWaitFor([&] { return box->hasFocus(); }, 2000));
        EXPECT_TRUE(IsGreen(box));
        EXPECT_EQ(Text(box->text()), "0");
        EXPECT_FLOAT_EQ(g_->LoadP, load);
        Restart();
    }
}

TEST_F(TypedValuesTest, AfterAModalWindowNoBoxShowsAValueTheStateDoesNotHold) {
    const char* menus[] = {"mnusetup", "mnuklasse", "mnuabout"};
    for (const char* menu : menus) {
        SCOPED_TRACE(menu);
        Start();
        TypeWithoutLeaving("Txt_last", "18");
        CloseModalsWhile([&] { window_->menuEntry(menu)->trigger(); });
        // The desktop gives the activation back to the main window.
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
        QTest::qWait(20);
        EXPECT_FLOAT_EQ(g_->LoadP, 18.0f);
        EXPECT_EQ(Text(window_->label("Lbl_last_kontroll")->text()), "18.0");
        int green = 0;
        for (QLineEdit* box : window_->findChildren<QLineEdit*>())
            if (IsGreen(box)) ++green;
        EXPECT_EQ(green, 1);
        EXPECT_TRUE(IsGreen(window_->textBox("txtprosjekt")));
        EXPECT_FALSE(IsGreen(window_->textBox("Txt_last")));
        EXPECT_EQ(Text(window_->textBox("Txt_last")->text()), "18.00");
        EXPECT_TRUE(Messages().empty());
        Restart();
    }
}

// A box that shows what the state holds is not taken again, before the command or after the
// window closes: no second recalculation, so a run's message shows once, or not at all when
// nothing was typed.
TEST_F(TypedValuesTest, ABoxNotTypedIntoIsNotTakenAgain) {
    struct Case {
        const char* typed; // nothing: the caret only stands in the box
        std::size_t messages;
    };
    for (const Case& c : {Case{nullptr, 0}, Case{"18", 1}}) {
        SCOPED_TRACE(c.typed ? c.typed : "nothing typed");
        Start();
        // D50 does not take the M20 bolt: every run shows the misfit message.
        window_->option("Opt_bolt_bulldog(1)")->click();
        window_->ChooseConnector(0);
        ASSERT_FALSE(Messages().empty());
        if (c.typed) {
            TypeWithoutLeaving("Txt_last", c.typed);
        } else {
            window_->textBox("Txt_last")->setFocus(Qt::MouseFocusReason);
            QApplication::processEvents();
        }
        CloseModalsWhile([&] { window_->menuEntry("mnuklasse")->trigger(); });
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
        QTest::qWait(20);
        EXPECT_EQ(Messages().size(), c.messages);
        EXPECT_FALSE(IsGreen(window_->textBox("Txt_last")));
        Restart();
    }
}
