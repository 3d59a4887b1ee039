/*
 * Drives the main window, the class window and the setup window through their controls and
 * handlers, then compares the parameters behind g_ with the texts, messages, colours and focus the
 * user is left with. A typed value takes effect when its box loses the focus, so the tests type,
 * move the focus away and let Qt deliver the events before they look at anything. The order of
 * setting up matters: a locale is entered first where one is varied, then Restart, then Start, and
 * only then are controls touched. Messages() hands over what has been shown since the last call,
 * so a message left unread turns up in a later check.
 */
#include "WindowFixture.h"

#include "ClassAndSetupWindows.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace varnok;
using namespace varnok::test;

namespace {

// Adds to the main window fixture a short start and a way of typing that includes leaving the box,
// since leaving is what makes the window check and store the value.
class InputsTest : public MainWindowTest {
protected:
    void Start(const std::string& language) { StartActive(language); }

    // Types into a box as a user does: focus it, type, leave it for another control.
    void Type(const char* box, const QString& text, const char* leaveTo = "txtid") {
        // leaveTo must name a control other than box, otherwise the focus does not move and the
        // value is not read.
        TypeInto(box, text);
        window_->control(leaveTo)->setFocus(Qt::MouseFocusReason);
        // Leaving a box can itself move the focus again, because a refused value brings it back.
        // The second pass lets such follow-up work finish before the caller checks focus, colour
        // or messages.
        QApplication::processEvents();
        QApplication::processEvents();
    }

    // This overload hides the inherited IsGreen, which takes the box itself. That is why the call
    // here, and the one for a box of the setup window further down, must name MainWindowTest.
    bool IsGreen(const char* box) { return MainWindowTest::IsGreen(window_->textBox(box)); }
};

} // namespace

