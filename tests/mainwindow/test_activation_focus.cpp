// Each time the main window becomes active again, after a modal window of any kind, the caret
// is back in the project name, green with its whole text selected.
#include "WindowFixture.h"

#include "QtPlatform.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace varnok;
using namespace varnok::test;

namespace {

class ActivationFocusTest : public MainWindowTest {
protected:
    void Start(const std::string& language) { StartActive(language); }

    // Runs `open`, which shows a modal window, and closes it.
    void WithModalClosed(const std::function<void()>& open) {
        EXPECT_EQ(CloseModalsWhile(open), 1) << "one modal window shown and closed";
        // A desktop hands the activation back to the main window when its modal window closes.
        Activate(*window_);
    }

    QLineEdit* ProjectName() const { return window_->textBox("txtprosjekt"); }

    // True once the project name has the focus, is green and has its whole text selected.
    bool ProjectNameReady() {
        QLineEdit* box = ProjectName();
        return QTest::qWaitFor(
            [&] { return box->hasFocus() && IsGreen(box) && box->selectedText() == box->text(); }, 2000);
    }
};

} // namespace

TEST_F(ActivationFocusTest, ProjectNameTakesTheFocusAfterEveryModalWindow) {
    Start("Eng");
    ASSERT_TRUE(ProjectNameReady()) << "at start";
    QtMessageBoxes realMessages;
    struct Case {
        const char* window;
        std::function<void()> open;
    };
    const Case cases[] = {
        {"setup", [&] { window_->menuEntry("mnusetup")->trigger(); }},
        {"classes", [&] { window_->menuEntry("mnuklasse")->trigger(); }},
        {"about", [&] { window_->menuEntry("mnuabout")->trigger(); }},
        {"message box", [&] { realMessages.ShowMessage(" A message ", std::nullopt, false); }},
    };
    for (const Case& c : cases) {
        // Somewhere else first: the project name is left, accepted and white again.
        window_->list("Comb_bolter")->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        ASSERT_FALSE(ProjectName()->hasFocus()) << c.window;
        ASSERT_FALSE(IsGreen(ProjectName())) << c.window;
        WithModalClosed(c.open);
        EXPECT_TRUE(ProjectNameReady()) << "after the " << c.window << " window";
        EXPECT_EQ(Text(ProjectName()->selectedText()), "Project 1") << c.window;
    }
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ActivationFocusTest, RefusedValueKeepsTheFocusWhenAModalWindowCloses) {
    Start("Eng");
    QLineEdit* load = window_->textBox("Txt_last");
    TypeInto("Txt_last", "0");
    window_->control("txtid")->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return load->hasFocus(); }, 2000));
    ASSERT_EQ(Messages().size(), 1u);
    // The About window closes: the load box keeps the caret, with no second message.
    WithModalClosed([&] { window_->menuEntry("mnuabout")->trigger(); });
    EXPECT_TRUE(load->hasFocus());
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Text(load->text()), "0");
    // Mended, the box lets the focus go, and the next modal window hands it to the project name.
    QTest::keyClick(load, Qt::Key_Backspace);
    QTest::keyClicks(load, "12");
    window_->control("txtid")->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_FLOAT_EQ(g_->LoadP, 12.0f);
    WithModalClosed([&] { window_->menuEntry("mnuabout")->trigger(); });
    EXPECT_TRUE(ProjectNameReady());
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ActivationFocusTest, ComingBackFromAnotherProgramLeavesTheCaretWhereItWas) {
    Start("Eng");
    QLineEdit* load = window_->textBox("Txt_last");
    load->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    // Another program comes to the front, so no window of this one is active, and then the
    // main window again.
    QApplication::setActiveWindow(nullptr);
    QApplication::processEvents();
    ASSERT_FALSE(window_->isActiveWindow());
    QApplication::setActiveWindow(window_.get());
    QApplication::processEvents();
    ASSERT_TRUE(window_->isActiveWindow());
    EXPECT_TRUE(load->hasFocus());
    EXPECT_FALSE(ProjectName()->hasFocus());
    EXPECT_TRUE(Messages().empty());
}
