// The detailed window and the five explanation windows as a user opens them, from the main
// window's buttons or the class-choice window's: where the focus is on opening, how Tab walks
// the window, and where the detailed window stands on the screen.

#include "WindowFixture.h"
#include "frmDetailed.h"
#include "modal_opening.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace varnok::test {
namespace {

struct FocusCase {
    const char* window;
    // How a user opens it: the main window's button, or the class-choice window's (opened from
    // the menu); neither for the material-factor window, which only the main window's procedure
    // opens.
    const char* mainButton;
    QPushButton* (Frm_tarvik_fak_klass::*classButton)() const;
    const char* surface;
    // The controls that take the focus, in the order Tab walks them; the first has it on opening.
    std::vector<std::string> tabOrder;
};

using K = Frm_tarvik_fak_klass;
const FocusCase kFocusCases[] = {
    {"frmDetailed", "Cmd_detail", nullptr, "Pic_detailed", {"Pic_detailed", "Cmd_ok"}},
    {"frm_tarvik_lastvarighet",
     nullptr,
     &K::Cmd_lastvar,
     "Pic_txt_lastvarighet",
     {"Pic_txt_lastvarighet", "Cmd_ok"}},
    {"frm_tarvik_klima", nullptr, &K::Cmd_klima, "Pic_txt_klima", {"Pic_txt_klima", "Cmd_ok"}},
    {"frm_tarvik_matfak", nullptr, nullptr, "Pic_txt_matfak", {"Pic_txt_matfak", "Cmd_ok"}},
    {"Frm_tarvik_effbolt", "Cmd_Bolt_eff_bolt", nullptr, "Pic_txt_effbolt", {"Cmd_ok", "Pic_txt_effbolt"}},
    {"Frm_tarvik_txt_tverr_brudd",
     "Cmd_tverr",
     nullptr,
     "Pic_txt_tverr_brudd",
     {"Pic_txt_tverr_brudd", "Cmd_ok"}},
};

class WindowOpeningTest : public MainWindowTest {
protected:
    Opening OpeningOf(const FocusCase& c) {
        if (c.classButton) return {[this] { window_->menuEntry("mnuklasse")->trigger(); }, c.classButton};
        if (c.mainButton) return {[this, &c] { window_->button(c.mainButton)->click(); }};
        return {[this] { window_->ShowMaterialFactorForm(); }};
    }
};

std::string FocusName() {
    const QWidget* w = QApplication::focusWidget();
    return w ? w->objectName().toStdString() : "(none)";
}

TEST_F(WindowOpeningTest, AKeyPressedAtOnceGoesToTheFirstControlOfTheTabOrder) {
    StartIn("Eng");
    for (const FocusCase& c : kFocusCases) {
        SCOPED_TRACE(c.window);
        std::string focused;
        std::vector<bool> openAfter;
        const bool opened = WhileOpen(OpeningOf(c), [&](TextSurfaceWindow& w) {
            focused = FocusName();
            // Space last: on a focused "Ok" it presses the button, as on any button.
            for (const Qt::Key key :
                 {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_A, Qt::Key_1, Qt::Key_Space}) {
                QTest::keyClick(QApplication::focusWidget(), key);
                QApplication::processEvents();
                openAfter.push_back(w.isVisible());
                if (!w.isVisible()) break;
            }
        });
        ASSERT_TRUE(opened);
        EXPECT_EQ(focused, c.tabOrder.front());
        const bool okFirst = c.tabOrder.front() == "Cmd_ok";
        // Every key but the last leaves the window open; the last, Space, only when "Ok" is not
        // the focus.
        const std::vector<bool> expected = {true, true, true, true, true, !okFirst};
        EXPECT_EQ(openAfter, expected);
    }
}

TEST_F(WindowOpeningTest, TabWalksTheSurfaceAndOkInTheWindowsOrderWithoutMarkingTheSurface) {
    StartIn("Nor");
    for (const FocusCase& c : kFocusCases) {
        SCOPED_TRACE(c.window);
        std::vector<std::string> forward, backward;
        std::vector<QImage> surfaces;
        const bool opened = WhileOpen(OpeningOf(c), [&](TextSurfaceWindow& w) {
            QWidget* surface = w.findChild<QWidget*>(c.surface);
            ASSERT_TRUE(surface);
            for (std::size_t i = 0; i < 2 * c.tabOrder.size(); ++i) {
                surfaces.push_back(surface->grab().toImage());
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                forward.push_back(FocusName());
            }
            for (std::size_t i = 0; i < c.tabOrder.size(); ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
                backward.push_back(FocusName());
            }
        });
        ASSERT_TRUE(opened);
        const std::size_t n = c.tabOrder.size();
        std::vector<std::string> expectForward, expectBackward;
        for (std::size_t i = 1; i <= 2 * n; ++i)
            expectForward.push_back(c.tabOrder[i % n]);
        for (std::size_t i = 1; i <= n; ++i)
            expectBackward.push_back(c.tabOrder[(n - i) % n]);
        EXPECT_EQ(forward, expectForward);
        EXPECT_EQ(backward, expectBackward);
        // No caret nor focus mark: the surface looks the same with the focus as without it.
        for (const QImage& image : surfaces)
            EXPECT_TRUE(image == surfaces.front());
    }
}

// The window's outer rectangle, frame and title bar included, against the main window's: the
// offscreen platform frames its windows too, so the two rectangles differ as on a desktop.
TEST_F(WindowOpeningTest, TheDetailedWindowsFrameStandsLevelWithTheMainWindowsAt065ItsWidth) {
    StartIn("Eng");
    const QRect places[] = {{40, 30, 1024, 741}, {200, 120, 1200, 900}, {0, 0, 700, 500}};
    for (const QRect& place : places) {
        SCOPED_TRACE(std::to_string(place.width()) + " x " + std::to_string(place.height()));
        window_->setGeometry(place);
        const QRect m = window_->frameGeometry();
        ASSERT_NE(m.size(), window_->geometry().size()) << "no window frame to measure";
        QRect outer, client, ok;
        const bool opened = WhileOpen(OpeningOf(kFocusCases[0]), [&](TextSurfaceWindow& w) {
            outer = w.frameGeometry();
            client = w.rect();
            if (auto* d = qobject_cast<frmDetailed*>(&w)) ok = d->Cmd_ok()->geometry();
        });
        ASSERT_TRUE(opened);
        EXPECT_EQ(outer.top(), m.top());
        EXPECT_NEAR(outer.width(), 0.65 * m.width(), 1);
        EXPECT_NEAR(outer.height(), m.height(), 1);
        EXPECT_NEAR(outer.center().x(), m.center().x(), 1);
        EXPECT_TRUE(client.contains(ok)) << "OK lies outside the window";
    }
}

} // namespace
} // namespace varnok::test
