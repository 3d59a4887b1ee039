// Every caption of an option button, check box or label of the main window and of the
// class-choice window fits its control once it is wrapped at word boundaries, in both languages
// and on a 96 and a 120 dpi screen, except the few whose rectangle is too small for them; and
// the class-choice window's buttons stand whole inside their frames.
#include "WindowFixture.h"

#include "CaptionControls.h"
#include "SmallWindows.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <set>
#include <string>

using namespace varnok;
using namespace varnok::test;

namespace {

// Captions that stay cut off even when wrapped, because the rectangle the layout gives their
// control is too small for them; each entry is "control language dpi".
const std::set<std::string> kTooSmall = {
    // One line high, and 0.23 of the panel or 1095 twips wide: the "=" goes on a second line.
    "Lbl_lastvar_1 Eng 96",
    "Lbl_lastvar_1 Nor 96",
    "Lbl_klima_1 Eng 96",
    // 2295 x 225 twips: one line, and the caption is longer than that.
    "Lbl_bulldog_kap1 Eng 96",
    "Lbl_bulldog_kap1 Nor 96",
    "Lbl_bulldog_kap1 Eng 120",
    "Lbl_bulldog_kap1 Nor 120",
    // 600 x 360 twips: "distance" alone is wider, "Bolte avstand" needs a third of a line more.
    "lbl_txt_avstand Eng 96",
    "lbl_txt_avstand Nor 96",
};

// Qt's offscreen screen stays at 96 dpi; a screen of `dpi` draws the program's 8-point text as
// large as this font does here. Restores the font when the test is done.
class ScreenFont {
public:
    explicit ScreenFont(int dpi) : saved_(QApplication::font()) {
        QFont font = saved_;
        font.setPointSizeF(8.0 * dpi / 96.0);
        QApplication::setFont(font);
    }
    ~ScreenFont() { QApplication::setFont(saved_); }

private:
    QFont saved_;
};

struct Overflow {
    std::string key; // "control language dpi"
    std::string detail;
};

// The controls that show a caption: every label, option button and check box under `root`.
void CollectOverflows(QWidget* root, const std::string& language, int dpi, std::vector<Overflow>& out,
                      std::vector<std::string>& foreign) {
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!qobject_cast<QLabel*>(w) && !qobject_cast<QRadioButton*>(w) && !qobject_cast<QCheckBox*>(w))
            continue;
        const auto* caption = dynamic_cast<const WrappedCaption*>(w);
        const std::string name = Text(w->objectName());
        if (!caption) {
            foreign.push_back(name);
            continue;
        }
        if (caption->CaptionFits()) continue;
        const QSize need = caption->WrappedCaptionSize();
        const QRect area = caption->CaptionArea();
        const QString text = qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w)->text()
                                                      : qobject_cast<QAbstractButton*>(w)->text();
        out.push_back({name + " " + language + " " + std::to_string(dpi),
                       "\"" + Text(text) + "\" needs " + std::to_string(need.width()) + "x" +
                           std::to_string(need.height()) + " in " + std::to_string(area.width()) + "x" +
                           std::to_string(area.height())});
    }
}

class ControlsFitTest : public MainWindowTest {
protected:
    void StartAt(const char* language, int dpi) {
        window_.reset();
        g_ = std::make_unique<GlobalParameter>();
        StartIn(language, dpi);
    }
};

} // namespace

TEST_F(ControlsFitTest, EveryCaptionFitsItsControlOnceWrapped) {
    std::vector<Overflow> overflows;
    std::vector<std::string> foreign;
    for (const int dpi : {96, 120}) {
        for (const char* language : {"Eng", "Nor"}) {
            const ScreenFont font(dpi);
            StartAt(language, dpi);
            // With the connectors, whose panels and result labels start hidden.
            window_->option("Opt_bolt_bulldog(1)")->click();
            CollectOverflows(window_->centralWidget(), language, dpi, overflows, foreign);
            Frm_tarvik_fak_klass& classes = window_->ClassWindow();
            classes.Activate();
            CollectOverflows(&classes, language, dpi, overflows, foreign);
        }
    }
    EXPECT_TRUE(foreign.empty()) << "captions outside the wrapping controls: " << foreign.size() << ", first "
                                 << (foreign.empty() ? "" : foreign.front());
    std::set<std::string> needed;
    for (const Overflow& o : overflows) {
        needed.insert(o.key);
        EXPECT_TRUE(kTooSmall.count(o.key)) << o.key << ": " << o.detail;
    }
    // The list names only captions that really are cut off, so it cannot hide a mended one.
    for (const std::string& key : kTooSmall)
        EXPECT_TRUE(needed.count(key)) << key << " fits now";
}

TEST_F(ControlsFitTest, ClassWindowButtonsStandWholeInsideTheirFrames) {
    for (const int dpi : {96, 120}) {
        for (const char* language : {"Eng", "Nor"}) {
            const ScreenFont font(dpi);
            StartAt(language, dpi);
            Frm_tarvik_fak_klass& classes = window_->ClassWindow();
            classes.Activate();
            const std::string where = std::string(language) + " " + std::to_string(dpi);
            // Inside the frame's border line, which is a pixel wide.
            const auto inside = [](QWidget* frame) { return frame->rect().adjusted(1, 1, -1, -1); };
            for (QPushButton* b : {classes.Cmd_lastvar(), classes.Cmd_klima()}) {
                EXPECT_TRUE(inside(b->parentWidget()).contains(b->geometry())) << where;
                EXPECT_LT(b->iconSize().height(), b->height()) << where;
                EXPECT_LT(b->iconSize().width(), b->width()) << where;
            }
            for (int i = 0; i < 5; ++i)
                EXPECT_TRUE(inside(classes.Fra_lastvar()).contains(classes.Opt_Lastvarighet(i)->geometry()))
                    << where;
            for (int i = 0; i < 3; ++i)
                EXPECT_TRUE(
                    inside(classes.Fra_klimaklasse()).contains(classes.Opt_klimaklasse(i)->geometry()))
                    << where;
            EXPECT_TRUE(classes.rect().contains(classes.Cmd_ok()->geometry())) << where;
            // Below the service-class frame, clear of both frames.
            EXPECT_GT(classes.Cmd_ok()->geometry().top(), classes.Fra_klimaklasse()->geometry().bottom())
                << where;
        }
    }
}