// Runs each row in each user locale on a fresh window. The rows fix the limits as well as the
// messages: an angle of 90 passes while 95 is refused, and 0 is refused for a height, the load and
// the angle. "12.5kN" is accepted as 12.5, so text after the number is ignored. 1e40 has the form
// of a number but exceeds the range of a float (about 3.4e38) and gets the same kind of message as
// unreadable text would.
TEST_F(InputsTest, NumericBoxesAcceptAndReject) {
    struct Case {
        const char* language;
        const char* box;
        const char* typed;
        const char* message;    // "" when accepted
        const char* shown;      // the box's text afterwards, in the point locale
        const char* shownComma; // the same in the comma locale
    };
    // Either mark is read as the decimal mark; an accepted value is shown with the user's own.
    const Case cases[] = {
        {"Eng", "Txt_b1", "12,5", "", "12.5", "12,5"},
        {"Eng", "Txt_b1", "12.5", "", "12.5", "12,5"},
        {"Eng", "Txt_b1", "abc", "b1 =< 0 ", "abc", "abc"},
        {"Nor", "Txt_b1", "", "b1 = < 0 ", "", ""},
        {"Eng", "Txt_h1", "0", " h =< 0 ", "0", "0"},
        {"Eng", "Txt_h2", "-4", " h =< 0 ", "-4", "-4"},
        {"Eng", "Txt_b2", "-3", " b < 0 ", "-3", "-3"},
        {"Eng", "Txt_h1", "210", "", "210.0", "210,0"}, // the run writes every size back with one decimal
        {"Eng", "Txt_last", "0", " Load has to be given as a posetiv value > 0  ", "0", "0"},
        {"Nor", "Txt_last", "-2", "Last må angies som posetiv > 0", "-2", "-2"},
        {"Eng", "Txt_last", "12.5kN", "", "12.50", "12,50"},
        {"Nor", "Txt_last", "7,25", "", "7.25", "7,25"},
        {"Eng", "Txt_alp", "0", "alp =< 0 ", "0", "0"},
        {"Nor", "Txt_alp", "0", "alp = < 0 ", "0", "0"},
        {"Eng", "Txt_alp", "95", "alp > 90 ", "95", "95"},
        {"Eng", "Txt_alp", "90", "", "90.00", "90,00"},
        {"Eng", "Txt_alp", "1e40", "Input string mismatch ", "1e40", "1e40"},
        {"Nor", "Txt_h2", "1e40", "Ikke akseptabel karakter ", "1e40", "1e40"},
    };
    for (const UserLocale& locale : UserLocales())
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.box) + " <- \"" + c.typed + "\", " + locale.name);
            // Must come before Restart, so that the window is both built and used under this
            // locale; it stays in force until the end of the iteration.
            const InLocale in(locale.locale);
            Restart();
            Start(c.language);
            // rfind with start position 0 can only match at the beginning, so this is a prefix
            // test. It picks the four size boxes, Txt_b1, Txt_b2, Txt_h1 and Txt_h2, which are
            // used with Opt_valg chosen; the load and angle boxes are typed into directly.
            if (std::string_view(c.box).rfind("Txt_b", 0) == 0 ||
                std::string_view(c.box).rfind("Txt_h", 0) == 0)
                window_->option("Opt_valg")->click();
            // Copied after the option click, so that whatever the click changes is not mistaken
            // for an effect of the typed value.
            const GlobalParameter before = *g_;
            Type(c.box, c.typed);
            const std::vector<std::string> shown = Messages();
            if (std::string_view(c.message).empty()) {
                EXPECT_TRUE(shown.empty());
                // Green marks the box being edited. An accepted box has lost the focus and its
                // colour, while a refused one gets both back.
                EXPECT_FALSE(IsGreen(c.box));
            } else {
                // An assertion rather than an expectation, because shown[0] on the next line may
                // only be read if there is a message. A failure here ends the whole test,
                // including the remaining rows.
                ASSERT_EQ(shown.size(), 1u);
                EXPECT_EQ(shown[0], c.message);
                EXPECT_TRUE(IsGreen(c.box));
                EXPECT_TRUE(window_->textBox(c.box)->hasFocus());
                // The rejected value is not stored.
                EXPECT_FLOAT_EQ(g_->b1, before.b1);
                EXPECT_FLOAT_EQ(g_->h1, before.h1);
                EXPECT_FLOAT_EQ(g_->h2, before.h2);
                EXPECT_FLOAT_EQ(g_->b2, before.b2);
                EXPECT_FLOAT_EQ(g_->LoadP, before.LoadP);
                EXPECT_FLOAT_EQ(g_->Alpha, before.Alpha);
            }
            // An accepted value is written back in the box's own format: "210" in Txt_h1 becomes
            // "210.0" or "210,0", and "7,25" in Txt_last becomes "7.25" or "7,25". A refused text
            // stays exactly as typed, so both columns hold the same string.
            EXPECT_EQ(Text(window_->textBox(c.box)->text()),
                      locale.mark == Mark::Comma ? c.shownComma : c.shown);
        }
}

