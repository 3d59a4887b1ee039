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

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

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
        Activate(*window_);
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
        Activate(*window_);
        EXPECT_EQ(Messages().size(), c.messages);
        EXPECT_FALSE(IsGreen(window_->textBox("Txt_last")));
        Restart();
    }
}

namespace {

std::string HeldText(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}
std::string HeldText(const std::string& value) {
    return value;
}

// One box of a connection whose values have more decimals than the masks show on opening: what
// is typed to make the file, what the box shows once the file is opened, and the value as the
// state and a saved file hold it.
struct RoundedBox {
    const char* box;
    const char* typed;
    const char* shownOnOpening;
    std::string takenFromShown; // the value that typing the shown text gives
    std::function<std::string(const GlobalParameter&)> held;
    std::function<std::string(const InputRecord&)> saved;
};

template <class T>
RoundedBox Rounded(const char* box, const char* typed, const char* shown, T GlobalParameter::*held,
                   T InputRecord::*saved) {
    std::string taken = shown;
    if constexpr (std::is_same_v<T, float>) taken = HeldText(std::strtof(shown, nullptr));
    return {box,
            typed,
            shown,
            taken,
            [held](const GlobalParameter& g) { return HeldText(g.*held); },
            [saved](const InputRecord& r) { return HeldText(r.*saved); }};
}

const RoundedBox kRoundedBoxes[] = {
    Rounded("Txt_h1", "211.257", "211.3", &GlobalParameter::h1, &InputRecord::h1),
    Rounded("Txt_b1", "47.26", "47.3", &GlobalParameter::b1, &InputRecord::b1),
    Rounded("Txt_h2", "222.26", "222.3", &GlobalParameter::h2, &InputRecord::h2),
    Rounded("Txt_b2", "49.26", "49.3", &GlobalParameter::b2, &InputRecord::b2),
    Rounded("Txt_last", "41.25", "41.3", &GlobalParameter::LoadP, &InputRecord::LoadP),
    Rounded("Txt_alp", "33.257", "33.3", &GlobalParameter::Alpha, &InputRecord::Alpha),
    Rounded("Txt_man_he", "100.4", "100", &GlobalParameter::ManualHe, &InputRecord::ManualHe),
    Rounded("txtprosjekt", "Bridge 7", "Bridge 7", &GlobalParameter::ProjectText, &InputRecord::ProjectText),
    Rounded("txtid", "Node A", "Node A", &GlobalParameter::IdentificationText,
            &InputRecord::IdentificationText),
};

} // namespace

// A box that is only visited keeps the value the state holds, even where its mask shows that value
// rounded: the results and the next save stay as they were. A box typed into takes what is typed,
// also when that is the text it showed.
TEST_F(TypedValuesTest, AVisitedBoxKeepsTheValueTheStateHolds) {
    const std::filesystem::path made = scratch_.path() / "decimals.vrnkp";
    {
        Start();
        for (const RoundedBox& c : kRoundedBoxes) {
            TypeInto(c.box, c.typed);
            // Left for a control that is no box, so that no other box is visited meanwhile.
            window_->option("Opt_trykk")->setFocus(Qt::MouseFocusReason);
            QApplication::processEvents();
        }
        ASSERT_TRUE(Messages().empty());
        platform_.fakeFileDialogs.saveAnswers.push_back(made.string());
        window_->menuEntry("mnuFileItem(3)")->trigger();
        Restart();
    }
    const std::optional<InputRecord> file = RecordOf(ReadFileBytes(made));
    ASSERT_TRUE(file);
    enum class Step { Visited, TypedTheShownText };
    for (const RoundedBox& c : kRoundedBoxes)
        for (const Step step : {Step::Visited, Step::TypedTheShownText}) {
            const bool visited = step == Step::Visited;
            SCOPED_TRACE(std::string(c.box) + (visited ? ", visited" : ", typed what it showed"));
            if (std::string_view(c.typed) != c.shownOnOpening) {
                ASSERT_NE(c.saved(*file), c.takenFromShown) << "the file's value shows rounded";
            }
            // Save writes the opened file again: each case opens a copy of its own.
            const std::filesystem::path project = scratch_.path() / "case.vrnkp";
            WriteFileBytes(project, ReadFileBytes(made));
            StartActive("Eng");
            platform_.fakeFileDialogs.openAnswers.push_back(project.string());
            window_->menuEntry("mnuFileItem(1)")->trigger();
            QLineEdit* box = window_->textBox(c.box);
            ASSERT_TRUE(box->isEnabled());
            ASSERT_EQ(Text(box->text()), c.shownOnOpening);
            ASSERT_EQ(c.held(*g_), c.saved(*file));
            const float utilisation = g_->Utilisation;
            const float splitting = g_->SplitUtilisation;

            // The caret comes from elsewhere, as a click or a Tab brings it.
            window_->option("Opt_trykk")->setFocus(Qt::OtherFocusReason);
            QApplication::processEvents();
            if (visited) {
                box->setFocus(Qt::TabFocusReason);
                QApplication::processEvents();
            } else {
                TypeInto(c.box, box->text());
            }
            ASSERT_TRUE(IsGreen(box));
            QTest::keyClick(box, Qt::Key_Tab);
            QApplication::processEvents();
            EXPECT_FALSE(box->hasFocus());
            EXPECT_FALSE(IsGreen(box));
            EXPECT_TRUE(Messages().empty());
            window_->menuEntry("mnuFileItem(2)")->trigger();
            const std::optional<InputRecord> saved = RecordOf(ReadFileBytes(project));
            ASSERT_TRUE(saved);

            const std::string expected = visited ? c.saved(*file) : c.takenFromShown;
            EXPECT_EQ(c.held(*g_), expected);
            EXPECT_EQ(c.saved(*saved), expected);
            if (visited) {
                EXPECT_EQ(g_->Utilisation, utilisation);
                EXPECT_EQ(g_->SplitUtilisation, splitting);
            }
            Restart();
        }
}
