/*
 * Starts the main window through the shared fixture and compares what its controls show with the
 * state in g_, for the start in both languages, for runs that stop, for two screen resolutions and
 * for the About window. StartIn comes before any use of window_ or g_. A test that edits g_
 * directly must then call Recalculate, because the labels follow a run and not the assignment. The
 * two MainLayout tests need no window: they work on rectangles in twips, first placing the
 * controls and then letting some of them grow.
 */
#include "WindowFixture.h"

#include "MainLayout.h"
#include "PictureBox.h"
#include "frmAbout.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace varnok;
using namespace varnok::test;

TEST_F(MainWindowTest, StartsInEnglishWithTheShippedFiles) {
    StartIn("Eng");
    frmMain& w = *window_;
    EXPECT_EQ(Text(w.windowTitle()), "Varnok: New File");
    EXPECT_EQ(g_->SuppressRecalc, kFalse);

    // Lists: two empty entries above the tables, the fixed lists in full.
    EXPECT_EQ(w.list("cboMat")->count(), 39);
    // Two of the 39 entries are these blanks, which leaves 37 from the table; the 222 entries of
    // each profile list leave 220 in the same way. An index into such a list is therefore two
    // ahead of the table row.
    EXPECT_EQ(Text(w.list("cboMat")->itemText(0)), "");
    EXPECT_EQ(Text(w.list("cboMat")->itemText(1)), "");
    EXPECT_EQ(Text(w.list("cboMat")->currentText()), "C16");
    EXPECT_EQ(w.list("cboProf1")->count(), 222);
    EXPECT_EQ(w.list("cboProf2")->count(), 222);
    EXPECT_EQ(Text(w.list("cboProf1")->currentText()), "T  28x95");
    EXPECT_EQ(Text(w.list("cboProf2")->currentText()), "T  34x120");
    EXPECT_EQ(w.list("Comb_bolter")->count(), 8);
    EXPECT_EQ(Text(w.list("Comb_bolter")->currentText()), "M20x8.8");
    EXPECT_EQ(Text(w.list("Comb_bolter")->itemText(3)), "M24x4.6");
    EXPECT_EQ(w.list("Comb_ant_bolt")->count(), 5);
    // The text is not simply the index plus one: index 1 reads 2 and index 2 means three bolts,
    // but the fifth and last entry, index 4, reads 6.
    EXPECT_EQ(Text(w.list("Comb_ant_bolt")->itemText(4)), "6");
    EXPECT_EQ(Text(w.list("Comb_ant_bolt")->currentText()), "2");
    EXPECT_EQ(w.list("Comb_bolt_avstand")->count(), 16);
    EXPECT_EQ(Text(w.list("Comb_bolt_avstand")->itemText(15)), "20d");
    EXPECT_EQ(Text(w.list("Comb_bolt_avstand")->currentText()), "5d");
    EXPECT_EQ(w.list("Comb_bulldog")->count(), 5);
    EXPECT_EQ(Text(w.list("Comb_bulldog")->itemText(0)), "Double-sided D50");
    EXPECT_EQ(Text(w.list("Comb_bulldog")->currentText()), "Double-sided D62");

    // A sample of captions.
    EXPECT_EQ(Text(w.option("Opt_bolt_bulldog(0)")->text()), "Only bolts");
    EXPECT_EQ(Text(w.option("Opt_bolt_bulldog(1)")->text()), "Bolts and plate connectors");
    EXPECT_EQ(Text(w.frame("Fra_valgfri")->title()), "Optional (mm)");
    // The comparison is exact, so the blank at the end is part of the expected caption, as it is
    // in many of the value labels below.
    EXPECT_EQ(Text(w.frame("Fra_snitt_1")->title()), "Top chord ");
    EXPECT_EQ(Text(w.frame("Fra_b2_h2")->title()), "Bottom chord bxh");
    EXPECT_EQ(Text(w.frame("Fra_bolt_kap")->title()), "Capasity of the connection(kN)");
    EXPECT_EQ(Text(w.label("Lbl_bolt_kontroll")->text()), "Control ");
    EXPECT_EQ(Text(w.menuEntry("mnuprint")->text()), "Print");
    EXPECT_EQ(Text(w.menuEntry("mnuFileItem(3)")->text()), "Save as");
    // In a Qt menu text a single ampersand marks the shortcut letter and a doubled one shows as
    // one ampersand, so the user reads "User & Theory Manual".
    EXPECT_EQ(Text(w.menuEntry("mmuTheory")->text()), "&User && Theory Manual");
    EXPECT_EQ(g_->AboutDescription, "Calculation of bolts according to Eurocode 5");
    EXPECT_EQ(g_->AboutVersion, "Version  1.2.0");

    // The start-up results in their labels and masks (worked out in the model's tests).
    EXPECT_EQ(Text(w.textBox("txtprosjekt")->text()), "Project 1");
    EXPECT_EQ(Text(w.textBox("txtid")->text()), "Bolt Connections -1");
    EXPECT_EQ(Text(w.textBox("Txt_last")->text()), "10.0");
    EXPECT_EQ(Text(w.textBox("Txt_alp")->text()), "25.0");
    EXPECT_EQ(Text(w.textBox("Txt_b1")->text()), "28.0");
    EXPECT_EQ(Text(w.textBox("Txt_h2")->text()), "120.0");
    EXPECT_EQ(Text(w.label("Lbl_kmod2")->text()), "0.60 ");
    EXPECT_EQ(Text(w.label("lbl_gm")->text()), "1.30 ");
    EXPECT_EQ(Text(w.label("lbl_densitet2")->text()), "310 ");
    EXPECT_EQ(Text(w.label("Lbl_fc90k2")->text()), "2.2 ");
    EXPECT_EQ(Text(w.label("Lbl_skive_diameter2")->text()), "60.0 ");
    EXPECT_EQ(Text(w.label("Lbl_lastvar_2")->text()), "Permanent action    ");
    EXPECT_EQ(Text(w.label("Lbl_bolt_kap2")->text()), "4.2 ");
    EXPECT_EQ(Text(w.label("Lbl_2_nef_max")->text()), "1.47 ");
    // The figure fits load over unrounded capacity: 10.0 / 4.18 gives 2.39, while the displayed
    // 4.2 would give 2.38. Recomputing it from the labels can therefore differ in the last digit.
    EXPECT_EQ(Text(w.label("Lbl_uf")->text()), "2.39 ");
    EXPECT_TRUE(w.label("Lbl_uf")->font().bold());
    EXPECT_EQ(w.label("Lbl_uf")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(Text(w.label("Lbl_tverr_2")->text()), "1.76");
    EXPECT_EQ(Text(w.textBox("Txt_man_he")->text()), "60");
    EXPECT_TRUE(w.option("Opt_bolt_bulldog(0)")->isChecked());
    EXPECT_TRUE(w.option("Opt_trykk")->isChecked());
    EXPECT_TRUE(w.option("Opt_stand")->isChecked());
    EXPECT_FALSE(w.frame("Fra_valgfri")->isEnabled());
    // The buttons count from 0 and the stored ConnectionType from 1, so a checked button 0 goes
    // with type 1.
    EXPECT_TRUE(w.button("Cmd_type(0)")->isChecked());
    EXPECT_TRUE(w.button("Cmd_boltetype(0)")->isEnabled());
    // isVisible is also false for a child of a window that is not shown. The visible list two
    // lines down proves that the window is up, so these two frames are really hidden.
    EXPECT_FALSE(w.control("Fra_bulldog")->isVisible());
    EXPECT_FALSE(w.control("Fra_av_bulldog")->isVisible());
    EXPECT_TRUE(w.list("Comb_bolt_avstand")->isVisible());
    EXPECT_TRUE(w.menuEntry("mnuprint")->isEnabled());
    EXPECT_TRUE(w.button("Cmd_detail")->isEnabled());
    EXPECT_TRUE(w.notValidText().isEmpty());

    // The figures of the run, in boxes that do not cut them off, and both tables drawn.
    for (const char* box : {"Pic_forbindelse", "Pic_av_bolter", "Pic_av_bulldog"}) {
        const PictureBox* p = w.pictureBox(box);
        // A fatal check, since an empty picture would make the two size comparisons below
        // meaningless.
        ASSERT_FALSE(p->picture().IsEmpty()) << box;
        // contentsRect leaves out the frame of the box, so a border cannot cover the edge of the
        // figure unnoticed.
        EXPECT_GE(p->contentsRect().width(), p->picture().NaturalSize().width()) << box;
        EXPECT_GE(p->contentsRect().height(), p->picture().NaturalSize().height()) << box;
    }
    EXPECT_TRUE(w.pictureBox("Pic_av_bolter")->picture().Name().contains("Pic1_2_b"));
    EXPECT_GT(w.pictureBox("Pic_av_bolter_dif")->DrawnCount(), 0);
    EXPECT_GT(w.pictureBox("Pic_av_bulldog_dif")->DrawnCount(), 0);
}

TEST_F(MainWindowTest, StartsInNorwegian) {
    StartIn("Nor");
    frmMain& w = *window_;
    EXPECT_EQ(Text(w.windowTitle()), "Varnok: Ny Fil");
    EXPECT_EQ(Text(w.list("Comb_bulldog")->currentText()), "Tosidig D62");
    EXPECT_EQ(Text(w.option("Opt_bolt_bulldog(0)")->text()), "Bare bolter");
    EXPECT_EQ(Text(w.option("Opt_bolt_bulldog(1)")->text()), "Bolter og tannede forbinder");
    EXPECT_EQ(Text(w.frame("Fra_valgfri")->title()), "Valgfri (mm)");
    EXPECT_EQ(Text(w.frame("Fra_snitt_1")->title()), "Overgurt ");
    EXPECT_EQ(Text(w.frame("Fra_av_bulldog")->title()), "Avstand mellom tannete forbindere (mm)");
    EXPECT_EQ(Text(w.menuEntry("mnuprint")->text()), "Skriv ut");
    EXPECT_EQ(Text(w.menuEntry("mnuFileItem(1)")->text()), "Åpne");
    EXPECT_EQ(Text(w.label("Lbl_lastvar_1")->text()), "Lastvarighetsklasse = ");
    // The text is padded to twenty characters, nine letters and eleven blanks here, the same
    // length as the English text with its sixteen characters and four blanks.
    EXPECT_EQ(Text(w.label("Lbl_lastvar_2")->text()), "Permanent           ");
    EXPECT_EQ(Text(w.textBox("txtprosjekt")->text()), "Prosjekt 1");
    EXPECT_EQ(g_->AboutVersion, "Versjon  1.2.0");
}

TEST_F(MainWindowTest, MissingSetupFileStartsInNorwegianWithTheShippedFactors) {
    // The empty language stands for a start without a setup file. The program then has to supply
    // both the language and the factors itself.
    StartIn("");
    frmMain& w = *window_;
    EXPECT_EQ(g_->LanguageCode.str(), "Nor");
    EXPECT_EQ(Text(w.windowTitle()), "Varnok: Ny Fil");
    EXPECT_EQ(Text(w.option("Opt_bolt_bulldog(0)")->text()), "Bare bolter");
    EXPECT_FLOAT_EQ(g_->gam_timb, 1.3f);
    EXPECT_FLOAT_EQ(g_->gam_k_bjelke, 1.25f);
    EXPECT_EQ(Text(w.label("lbl_gm")->text()), "1.30 ");
    // The same utilisation as in the English start, which shows that the fallback factors lead to
    // the same result as the shipped file.
    EXPECT_EQ(Text(w.label("Lbl_uf")->text()), "2.39 ");
}

TEST_F(MainWindowTest, NotValidStartShowsNoUtilisation) {
    // A material table without rows: the start's strength class is empty.
    StartIn("Eng");
    frmMain& w = *window_;
    // Index 0 is one of the blank entries at the top of the material list, so the run finds no
    // strength class to calculate with.
    g_->MaterialIndex = 0;
    w.Recalculate();
    // The start had already filled these labels with 2.39 and 4.2. Empty texts show that a run
    // that stops clears the earlier results instead of leaving them on view.
    EXPECT_EQ(Text(w.label("Lbl_uf")->text()), "");
    EXPECT_EQ(Text(w.label("Lbl_bolt_kap2")->text()), "");
    EXPECT_FALSE(w.menuEntry("mnuprint")->isEnabled());
    EXPECT_FALSE(w.button("Cmd_detail")->isEnabled());
    EXPECT_EQ(Text(w.notValidText()), "The strength class lacks density, compression strength or type");
}

TEST_F(MainWindowTest, ConnectorMisfitShowsItsMessage) {
    StartIn("Nor");
    // The choice is held in two flags that must be opposites, so a test that sets the state by
    // hand has to change both.
    g_->UseConnectors = kTrue;
    g_->BoltsOnly = kFalse;
    g_->ConnectorIndex = 0;
    // An entry names size and grade together, so M20 occurs at more than one index: 6 here is
    // M20x8.8, the entry selected at the start.
    g_->BoltSizeIndex = 6; // M20 does not fit D50
    window_->Recalculate();
    // Fatal, because the lines below read element 0, which does not exist if no message came up.
    ASSERT_EQ(platform_.fakeMessageBoxes.shown.size(), 1u);
    EXPECT_EQ(platform_.fakeMessageBoxes.shown[0].text, "Bruk større forbinder eller mindre bolt");
    EXPECT_FALSE(platform_.fakeMessageBoxes.shown[0].exclamation);
    EXPECT_EQ(Text(window_->label("Lbl_uf")->text()), "");
    // Besides the message, the list that holds the unsuitable choice gets a green background,
    // which points the user to the control to change.
    EXPECT_EQ(window_->list("Comb_bulldog")->palette().color(QPalette::Base), QColor(0, 255, 0));
    EXPECT_FALSE(window_->menuEntry("mnuprint")->isEnabled());
}

// The layout in twips at the reference size, and the same twips on a 120 dpi screen.
TEST(MainLayout, ProportionsAtTheReferenceSize) {
    MainLayout L = StoredMainLayout();
    // A twip is 1/1440 inch, so a pixel is 1440 / 96 = 15 twips at the reference size. That gives
    // W = 15360 and H = 0.965 * 11520 = 11116.8.
    const double W = StartWindowWidthTwips(96), H = StartWindowHeightTwips(96);
    EXPECT_DOUBLE_EQ(W, 1024 * 15);
    EXPECT_DOUBLE_EQ(H, 0.965 * 768 * 15);
    // At 120 dpi a pixel is only 12 twips, yet the window keeps its size in twips. The screen
    // resolution enters only in the conversion to pixels, where 15360 / 12 gives 1280.
    EXPECT_NEAR(StartWindowWidthTwips(120), W, 1e-9);
    EXPECT_NEAR(StartWindowHeightTwips(120), H, 1e-9);
    PlaceMainWindowControls(L, W, H);
    const TwipsRect in = L.at("fra_input");
    // The expected numbers are shares of the window width: 0.005 * 15360 = 76.8 and 0.45 * 15360 =
    // 6912.
    EXPECT_NEAR(in.Left, 76.8, 1e-9);
    EXPECT_NEAR(in.Width, 6912, 1e-9);
    EXPECT_NEAR(in.Height, 0.93 * H, 1e-9);
    // The two columns must fit side by side: the second starts at 76.8 + 6912 + 75 = 7063.8 and,
    // 8140.8 wide, ends at 15204.6, inside the 15360 of the window.
    EXPECT_NEAR(L.at("Fra_results").Left, in.Right() + 75, 1e-9);
    EXPECT_NEAR(L.at("Fra_results").Width, 0.53 * W, 1e-9);
    EXPECT_NEAR(L.at("Fra_type").Height, 0.135 * 6912, 1e-9); // 933.1: the column's width
    EXPECT_NEAR(L.at("Comb_bulldog").Width, 1815, 1e-9);
    EXPECT_NEAR(L.at("Fra_bulldog").Left, L.at("Fra_bolter").Right() + 100, 1e-9);
    EXPECT_NEAR(L.at("Fra_bulldog").Top, L.at("Fra_bolter").Top, 1e-9);
    // The input column's panels end about 100 twips above its bottom.
    EXPECT_NEAR(in.Height - L.at("Fra_bolt_for").Bottom(), 100, 10);
    // The panel starts 400 twips inside the right edge of the picture box, so the two overlap
    // horizontally on purpose of the expected layout and a change to one edge moves the other.
    EXPECT_NEAR(L.at("Fra_av_bolter_verdier").Left, L.at("Pic_av_bolter").Right() - 400, 1e-9);
    EXPECT_NEAR(L.at("Lbl_strek").Top, L.at("Lbl_bolt_kontroll").Top - 50, 1e-9);
    // This position is derived from the left edge of another control, so moving Fra_nef moves the
    // label as well.
    EXPECT_NEAR(L.at("lbl_txt_avstand").Left, 0.02 * L.at("Fra_nef").Left, 1e-9);
    EXPECT_NEAR(L.at("Fra_av_bulldog").Top, L.at("fra_av_bolter").Bottom() + 10, 1e-9);
    EXPECT_NEAR(L.at("Pic_av_bulldog_dif").Width, 0.95 * L.at("Fra_av_bulldog_verdier").Width, 1e-9);
    EXPECT_NEAR(L.at("Pic_av_bolter_dif").Width, 0.96 * L.at("Fra_av_bolter_verdier").Width, 1e-9);
}

// After the placement a few controls grow into the room beside them: they keep their places,
// stay inside their containers and run into no control that they were clear of.
TEST(MainLayout, GrowingIntoTheFreeRoomMovesNothingAndCoversNothing) {
    const double W = StartWindowWidthTwips(96), H = StartWindowHeightTwips(96);
    MainLayout placed = StoredMainLayout();
    PlaceMainWindowControls(placed, W, H);
    // A copy, so that the rectangles before and after the growth can be compared control by
    // control.
    MainLayout grown = placed;
    GrowIntoFreeRoom(grown, W, H);
    // Two rectangles are clear if one ends before the other begins in at least one direction.
    // Edges that touch count as clear: one ending at 100 and one starting at 100 do not overlap.
    const auto clear = [](const TwipsRect& a, const TwipsRect& b) {
        return a.Right() <= b.Left || b.Right() <= a.Left || a.Bottom() <= b.Top || b.Bottom() <= a.Top;
    };
    for (const ControlEntry& c : MainWindowControls()) {
        const TwipsRect& was = placed.at(std::string(c.name));
        const TwipsRect& is = grown.at(std::string(c.name));
        // Exact equality without a tolerance, because growing must not recompute the position at
        // all.
        EXPECT_EQ(is.Left, was.Left) << c.name;
        EXPECT_EQ(is.Top, was.Top) << c.name;
        EXPECT_GE(is.Width, was.Width) << c.name;
        EXPECT_GE(is.Height, was.Height) << c.name;
        // A control that kept its size is not held to the rules below; they concern what the
        // growth itself causes.
        if (is.Width == was.Width && is.Height == was.Height) continue;
        // A control's position is relative to its container, so its limits are the container's
        // width and height and not its right and bottom edges. The grown container is used because
        // it may have grown too.
        const TwipsRect room = c.parent.empty() ? TwipsRect{0, 0, W, H} : grown.at(std::string(c.parent));
        EXPECT_LE(is.Right(), room.Width) << c.name;
        EXPECT_LE(is.Bottom(), room.Height) << c.name;
        for (const ControlEntry& other : MainWindowControls()) {
            // Only controls of the same container share an origin, so only their rectangles can be
            // compared directly.
            if (other.parent != c.parent || other.name == c.name) continue;
            // Pairs that overlapped before the growth are passed over, since the growth did not
            // cause that.
            if (!clear(was, placed.at(std::string(other.name)))) continue;
            // Both sides are taken after the growth, which also catches two neighbours that grow
            // into the same gap.
            EXPECT_TRUE(clear(is, grown.at(std::string(other.name)))) << c.name << " covers " << other.name;
        }
    }
}

TEST_F(MainWindowTest, WindowAndControlsScaleWithTheDpi) {
    struct Case {
        int dpi;
        int width, height; // window, pixels
    };
    // The heights follow from 11116.8 twips: 11116.8 / 15 = 741.12 and 11116.8 / 12 = 926.4, which
    // become 741 and 926 whole pixels.
    for (const Case c : {Case{96, 1024, 741}, Case{120, 1280, 926}}) {
        Restart();
        StartIn("Eng", c.dpi);
        EXPECT_EQ(window_->width(), c.width);
        EXPECT_EQ(window_->height(), c.height);
        const QRect input = window_->control("fra_input")->geometry();
        // Twips times dpi over 1440 gives 460.8 pixels at 96 dpi and 576 at 120. The tolerance of
        // 1.5 leaves room for rounding to whole pixels.
        EXPECT_NEAR(input.width(), 6912.0 * c.dpi / 1440, 1.5) << c.dpi;
        EXPECT_NEAR(window_->list("Comb_bulldog")->width(), 1815.0 * c.dpi / 1440, 1.5) << c.dpi;
        EXPECT_NEAR(window_->control("Fra_type")->height(), 933.12 * c.dpi / 1440, 1.5) << c.dpi;
    }
}

TEST_F(MainWindowTest, AboutWindow) {
    StartIn("Nor");
    {
        // The inner block destroys this window before the language changes, so the English check
        // below is made on a newly built one.
        frmAbout about(*g_, platform_, window_.get());
        EXPECT_EQ(Text(about.windowTitle()), "Om Varnok");
        EXPECT_EQ(Text(about.ab(1)->text()), "Varnok");
        EXPECT_EQ(Text(about.ab(2)->text()), "Beregning av bolteforbindelser ifølge Eurocode 5");
        EXPECT_EQ(Text(about.ab(3)->text()), "Versjon  1.2.0");
        EXPECT_EQ(about.ab(5)->palette().color(QPalette::WindowText), QColor(0, 85, 152));
        // The fake shell now refuses, so the link must return false and show one warning; after
        // the switch back, the request itself is checked.
        platform_.fakeShell.succeed = false;
        EXPECT_FALSE(about.OpenLink(5));
        ASSERT_EQ(platform_.fakeMessageBoxes.shown.size(), 1u);
        EXPECT_EQ(platform_.fakeMessageBoxes.shown[0].text, " There was an error when trying to open a default browser ");
        EXPECT_TRUE(platform_.fakeMessageBoxes.shown[0].exclamation);
        platform_.fakeShell.succeed = true;
        EXPECT_TRUE(about.OpenLink(6));
        EXPECT_EQ(platform_.fakeShell.requests.back(), "mail:" + g_->AboutMail);
    }
    // Only the language code changes, without a new start, so the title has to follow from the
    // code at the moment the window is built.
    g_->LanguageCode = "Eng";
    frmAbout about(*g_, platform_, window_.get());
    EXPECT_EQ(Text(about.windowTitle()), "About Varnok");
}