// Follows accepted input past the box into the stored parameters and the labels fed by them. Each
// row types the width with the mark foreign to its locale and expects output with the locale's own
// mark.
TEST_F(InputsTest, AcceptedValuesReachTheCalculation) {
    struct Case {
        Mark mark;
        const char* typedWidth;
        const char* load;    // the load box after 20 is typed
        const char* control; // the load beside the capacity
        const char* kmod;    // labels of start values: kmod and the timber's partial factor
        const char* gm;
    };
    const Case cases[] = {{Mark::Point, "12,5", "20.00", "20.0", "0.60 ", "1.30 "},
                          {Mark::Comma, "12.5", "20,00", "20,0", "0,60 ", "1,30 "}};
    for (const Case& c : cases) {
        const UserLocale locale = LocaleWith(c.mark);
        SCOPED_TRACE(locale.name);
        const InLocale in(locale.locale);
        Restart();
        Start("Eng");
        EXPECT_EQ(Text(window_->label("Lbl_kmod2")->text()), c.kmod);
        EXPECT_EQ(Text(window_->label("lbl_gm")->text()), c.gm);
        window_->option("Opt_valg")->click();
        Type("Txt_b1", c.typedWidth); // the mark of the other locale
        EXPECT_FLOAT_EQ(g_->b1, 12.5f);
        EXPECT_FLOAT_EQ(g_->t1, 12.5f); // code 1.1: t1 is the width of member 1
        // Tension: typing a magnitude keeps the sense of the option.
        window_->option("Opt_strekk")->click();
        // The starting load is 10. Tension is stored as a negative load and compression as a
        // positive one, while the box shows only the magnitude.
        EXPECT_FLOAT_EQ(g_->LoadP, -10);
        // With tension chosen, 20 is stored as -20 but shown as "20.00" or "20,00".
        Type("Txt_last", "20");
        EXPECT_FLOAT_EQ(g_->LoadP, -20);
        EXPECT_EQ(Text(window_->textBox("Txt_last")->text()), c.load);
        EXPECT_EQ(Text(window_->label("Lbl_last_kontroll")->text()), c.control);
        // Choosing the same sense again must not flip the sign: the option sets the sign instead
        // of negating the stored load.
        window_->option("Opt_strekk")->click();
        EXPECT_FLOAT_EQ(g_->LoadP, -20);
        window_->option("Opt_trykk")->click();
        EXPECT_FLOAT_EQ(g_->LoadP, 20);
    }
}

