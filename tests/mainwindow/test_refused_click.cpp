// A click on a control while a box holds a value it refuses: the press moves the focus out of the
// box, the refusal's message comes up while the mouse button is still down, and the release goes
// to the message. Afterwards every control looks as the state holds it: nothing drawn pressed,
// no choice shown that was not taken, no list opened.
#include "WindowFixture.h"

#include "ClassAndSetupWindows.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <string>
#include <tuple>
#include <vector>

using namespace varnok;
using namespace varnok::test;

namespace {

// How each button and list of a window looks: pressed, chosen, opened.
struct Look {
    std::string control;
    bool down;
    bool checked;
    bool open;
    friend bool operator==(const Look&, const Look&) = default;
};

std::vector<Look> LookOf(const QWidget& window) {
    std::vector<Look> looks;
    for (const QAbstractButton* b : window.findChildren<QAbstractButton*>())
        looks.push_back({b->objectName().toStdString(), b->isDown(), b->isChecked(), false});
    for (const QComboBox* list : window.findChildren<QComboBox*>())
        looks.push_back({list->objectName().toStdString(), false, false, list->view()->isVisible()});
    return looks;
}

std::ostream& operator<<(std::ostream& out, const Look& look) {
    return out << look.control << (look.down ? " down" : "") << (look.checked ? " checked" : "")
               << (look.open ? " open" : "");
}

class RefusedClickTest : public MainWindowTest {
protected:
    // A real click on `control` of `window`, through the window system as the desktop delivers
    // it. The message that the press brings up gets the release, as it does when it opens under
    // the mouse, and is then closed. Returns the texts of the messages shown.
    static std::vector<std::string> ClickWhileRefused(QWidget& window, QWidget& control) {
        QWindow* handle = window.windowHandle();
        const QPoint at = control.mapTo(&window, control.rect().center());
        std::vector<std::string> shown;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            auto* message = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!message) return;
            QTest::mouseRelease(handle, Qt::LeftButton, {}, at);
            shown.push_back(message->text().toStdString());
            message->reject();
        });
        closer.start(20);
        QTest::mousePress(handle, Qt::LeftButton, {}, at);
        // A press that a refusal did not stop still gets its release, which makes it a click.
        if (shown.empty()) QTest::mouseRelease(handle, Qt::LeftButton, {}, at);
        // A desktop hands the activation back when the message closes.
        Activate(window);
        return shown;
    }
};

} // namespace

TEST_F(RefusedClickTest, NoControlOfTheMainWindowShowsAPressOrAChoiceNotTaken) {
    const char* const controls[] = {
        "Cmd_type(2)", "Cmd_type(0)", "Opt_strekk", "Opt_trykk",     "Cmd_boltetype(1)",    "Check_man",
        "Opt_valg",    "Opt_dob_1",   "Opt_enk_2",  "Comb_ant_bolt", "Opt_bolt_bulldog(1)", "Cmd_detail",
    };
    for (const char* name : controls) {
        SCOPED_TRACE(name);
        StartActiveWithRealMessages("Eng");
        // Two bolts: the two arrangement buttons are on offer.
        window_->list("Comb_ant_bolt")->setCurrentIndex(1);
        window_->Comb_ant_bolt_Click();
        QWidget* control = window_->control(name);
        ASSERT_TRUE(control->isVisible() && control->isEnabled());
        const GlobalParameter before = *g_;
        const std::vector<Look> look = LookOf(*window_);

        TypeInto("Txt_last", "0");
        const std::vector<std::string> shown = ClickWhileRefused(*window_, *control);

        EXPECT_EQ(shown, std::vector<std::string>{" Load has to be given as a posetiv value > 0  "});
        QLineEdit* box = window_->textBox("Txt_last");
        EXPECT_TRUE(QTest::qWaitFor([&] { return box->hasFocus(); }, 2000));
        EXPECT_TRUE(IsGreen(box));
        EXPECT_EQ(LookOf(*window_), look);
        EXPECT_EQ(g_->ConnectionType, 1);
        EXPECT_TRUE(*g_ == before) << "the click changed the state";
        // No window of the button's was opened.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        Restart();
    }
}

TEST_F(RefusedClickTest, ClickingOkOfTheSetupWindowOverARefusedFactor) {
    StartActiveWithRealMessages("Eng");
    frmSetup setup(*g_, realMessagesPlatform_, *window_);
    setup.show();
    Activate(setup);
    QLineEdit* box = setup.factorBox(0);
    TypeInto(box, "0.1");
    const std::vector<Look> look = LookOf(setup);

    EXPECT_EQ(ClickWhileRefused(setup, *setup.Cmd_ok()), std::vector<std::string>{"Number is <= 0.1 "});

    EXPECT_TRUE(QTest::qWaitFor([&] { return box->hasFocus(); }, 2000));
    EXPECT_EQ(LookOf(setup), look);
    EXPECT_TRUE(setup.isVisible()) << "OK was not taken";
    EXPECT_FLOAT_EQ(g_->gam_timb, 1.3f);
}

// The same click once the value is mended is an ordinary click: the stop is the refusal's alone.
TEST_F(RefusedClickTest, AClickAfterTheValueIsMendedIsTaken) {
    StartActiveWithRealMessages("Eng");
    TypeInto("Txt_last", "0");
    ClickWhileRefused(*window_, *window_->button("Cmd_type(2)"));
    QLineEdit* box = window_->textBox("Txt_last");
    ASSERT_TRUE(QTest::qWaitFor([&] { return box->hasFocus(); }, 2000));
    QTest::keyClicks(box, "12");
    EXPECT_TRUE(ClickWhileRefused(*window_, *window_->button("Cmd_type(2)")).empty());
    EXPECT_EQ(g_->ConnectionType, 3);
    EXPECT_FLOAT_EQ(g_->LoadP, 12.0f);
    EXPECT_TRUE(window_->button("Cmd_type(2)")->isChecked());
    EXPECT_FALSE(window_->button("Cmd_type(2)")->isDown());
    EXPECT_FALSE(window_->button("Cmd_type(0)")->isChecked());
}
