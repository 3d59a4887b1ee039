// The explanation windows on real widgets offscreen: opened from their buttons, laid out, drawn
// once per opening, closed with "Ok".

#include "ExplanationWindows.h"

#include "Picture.h"
#include "PictureBox.h"
#include "ScreenMetrics.h"
#include "ClassAndSetupWindows.h"
#include "WindowFixture.h"
#include "modal_opening.h"

#include <QGroupBox>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace varnok::test {
namespace {

// Holds copies of what a figure box showed, because the box goes away with its window before the
// tests compare anything.
struct SeenBox {
    QRect inWindow; // geometry in the window's client area
    QSize figure;   // natural size of the picture it holds; empty when none
    QImage image;
};

// What an opening showed, read while the window was open.
struct Seen {
    // Stays false when no explanation window came up. The remaining fields are then just defaults,
    // so tests assert this before trusting them.
    bool opened = false;
    QString objectName;
    QString title;
    // Includes the window's title bar and borders, unlike clientSize. Placement is compared
    // through this one and stored sizes through the other.
    QRect frameGeometry;
    QSize clientSize;
    QRect surfaceInWindow;
    QImage surface;
    int drawnOps = 0;
    std::map<std::string, SeenBox> boxes;
    // Counts the dialog's finished signal, so that closing twice would be noticed as well as not
    // closing.
    int finished = 0;
    // Becomes null by itself when the window is destroyed, which lets a test see after closing
    // whether the window still exists.
    QPointer<ExplanationWindow> window;
};

// Maps through all parents in between, as geometry() would be relative to the direct parent alone.
// The widget must be a descendant of the given window.
QRect InWindow(const QWidget* w, const QWidget* window) {
    return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
}

// Runs open(), which shows an explanation window modal; reads the window as soon as it is up and
// presses its "Ok", or with closeCommand closes it as its title bar's close button would.
Seen OpenAndClose(const std::function<void()>& open, bool closeCommand = false) {
    Seen seen;
    // The callback and the finished handler write to the local seen by reference, so WhileOpen
    // must not return before the window has closed.
    WhileOpen({open}, [&](TextSurfaceWindow& shown) {
        // A window of another type yields null here; it is then left alone and seen.opened stays
        // false.
        auto* w = qobject_cast<ExplanationWindow*>(&shown);
        if (!w) return;
        seen.opened = true;
        seen.window = w;
        seen.objectName = w->objectName();
        seen.title = w->windowTitle();
        seen.frameGeometry = w->frameGeometry();
        seen.clientSize = w->size();
        seen.surfaceInWindow = InWindow(w->textSurface(), w);
        // Grabbing renders the surface, so the image and the count read after it describe the
        // window as painted.
        seen.surface = w->textSurface()->grab().toImage();
        seen.drawnOps = w->textSurface()->DrawnCount();
        for (const ExplanationFigureBox& b : w->row().figureBoxes) {
            PictureBox* box = w->figureBox(b.name);
            // The key is an owned string, so it remains valid after the window and its row
            // reference are gone.
            seen.boxes[std::string(b.name)] = {InWindow(box, w), box->picture().NaturalSize(),
                                               box->grab().toImage()};
        }
        // Connected before the window is closed below; a later connection would miss the signal.
        QObject::connect(w, &QDialog::finished, [&seen] { ++seen.finished; });
        if (closeCommand)
            w->close();
        else
            w->Cmd_ok()->click();
    });
    return seen;
}

// Adds to the main-window fixture a way to open any explanation window by its form. Each test
// calls StartIn first, because the openers work on window_.
class ExplanationWindowTest : public MainWindowTest {
protected:
    // The four ways the program opens an explanation window.
    std::function<void()> Opener(ExplanationForm form) {
        // Returns an action instead of performing it: opening is modal, so the click has to happen
        // inside WhileOpen, which can then reach the window. The two class windows open from the
        // class window, the others through the main window.
        switch (form) {
        case ExplanationForm::LoadDuration:
            return [this] { window_->ClassWindow().Cmd_lastvar()->click(); };
        case ExplanationForm::ServiceClass:
            return [this] { window_->ClassWindow().Cmd_klima()->click(); };
        case ExplanationForm::MaterialFactor:
            return [this] { window_->ShowMaterialFactorForm(); };
        case ExplanationForm::EffectiveNumber:
            return [this] { window_->button("Cmd_Bolt_eff_bolt")->click(); };
        case ExplanationForm::Splitting:
            return [this] { window_->button("Cmd_tverr")->click(); };
        }
        // Reached by a value outside the enumeration; calling the empty function would throw.
        return {};
    }
    Seen Open(ExplanationForm form, bool closeCommand = false) {
        return OpenAndClose(Opener(form), closeCommand);
    }
};

// Rows of the drawing that one activation makes: every text piece and the rule.
int DrawnRows(std::string_view procedure) {
    int n = 0;
    // Rows that neither print nor draw a rule are left out. The material-factor text, with 19
    // printed texts and one rule, comes to 20.
    for (const DrawnText& r : FindExplanationText(procedure).rows)
        if (IsPrinted(r) || r.style == TextStyle::Rule) ++n;
    return n;
}

TEST_F(ExplanationWindowTest, EachOpensFromItsButtonClosesWithOkAndShowsTheSameTheSecondTime) {
    for (const char* code : {"Nor", "Eng"}) {
        // Starts afresh for each language, so the captions and texts come from that code.
        StartIn(code);
        for (const ExplanationWindowRow& row : ExplanationWindowRows()) {
            SCOPED_TRACE(std::string(row.name) + " " + code);
            const Seen first = Open(row.form);
            ASSERT_TRUE(first.opened);
            // Built with an explicit length, since a string view need not end in a null character.
            EXPECT_EQ(first.objectName, QString::fromUtf8(row.name.data(), row.name.size()));
            const std::string_view caption =
                std::string_view(code) == "Eng" ? row.captionEng : row.captionNor;
            EXPECT_EQ(Text(first.title), caption);
            EXPECT_EQ(first.finished, 1);
            EXPECT_TRUE(first.window.isNull()) << "Ok leaves the window in existence";
            const std::string_view procedure = std::string_view(code) == "Eng" ? row.textEng : row.textNor;
            // Drawn once: the surface holds one text's rows, not two.
            EXPECT_EQ(first.drawnOps, DrawnRows(procedure));

            // The first window no longer exists, so this is a new one, and its equal geometry,
            // images and row count show that nothing carried over from the earlier opening.
            const Seen second = Open(row.form);
            ASSERT_TRUE(second.opened);
            EXPECT_EQ(second.title, first.title);
            EXPECT_EQ(second.frameGeometry, first.frameGeometry);
            EXPECT_EQ(second.drawnOps, first.drawnOps);
            EXPECT_TRUE(second.surface == first.surface) << "the second opening draws differently";
            // Equal sizes are required first; the lookups below would throw on a missing name,
            // while an additional box would go unnoticed.
            ASSERT_EQ(second.boxes.size(), first.boxes.size());
            for (const auto& [name, box] : first.boxes) {
                EXPECT_EQ(second.boxes.at(name).inWindow, box.inWindow) << name;
                EXPECT_TRUE(second.boxes.at(name).image == box.image) << name;
            }
        }
    }
}

// Passes true so that close() is used instead of the button. The signal must still come exactly
// once and the window must be destroyed, and a later opening must draw the same picture.
TEST_F(ExplanationWindowTest, TheCloseCommandEndsTheWindowAsOkDoes) {
    StartIn("Eng");
    for (const ExplanationWindowRow& row : ExplanationWindowRows()) {
        SCOPED_TRACE(std::string(row.name));
        const Seen closed = Open(row.form, true);
        ASSERT_TRUE(closed.opened);
        EXPECT_EQ(closed.finished, 1);
        EXPECT_TRUE(closed.window.isNull());
        const Seen again = Open(row.form);
        EXPECT_TRUE(again.surface == closed.surface);
    }
}

TEST_F(ExplanationWindowTest, AnotherLanguageCodeKeepsTheStoredCaptionAndLeavesSurfaceAndBoxesEmpty) {
    StartIn("Eng");
    // Changed after StartIn, so the main window comes up in English and the explanation windows
    // alone are opened under the unmatched code.
    g_->LanguageCode = "eng";
    for (const ExplanationWindowRow& row : ExplanationWindowRows()) {
        SCOPED_TRACE(std::string(row.name));
        const Seen seen = Open(row.form);
        ASSERT_TRUE(seen.opened);
        EXPECT_EQ(Text(seen.title), row.storedCaption);
        // This window draws its text under any code, so it is the exception to the empty surface
        // even though its caption stays as stored.
        if (row.form == ExplanationForm::MaterialFactor)
            EXPECT_EQ(seen.drawnOps, DrawnRows("DrawMaterialFactorText"));
        else
            EXPECT_EQ(seen.drawnOps, 0);
        // The boxes themselves are still there; they just hold no picture.
        for (const auto& [name, box] : seen.boxes)
            EXPECT_TRUE(box.figure.isEmpty()) << name;
    }
}

TEST_F(ExplanationWindowTest, ActivatingAgainOrRepaintingKeepsTheDrawing) {
    StartIn("Nor");
    // Built directly and shown without a modal loop, so the test can go on calling it while it is
    // open.
    ExplanationWindow w(ExplanationForm::LoadDuration, {*g_, *window_, window_.get(), 96, 96});
    w.show();
    const QImage first = w.textSurface()->grab().toImage();
    const int ops = w.textSurface()->DrawnCount();
    w.Form_Activate();
    w.textSurface()->repaint();
    // The unchanged count rules out rows being appended by the second activation, and the image
    // comparison below rules out a changed look.
    EXPECT_EQ(w.textSurface()->DrawnCount(), ops);
    EXPECT_TRUE(w.textSurface()->grab().toImage() == first);
}

// The figure boxes hold their whole figure, where the stored layout puts them, in the band the
// text leaves free: from the bottom of the line above to the top of the line below.
TEST_F(ExplanationWindowTest, FigureBoxesHoldTheirWholeFigureBetweenTheLinesAroundThem) {
    struct Band {
        const char* code;
        ExplanationForm form;
        const char* box;
        float lineAbove, lineBelow; // y of the two lines' tops
    };
    // Numbers are the y values of the neighbouring text lines, so they must follow any move of
    // those lines. The bolt figure has different bands per language, while the splitting figures
    // share theirs.
    const Band bands[] = {
        {"Nor", ExplanationForm::EffectiveNumber, "pic_eff_bolts", 82, 64},
        {"Eng", ExplanationForm::EffectiveNumber, "pic_eff_bolts", 80, 60},
        {"Nor", ExplanationForm::Splitting, "Pic_tverr_brudd", 85.5f, 64.5f},
        {"Nor", ExplanationForm::Splitting, "Pic_tverr_brudd_fig", 52.5f, 19.8f},
        {"Eng", ExplanationForm::Splitting, "Pic_tverr_brudd", 85.5f, 64.5f},
        {"Eng", ExplanationForm::Splitting, "Pic_tverr_brudd_fig", 52.5f, 19.8f},
    };
    for (const Band& b : bands) {
        SCOPED_TRACE(std::string(b.box) + " " + b.code);
        StartIn(b.code);
        const Seen seen = Open(b.form);
        ASSERT_TRUE(seen.opened);
        const SeenBox& box = seen.boxes.at(b.box);
        // The resource is found by the box's own name, so the two have to stay the same.
        const QSize expected =
            Picture::Load(QString(":/figures/Frm_tarvik_likninger/%1.svg").arg(b.box)).NaturalSize();
        // Without this, an unloadable figure would have an empty size, and an empty box would
        // match it and pass the size checks below.
        ASSERT_FALSE(expected.isEmpty());
        EXPECT_EQ(box.figure, expected);
        EXPECT_GE(box.inWindow.width(), expected.width());
        EXPECT_GE(box.inWindow.height(), expected.height());
        const QRect s = seen.surfaceInWindow;
        // Surface y runs from 100 at the top to 0 at the bottom. For a surface 300 pixels high
        // starting at row 10, y = 64 gives 10 + 0.36 x 300 = 118.
        const auto rowOf = [&](float y) { return s.top() + (100 - y) / 100 * s.height(); };
        // The font size alone is 8.25 x 96 / 72 = 11 pixels, so 2 are left for the leading.
        const double lineHeight = 13; // 8.25 pt at 96 dpi, with its leading
        // A line's y marks its top, so the box may begin only after the full height of the line
        // above; the line below needs no such allowance.
        EXPECT_GE(box.inWindow.top(), rowOf(b.lineAbove) + lineHeight);
        EXPECT_LE(box.inWindow.bottom(), rowOf(b.lineBelow));
        EXPECT_TRUE(s.contains(box.inWindow)) << "the figure reaches out of the text surface";
    }
}

TEST_F(ExplanationWindowTest, WindowsLaidOutFromTheMainWindowFollowItsSizeAndPlace) {
    StartIn("Nor");
    const int dpi = 96;
    // Two places that differ in both size and position, so a window with a fixed geometry could
    // not satisfy both.
    const QRect places[] = {{40, 30, 1024, 741}, {200, 120, 1200, 900}};
    struct Expect {
        ExplanationForm form;
        // Shares of the main window's frame. For a frame 1024 pixels wide, 0.5 asks for 512, and
        // the checks accept 511 to about 522.
        double width, height;
        bool belowScreenTop;
    };
    const Expect expects[] = {
        {ExplanationForm::MaterialFactor, 0.5, 0.4, true},
        {ExplanationForm::EffectiveNumber, 0.5, 0.8, false},
        {ExplanationForm::Splitting, 0.43, 0.95, false},
    };
    for (const QRect& place : places) {
        window_->setGeometry(place);
        // Read back after the move, because the frame can be larger than the geometry that was
        // set.
        const QRect m = window_->frameGeometry();
        for (const Expect& e : expects) {
            SCOPED_TRACE(std::string(ExplanationWindowOf(e.form).name) + " at " +
                         std::to_string(place.left()));
            const Seen seen = Open(e.form);
            ASSERT_TRUE(seen.opened);
            const QRect g = seen.frameGeometry;
            // A window whose widest line needs it is a few pixels wider (see the test below).
            EXPECT_GE(g.width(), e.width * m.width() - 1);
            EXPECT_LE(g.width(), e.width * m.width() * 1.02);
            EXPECT_NEAR(g.height(), e.height * m.height(), 1);
            EXPECT_NEAR(g.center().x(), m.center().x(), 1);
            // The material-factor window stands at a fixed distance from the screen's top: 1000
            // twips at 1440 per inch and 96 dpi are 66.7 pixels, rounded to 67. The others line up
            // with the main window's top.
            EXPECT_EQ(g.top(), e.belowScreenTop ? std::lround(PixelsFromTwips(1000, dpi)) : m.top());
        }
    }
}

TEST_F(ExplanationWindowTest, BesideASmallMainWindowTheyWidenToTheirTextAndStayCentred) {
    StartIn("Eng");
    window_->setGeometry(200, 120, 700, 500);
    const QRect m = window_->frameGeometry();
    for (ExplanationForm form :
         {ExplanationForm::MaterialFactor, ExplanationForm::EffectiveNumber, ExplanationForm::Splitting}) {
        SCOPED_TRACE(std::string(ExplanationWindowOf(form).name));
        const Seen seen = Open(form);
        ASSERT_TRUE(seen.opened);
        // Half the main width is already exceeded by a window that kept to a 0.5 share and then
        // widened. Splitting, with its share of 0.43, has to widen further to pass.
        EXPECT_GT(seen.frameGeometry.width(), 0.5 * m.width());
        EXPECT_NEAR(seen.frameGeometry.center().x(), m.center().x(), 1);
        // Left out here because its top depends on the screen and not on the main window.
        if (form != ExplanationForm::MaterialFactor) {
            EXPECT_EQ(seen.frameGeometry.top(), m.top());
        }
    }
}

TEST_F(ExplanationWindowTest, ClassWindowsKeepTheirStoredSize) {
    StartIn("Nor");
    Frm_tarvik_fak_klass& classes = window_->ClassWindow();
    // Places the class window explicitly, so that being centred on it can be told apart from being
    // centred on the screen or the main window.
    classes.setGeometry(300, 200, 400, 240);
    const Seen loadDuration = Open(ExplanationForm::LoadDuration);
    ASSERT_TRUE(loadDuration.opened);
    // At 96 dpi a pixel is 1440 / 96 = 15 twips, so 6570 / 15 = 438 and 4530 / 15 = 302.
    EXPECT_EQ(loadDuration.clientSize, QSize(438, 302)); // 6570 x 4530 twips
    EXPECT_NEAR(loadDuration.frameGeometry.center().x(), classes.frameGeometry().center().x(), 1);
    EXPECT_NEAR(loadDuration.frameGeometry.center().y(), classes.frameGeometry().center().y(), 1);

    window_->setGeometry(10, 10, 700, 500); // the main window has no say
    const Seen service = Open(ExplanationForm::ServiceClass);
    ASSERT_TRUE(service.opened);
    EXPECT_EQ(service.clientSize, QSize(450, 280)); // 6750 x 4200 twips
    // The service-class window is centred on the usable screen area, not on the class window whose
    // button opens it. The tolerance of one pixel covers the rounding of centres.
    const QRect screen = window_->screen()->availableGeometry();
    EXPECT_NEAR(service.frameGeometry.center().x(), screen.center().x(), 1);
    EXPECT_NEAR(service.frameGeometry.center().y(), screen.center().y(), 1);
}

TEST_F(ExplanationWindowTest, EveryLineOfTheTextEndsInsideItsSurfaceAndTheSurfaceInsideTheWindow) {
    // In the widths of the installed font: the widest lines of the material-factor text are a few
    // pixels too long for the surface Load gives it, which therefore widens to hold them.
    for (const char* code : {"Nor", "Eng"}) {
        StartIn(code);
        for (const ExplanationWindowRow& row : ExplanationWindowRows()) {
            SCOPED_TRACE(std::string(row.name) + " " + code);
            ExplanationWindow w(row.form, {*g_, *window_, window_.get(), 96, 96});
            // Taken before show(), since the widening to fit the text may happen on showing; the
            // growth is limited to 2 percent.
            const int loadedWidth = w.width();
            w.show();
            EXPECT_LE(w.width(), loadedWidth * 1.02);
            PictureBox& s = *w.textSurface();
            // The surface's geometry is relative to the frame around it, so it is shifted by the
            // frame's position to compare both in window coordinates.
            EXPECT_TRUE(w.frame()->geometry().contains(s.geometry().translated(w.frame()->pos())));
            EXPECT_TRUE(w.rect().contains(w.frame()->geometry()));
            EXPECT_TRUE(w.rect().contains(w.Cmd_ok()->geometry()));
            const std::string_view procedure = std::string_view(code) == "Eng" ? row.textEng : row.textNor;
            for (const DrawnText& r : FindExplanationText(procedure).rows) {
                if (!IsPrinted(r)) continue;
                // Each row is measured in the style it is printed in, as bold and symbol text have
                // other widths. This alters the surface's font, which does no harm because the
                // window is discarded after each pass.
                s.SetFontBold(r.style == TextStyle::Bold);
                s.SetFontName(r.style == TextStyle::Symbol ? kGreekFontName : kTextFontName);
                // Widths are in surface units, with the right edge at 100: a line starting at x =
                // 30 may be at most 70 wide.
                EXPECT_LE(r.x + s.TextWidth(r.text), 100.0f) << r.text;
                // The height is subtracted because y marks the top of a line and falls downwards;
                // a result below 0 would mean the line is cut off at the bottom.
                EXPECT_GE(r.y - s.TextHeight(r.text), 0.0f) << r.text;
            }
        }
    }
}

TEST_F(ExplanationWindowTest, OkIsNeitherTheEnterNorTheEscapeButton) {
    StartIn("Nor");
    ExplanationWindow w(ExplanationForm::Splitting, {*g_, *window_, window_.get(), 96, 96});
    w.show();
    // In a dialog, Enter presses the default button, and an auto-default button can become that by
    // taking focus, so both properties have to be off.
    EXPECT_FALSE(w.Cmd_ok()->isDefault());
    EXPECT_FALSE(w.Cmd_ok()->autoDefault());
    EXPECT_EQ(w.Cmd_ok()->text(), "Ok");
    // A dialog normally closes on Escape; this one has to stay open.
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible());
}

} // namespace
} // namespace varnok::test