TEST_F(InputsTest, EnterWalksThroughTheBoxes) {
    Start("Eng");
    window_->option("Opt_valg")->click();
    // Pairs of the box where Enter is pressed and the control that must have the focus afterwards.
    // Pic_Dim is not a text box, so the targets are looked up with control().
    const std::pair<const char*, const char*> walk[] = {{"Txt_h1", "Txt_b1"},
                                                        {"Txt_b1", "Txt_h2"},
                                                        {"Txt_h2", "Txt_b2"},
                                                        {"Txt_b2", "Pic_Dim"},
                                                        {"Txt_last", "Txt_alp"}};
    for (const auto& [from, to] : walk) {
        // Each step places the focus itself, so a wrong jump in one pair does not carry over into
        // the next.
        window_->textBox(from)->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        QTest::keyClick(window_->textBox(from), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_TRUE(window_->control(to)->hasFocus()) << from;
    }
    // The walk leaves every box with its starting value, and those must pass the checks without a
    // message.
    EXPECT_TRUE(Messages().empty());
}

TEST_F(InputsTest, BoxBeingEditedIsGreenWithItsTextSelected) {
    Start("Eng");
    QLineEdit* box = window_->textBox("Txt_last");
    box->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(IsGreen("Txt_last"));
    // Selecting the whole text lets the first key typed replace it. The starting load is shown
    // with one decimal, whereas a typed load comes back with two.
    EXPECT_EQ(Text(box->selectedText()), "10.0");
}

TEST_F(InputsTest, TypedHeIsCheckedAgainstTheDepth) {
    Start("Eng"); // type 1: the bottom chord 34x120 is checked
    window_->check("Check_man")->click();
    EXPECT_EQ(g_->ManualHeOn, kTrue);
    EXPECT_TRUE(window_->textBox("Txt_man_he")->isEnabled());
    struct Case {
        const char* typed;
        const char* message;
        // The value in force after the row. For a refused row it is the last accepted one, so the
        // rows depend on their order: 120, 121 and 0 all leave the 80 of the first row.
        float he;
    };
    const Case cases[] = {{"80", "", 80},
                          {"120", " he  >  h  (Undergurt)", 80}, // the depth itself would divide by zero
                          {"121", " he  >  h  (Undergurt)", 80},
                          {"0", " he < 0.1 ", 80},
                          {"0.05", "", 0.05f}};
    // All rows run in the same window. Messages() is read once per row, so each row sees only its
    // own message.
    for (const Case& c : cases) {
        Type("Txt_man_he", c.typed);
        const auto shown = Messages();
        if (std::string_view(c.message).empty())
            EXPECT_TRUE(shown.empty()) << c.typed;
        else
            EXPECT_EQ(shown, std::vector<std::string>{c.message}) << c.typed;
        EXPECT_FLOAT_EQ(g_->he, c.he) << c.typed;
    }
    // The last row left he at 0.05; 80 is put back so that the ratio below is taken at a known he
    // and the starting load of 10.
    Type("Txt_man_he", "80");
    const float ratio = g_->SplitUtilisation;
    EXPECT_EQ(Text(window_->textBox("Txt_man_he")->text()), "80");
    // The typed he stays, and the ratio follows the load.
    Type("Txt_last", "20");
    EXPECT_FLOAT_EQ(g_->he, 80);
    // Doubling the load from 10 to 20 doubles the ratio only if he stays put. Had he been computed
    // anew, the factor would not be 2.
    EXPECT_NEAR(g_->SplitUtilisation, 2 * ratio, 1e-5);
    EXPECT_EQ(Text(window_->textBox("Txt_man_he")->text()), "80");
    // Unticking computes he again.
    window_->check("Check_man")->click();
    EXPECT_FLOAT_EQ(g_->he, 60);
    EXPECT_EQ(Text(window_->textBox("Txt_man_he")->text()), "60");
    // Ticked again, the box shows the computed he, and that is the he in force; the 80 typed
    // before is no longer shown anywhere.
    window_->check("Check_man")->click();
    // Another load forces a new calculation, which would bring the old 80 back if it were still
    // kept somewhere.
    Type("Txt_last", "15");
    EXPECT_FLOAT_EQ(g_->he, 60);
    EXPECT_EQ(Text(window_->textBox("Txt_man_he")->text()), "60");
}

// The connection code tells which member is double: 1.1 neither, 1.2 member 1, 1.3 member 2.
// Doubling one member disables the option to double the other, and making it single again enables
// it.
TEST_F(InputsTest, OnlyOneMemberCanBeDoubled) {
    Start("Eng");
    window_->option("Opt_dob_1")->click();
    EXPECT_EQ(g_->ConnectionCode.str(), "1.2");
    EXPECT_FALSE(window_->option("Opt_dob_2")->isEnabled());
    window_->option("Opt_enk_1")->click();
    EXPECT_EQ(g_->ConnectionCode.str(), "1.1");
    EXPECT_TRUE(window_->option("Opt_dob_2")->isEnabled());
    window_->option("Opt_dob_2")->click();
    EXPECT_EQ(g_->ConnectionCode.str(), "1.3");
    EXPECT_FALSE(window_->option("Opt_dob_1")->isEnabled());
    EXPECT_TRUE(window_->option("Opt_enk_1")->isChecked());
    EXPECT_EQ(g_->Member1Double, kFalse);
}

// A type button puts the connection back to a plain state: single members, computed he, first
// spacing and the angle belonging to the type. Button n selects ConnectionType n + 1.
TEST_F(InputsTest, TypeButtonsSetTheAngleAndSingleMembers) {
    struct Case {
        int button;
        float alpha;
        const char* shown;
        bool angleEnabled;
        const char* member1;
    };
    // Button 2 comes last on purpose of the checks: after buttons 3 and 4 have fixed the angle at
    // 90 and locked its box, it must return to 27 and be editable again.
    const Case cases[] = {{1, 27, "27.0", true, "Beam"},
                          {3, 90, "90.0", false, "Beam"},
                          {4, 90, "90.0", false, "Beam"},
                          {2, 27, "27.0", true, "Top chord "}};
    Start("Eng");
    for (const Case& c : cases) {
        // Every round first spoils what the button has to reset, so that a value left over from
        // the round before cannot satisfy the checks.
        window_->option("Opt_dob_1")->click();
        window_->check("Check_man")->click();
        // A click toggles the check box, so this holds only if the previous round really left it
        // unticked.
        ASSERT_EQ(g_->ManualHeOn, kTrue);
        g_->Alpha = 33;
        g_->SpacingIndex = 4;
        window_->button("Cmd_type(" + std::to_string(c.button) + ")")->click();
        EXPECT_EQ(g_->ConnectionType, c.button + 1);
        EXPECT_FLOAT_EQ(g_->Alpha, c.alpha);
        EXPECT_EQ(Text(window_->textBox("Txt_alp")->text()), c.shown);
        EXPECT_EQ(window_->textBox("Txt_alp")->isEnabled(), c.angleEnabled);
        EXPECT_EQ(g_->Member1Single, kTrue);
        EXPECT_EQ(g_->Member2Single, kTrue);
        EXPECT_EQ(g_->Member1Double, kFalse);
        EXPECT_TRUE(window_->option("Opt_enk_1")->isChecked());
        EXPECT_TRUE(window_->option("Opt_dob_2")->isEnabled());
        EXPECT_EQ(g_->ManualHeOn, kFalse);
        EXPECT_FALSE(window_->check("Check_man")->isChecked());
        EXPECT_EQ(g_->SpacingIndex, 0);
        EXPECT_EQ(Text(window_->frame("Fra_snitt_1")->title()), c.member1);
        EXPECT_TRUE(window_->lastRun().complete());
    }
}

TEST_F(InputsTest, FastenerOptionChoosesTheD62Connector) {
    Start("Nor");
    // Starts from another index than the expected 1, which proves that the option sets the
    // connector itself.
    g_->ConnectorIndex = 4;
    window_->option("Opt_bolt_bulldog(1)")->click();
    EXPECT_EQ(g_->UseConnectors, kTrue);
    EXPECT_EQ(g_->BoltsOnly, kFalse);
    EXPECT_EQ(g_->ConnectorIndex, 1);
    EXPECT_FLOAT_EQ(g_->ConnectorDiameter, 62);
    EXPECT_EQ(Text(window_->list("Comb_bulldog")->currentText()), "Tosidig D62");
    EXPECT_TRUE(window_->control("Fra_bulldog")->isVisible());
    EXPECT_TRUE(window_->control("Fra_av_bulldog")->isVisible());
    EXPECT_FALSE(window_->label("Lbl_bulldog_kap2")->text().isEmpty());
    // D50 counts as 48 mm in the spacing rules.
    window_->list("Comb_bulldog")->setCurrentIndex(0);
    // Qt does not send the activated signal for a selection made from code, so the tests select
    // the entry and then call the handler themselves.
    window_->Comb_bulldog_Click();
    EXPECT_FLOAT_EQ(g_->ConnectorDiameter, 48);
    window_->option("Opt_bolt_bulldog(0)")->click();
    // Going back to bolts only must also hide the connector frame.
    EXPECT_EQ(g_->UseConnectors, kFalse);
    EXPECT_FALSE(window_->control("Fra_bulldog")->isVisible());
}

TEST_F(InputsTest, ListsStoreTheirChoice) {
    Start("Eng");
    // Set to something other than 0 so that the reset caused by the new bolt count can be seen.
    // The change of diameter below is checked the same way, after the spacing has been set to
    // index 2.
    g_->SpacingIndex = 3;
    window_->list("Comb_ant_bolt")->setCurrentIndex(4);
    window_->Comb_ant_bolt_Click();
    EXPECT_EQ(g_->NumberOfBolts, 6);
    EXPECT_EQ(g_->SpacingIndex, 0); // another count resets the spacing to 5 d
    window_->list("Comb_bolt_avstand")->setCurrentIndex(2);
    window_->Comb_bolt_avstand_Click();
    // Index 0 stands for 5 d and index 2 for 7 d; with the bolt diameter of 20 in force here that
    // gives 140.
    EXPECT_FLOAT_EQ(g_->a1_nef, 7 * 20);
    window_->list("Comb_bolter")->setCurrentIndex(1);
    window_->Comb_bolter_Click();
    EXPECT_FLOAT_EQ(g_->d, 16);
    EXPECT_EQ(g_->SpacingIndex, 0);
    window_->list("cboMat")->setCurrentIndex(7);
    window_->cboMat_Click();
    EXPECT_FLOAT_EQ(g_->rho_k, 350);
    window_->list("cboProf2")->setCurrentIndex(10);
    window_->cboProf2_Click();
    // The list position is also the index into the profile table, so the order of the two must
    // stay the same.
    EXPECT_FLOAT_EQ(g_->h2, g_->ProfileTable[10].h);
    // While code fills controls, the guarded handlers do nothing.
    g_->SuppressRecalc = kTrue;
    window_->list("cboMat")->setCurrentIndex(8);
    window_->cboMat_Click();
    // The list now stands at 8 while the stored index keeps the 7 chosen above, which shows that
    // the handler returned without storing.
    EXPECT_EQ(g_->MaterialIndex, 7);
    g_->SuppressRecalc = kFalse;
}

TEST_F(InputsTest, SpacingListOnlyForLayoutsWithARowAlongTheGrain) {
    Start("Eng");
    EXPECT_TRUE(window_->list("Comb_bolt_avstand")->isVisible()); // 1.2.b
    window_->button("Cmd_boltetype(0)")->click();
    EXPECT_EQ(g_->ArrangementLabel.str(), "1.2.a");
    EXPECT_FALSE(window_->list("Comb_bolt_avstand")->isVisible());
    EXPECT_FALSE(window_->label("lbl_txt_avstand")->isVisible());
    window_->button("Cmd_boltetype(1)")->click();
    EXPECT_TRUE(window_->list("Comb_bolt_avstand")->isVisible());
    // The list was made visible just before, so finding it hidden afterwards is an effect of the
    // bolt count. This count also rules out the layout of button 0.
    window_->list("Comb_ant_bolt")->setCurrentIndex(0);
    window_->Comb_ant_bolt_Click();
    EXPECT_FALSE(window_->button("Cmd_boltetype(0)")->isEnabled());
    EXPECT_FALSE(window_->list("Comb_bolt_avstand")->isVisible());
}

TEST_F(InputsTest, ClassWindowChangesKmod) {
    Start("Eng");
    // Set before Activate, which carries the stored classes over to the options. Classes count
    // from 1 and options from 0, so load duration class 4 ticks option 3 and service class 2 ticks
    // option 1.
    g_->LoadDurationClass = 4;
    g_->ServiceClass = 2;
    Frm_tarvik_fak_klass& classes = window_->ClassWindow();
    classes.Activate();
    EXPECT_TRUE(classes.Opt_Lastvarighet(3)->isChecked());
    EXPECT_TRUE(classes.Opt_klimaklasse(1)->isChecked());
    EXPECT_EQ(Text(classes.windowTitle()), "Classes");
    EXPECT_EQ(Text(classes.Opt_Lastvarighet(4)->text()), "Instantaneous action");
    classes.Opt_klimaklasse(2)->click();
    EXPECT_EQ(g_->ServiceClass, 3);
    // The main window follows the click at once, without the class window being closed.
    EXPECT_EQ(Text(window_->label("Lbl_kmod2")->text()), "0.70 "); // class 4 in service class 3
    EXPECT_EQ(Text(window_->label("Lbl_klima_2")->text()), "3");
    classes.Opt_Lastvarighet(4)->click();
    EXPECT_EQ(Text(window_->label("Lbl_kmod2")->text()), "0.90 ");
    EXPECT_EQ(Text(window_->label("Lbl_lastvar_2")->text()), "Instantaneous action");
    g_->SuppressRecalc = kTrue;
    classes.Opt_Lastvarighet(0)->click();
    // Option 0 would store class 1; with recalculation suppressed, the 5 from the click before
    // remains.
    EXPECT_EQ(g_->LoadDurationClass, 5);
    g_->SuppressRecalc = kFalse;
}

// Takes the partial factors through typing, refusal, saving and reading back. Each row writes the
// setup file under one decimal mark and reads it under the other.
TEST_F(InputsTest, SetupWindowFactors) {
    struct Case {
        Mark mark;
        const char* shippedLam; // the factor of laminated timber as the box shows it at start
        const char* typedLam;   // 1.4 with the other locale's mark
        const char* shownLam;
        const char* typedRefused;
        const char* shownRefused;
        const char* gm; // the main window's partial factor of the timber
        // The line of factors in the file, each followed by a semicolon. Since the semicolon
        // separates the fields, a decimal comma can stand inside them.
        const char* saved;
        Mark readBackIn;
        const char* shownBack;
    };
    // The setup file is written with the user's own mark, and read back whatever mark it holds.
    const Case cases[] = {
        {Mark::Point, "1.25", "1,4", "1.40", "0.1", "0.10", "1.30 ", "1.3;1.4;1.2;1.25;", Mark::Comma,
         "1,40"},
        {Mark::Comma, "1,25", "1.4", "1,40", "0,1", "0,10", "1,30 ", "1,3;1,4;1,2;1,25;", Mark::Point,
         "1.40"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(LocaleWith(c.mark).name);
        {
            // The inner block ends the setup window, the open file and this locale before the
            // second start, which needs a locale of its own.
            const InLocale in(LocaleWith(c.mark).locale);
            Restart();
            Messages(); // the refused box of the case before is left once more as its window goes
            Start("Eng");
            // Built only after Restart and Start, because it works on the main window and
            // parameters they have just prepared.
            frmSetup setup(*g_, platform_, *window_);
            setup.show();
            Activate(setup);
            EXPECT_EQ(Text(setup.factorBox(1)->text()), c.shippedLam);
            // Does for the boxes of the setup window what Type does for the main window, including
            // the two rounds of events. leaveTo must differ from box.
            const auto type = [&](int box, const QString& text, int leaveTo) {
                TypeInto(setup.factorBox(box), text);
                setup.factorBox(leaveTo)->setFocus(Qt::MouseFocusReason);
                QApplication::processEvents();
                QApplication::processEvents();
            };
            type(1, c.typedLam, 2);
            EXPECT_FLOAT_EQ(g_->gam_lam, 1.4f);
            EXPECT_EQ(Text(setup.factorBox(1)->text()), c.shownLam);
            EXPECT_TRUE(Messages().empty());
            // The limit itself is refused: 0.1 gives the message, and the box shows it rewritten
            // as "0.10" or "0,10".
            type(0, c.typedRefused, 2);
            EXPECT_EQ(Messages(), std::vector<std::string>{"Number is <= 0.1 "});
            EXPECT_EQ(Text(setup.factorBox(0)->text()), c.shownRefused);
            EXPECT_FLOAT_EQ(g_->gam_timb, 1.3f); // refused: the last accepted factor stays in use
            EXPECT_TRUE(setup.factorBox(0)->hasFocus());
            EXPECT_EQ(Text(window_->label("lbl_gm")->text()), c.gm);
            // The refusal wrote the box's text, but the value is still refused when the box is
            // left again.
            setup.factorBox(2)->setFocus(Qt::MouseFocusReason);
            QApplication::processEvents();
            QApplication::processEvents();
            EXPECT_EQ(Messages(), std::vector<std::string>{"Number is <= 0.1 "});
            EXPECT_TRUE(setup.factorBox(0)->hasFocus());
            EXPECT_TRUE(MainWindowTest::IsGreen(setup.factorBox(0)));
            // Enter walks the four boxes round.
            setup.factorBox(3)->setFocus(Qt::MouseFocusReason);
            QApplication::processEvents();
            QTest::keyClick(setup.factorBox(3), Qt::Key_Return);
            QApplication::processEvents();
            EXPECT_TRUE(setup.factorBox(0)->hasFocus());
            setup.Cmd_save_Click();
            QFile file(QString::fromStdString((Folder() / "Varnoksetup.csv").string()));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            // Compared byte for byte, line ends included. The first factor is saved as 1.3
            // although its box shows 0.10, so the file takes the accepted values and not the texts
            // of the boxes.
            EXPECT_EQ(file.readAll().toStdString(), "FileName:;Varnoksetup.csv;\r\nLanguage;Eng\r\n0;1;2;"
                                                    "3\r\ngam_timb;gam_lam;gam_kerto;gam_k-bjelke\r\n" +
                                                        std::string(c.saved) + "\r\n");
            EXPECT_FLOAT_EQ(g_->Setup.gam_lam, 1.4f);
        }
        // The next start, on a desktop with the other mark, reads the file just written.
        SCOPED_TRACE(std::string("read back in the ") + LocaleWith(c.readBackIn).name);
        // The text of the file still carries the mark of the first locale, so 1,4 has to be read
        // as 1.4 on a point desktop and the reverse.
        const InLocale in(LocaleWith(c.readBackIn).locale);
        Restart();
        StartIn(""); // no setup file of the fixture's: the one saved stays
        EXPECT_EQ(g_->LanguageCode.str(), "Eng");
        EXPECT_FLOAT_EQ(g_->gam_lam, 1.4f);
        EXPECT_FLOAT_EQ(g_->gam_timb, 1.3f);
        frmSetup setup(*g_, platform_, *window_);
        // The box shows the factor with the mark of the present locale, whichever mark the file
        // holds.
        EXPECT_EQ(Text(setup.factorBox(1)->text()), c.shownBack);
    }
}

// Switching language changes the texts of both windows at once, while the language kept in Setup
// follows only on OK or Save.
TEST_F(InputsTest, SetupWindowLanguageSwitch) {
    Start("Eng");
    window_->option("Opt_bolt_bulldog(1)")->click();
    window_->list("Comb_bulldog")->setCurrentIndex(3);
    window_->Comb_bulldog_Click();
    // Makes sure that a connector other than the default is chosen, since the switch is expected
    // to bring the choice back to index 1.
    ASSERT_EQ(g_->ConnectorIndex, 3);
    frmSetup setup(*g_, platform_, *window_);
    setup.Cmd_nor_Click();
    EXPECT_EQ(g_->LanguageCode.str(), "Nor");
    EXPECT_EQ(Text(window_->frame("Fra_valgfri")->title()), "Valgfri (mm)");
    EXPECT_EQ(Text(window_->option("Opt_bolt_bulldog(0)")->text()), "Bare bolter");
    EXPECT_EQ(Text(window_->list("Comb_bulldog")->currentText()), "Tosidig D62");
    EXPECT_EQ(g_->ConnectorIndex, 1);
    EXPECT_EQ(Text(setup.Cmd_save()->text()), "Lagre på fil");
    EXPECT_EQ(Text(setup.frame(2)->title()), "Partialfaktorer");
    EXPECT_EQ(g_->Setup.Language.str(), "Eng"); // not until OK or Save
    setup.Cmd_eng_Click();
    // Still the same connector, now under its English name.
    EXPECT_EQ(Text(window_->list("Comb_bulldog")->currentText()), "Double-sided D62");
    setup.Cmd_nor_Click();
    setup.Cmd_ok_Click();
    EXPECT_EQ(g_->Setup.Language.str(), "Nor");
}

TEST_F(InputsTest, SetupFileThatCannotBeWrittenGivesAMessage) {
    Start("Nor");
    frmSetup setup(*g_, platform_, *window_);
    // Changed only after the start, so that starting up is not affected. Opening a file for
    // writing does not create missing folders, so the save must fail and report it in the chosen
    // language.
    g_->AppPath = (Folder() / "no-such-folder").string();
    setup.Cmd_save_Click();
    EXPECT_EQ(Messages(), std::vector<std::string>{" Oppsettfilen kunne ikke lagres "});
}
