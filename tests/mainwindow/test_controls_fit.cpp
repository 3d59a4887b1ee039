// Every caption of an option button, check box or label of the main window and of the
// class-choice window fits its control once it is wrapped at word boundaries, in both languages
// and on a 96 and a 120 dpi screen, except the few whose rectangle is too small for them, and
// what each control shows of its caption lies whole inside it; the Classes line is checked with
// the name of every load-duration and service class, and the spacing tables, note included,
// with every layout. And the class-choice window's buttons stand whole inside their frames.
#include "WindowFixture.h"

#include "CaptionControls.h"
#include "Fonts.h"
#include "Layouts.h"
#include "PictureBox.h"
#include "RecordingSurface.h"
#include "RecordingTee.h"
#include "ClassAndSetupWindows.h"
#include "SpacingTables.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <set>
#include <string>

using namespace varnok;
using namespace varnok::test;

namespace {

// Captions that do not fit even when wrapped, because the rectangle the layout gives their
// control is too small for them in our fonts, even where it grew into the room beside it; the
// control shows them shortened to end in "…". Each entry is `control "caption" language dpi`.
const std::set<std::string> kTooSmall = {
    // One line high, and 0.23 of the panel or 1095 twips wide: the "=" needs a second line.
    "Lbl_lastvar_1 \"Load-duration class =\" Eng 96",
    "Lbl_lastvar_1 \"Lastvarighetsklasse =\" Nor 96",
    "Lbl_klima_1 \"Service class =\" Eng 96",
    // One line high, and the room up to the service class is four pixels short of the name.
    "Lbl_lastvar_2 \"Instantaneous action\" Eng 96",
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
    std::string key; // `control "caption" language dpi`
    std::string detail;
};

struct Findings {
    std::vector<Overflow> overflows;   // captions that do not fit once wrapped
    std::vector<std::string> foreign;  // captions outside the wrapping controls
    std::vector<std::string> cutTexts; // shown lines and table texts that run over an edge
};

QString CaptionOf(QWidget* w) {
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    return qobject_cast<QAbstractButton*>(w)->text();
}

// What a control shows of its caption must lie whole inside the caption area: no line wider than
// it, no line lower than its bottom, and a caption that does not fit ends in "…".
void CollectCutLines(QWidget* w, const WrappedCaption& caption, const std::string& key, Findings& out) {
    const QFontMetrics metrics = w->fontMetrics();
    const QRect area = caption.CaptionArea();
    const QStringList lines = caption.ShownCaptionLines();
    const auto cut = [&](const std::string& why) { out.cutTexts.push_back(key + ": " + why); };
    // Qt spaces wrapped lines a line spacing apart, fractions and all; each is as high as the font.
    const int height = lines.isEmpty() ? 0
                                       : qRound((lines.size() - 1) * QFontMetricsF(metrics).lineSpacing()) +
                                             metrics.height();
    if (height > area.height())
        cut(std::to_string(lines.size()) + " lines in " + std::to_string(area.height()) + " pixels");
    for (const QString& line : lines) {
        const QRect ink = metrics.boundingRect(line);
        const int right = std::max(metrics.horizontalAdvance(line), ink.x() + ink.width());
        if (right > area.width())
            cut("\"" + Text(line) + "\" " + std::to_string(right) + " wide in " +
                std::to_string(area.width()));
    }
    if (!caption.CaptionFits() && !lines.isEmpty() && !lines.back().endsWith(QChar(0x2026)))
        cut("shortened without an ellipsis");
}

// The controls that show a caption: every label, option button and check box under `root`.
void CollectOverflows(QWidget* root, const std::string& where, Findings& out) {
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!qobject_cast<QLabel*>(w) && !qobject_cast<QRadioButton*>(w) && !qobject_cast<QCheckBox*>(w))
            continue;
        const auto* caption = dynamic_cast<const WrappedCaption*>(w);
        const std::string name = Text(w->objectName());
        if (!caption) {
            out.foreign.push_back(name);
            continue;
        }
        const std::string key = name + " \"" + Text(CaptionOf(w).trimmed()) + "\" " + where;
        CollectCutLines(w, *caption, key, out);
        if (caption->CaptionFits()) continue;
        const QSize need = caption->WrappedCaptionSize();
        const QRect area = caption->CaptionArea();
        out.overflows.push_back(
            {key, "needs " + std::to_string(need.width()) + "x" + std::to_string(need.height()) + " in " +
                      std::to_string(area.width()) + "x" + std::to_string(area.height())});
    }
}

// Every text the spacing tables print must lie whole inside the drawing area of its picture box;
// its trailing blanks show nothing and may run over.
void CollectCutTexts(PictureBox& box, const RecordingSurface& record, const std::string& where,
                     Findings& out) {
    const QRect area = box.contentsRect();
    for (const PrintedText& t : record.Texts()) {
        const QFont font(MakeFont(t.fontName, t.fontSize, t.bold, t.italic), &box);
        const QString shown = ShownText(t.text, t.fontName);
        qsizetype end = shown.size();
        while (end > 0 && shown.at(end - 1).isSpace())
            --end;
        if (end == 0) continue;
        const QRectF ink = QFontMetricsF(font, &box).boundingRect(shown.left(end));
        const QFontMetricsF metrics(font, &box);
        const double left = (t.x - box.ScaleLeft()) / box.ScaleWidth() * area.width();
        const double top = (t.y - box.ScaleTop()) / box.ScaleHeight() * area.height();
        const double right = left + std::max(ink.right(), metrics.horizontalAdvance(shown.left(end)));
        const double bottom = top + metrics.ascent() + metrics.descent();
        if (left < 0 || top < 0 || right > area.width() || bottom > area.height())
            out.cutTexts.push_back(Text(box.objectName()) + " \"" + t.text + "\" " + where + ": ends at " +
                                   std::to_string(right) + "," + std::to_string(bottom) + " in " +
                                   std::to_string(area.width()) + "x" + std::to_string(area.height()));
    }
}

class ControlsFitTest : public MainWindowTest {
protected:
    void StartAt(const char* language, int dpi) {
        window_.reset();
        g_ = std::make_unique<GlobalParameter>();
        StartIn(language, dpi);
    }

    // Each class of the class-choice window in turn, as the Classes line then names it.
    void CollectEveryClass(const std::string& where, Findings& out) {
        Frm_tarvik_fak_klass& classes = window_->ClassWindow();
        for (int i = 0; i < 5; ++i) {
            classes.Opt_Lastvarighet(i)->click();
            CollectOverflows(window_->frame("Fra_klasse"), where, out);
        }
        for (int i = 0; i < 3; ++i) {
            classes.Opt_klimaklasse(i)->click();
            CollectOverflows(window_->frame("Fra_klasse"), where, out);
        }
    }

    // Every layout in turn, chosen through the window's own buttons and list, with both tables
    // written again onto a recording of what the window's picture boxes show.
    void CollectEveryLayout(const std::string& where, Findings& out) {
        const int counts[] = {1, 2, 3, 4, 6};
        for (const Layout& l : kLayouts) {
            window_->button("Cmd_type(" + std::to_string(l.type - 1) + ")")->click();
            const int countIndex =
                static_cast<int>(std::find(std::begin(counts), std::end(counts), l.bolts) - counts);
            window_->list("Comb_ant_bolt")->setCurrentIndex(countIndex);
            window_->Comb_ant_bolt_Click();
            if (l.letter != ' ')
                window_->button(l.letter == 'a' ? "Cmd_boltetype(0)" : "Cmd_boltetype(1)")->click();
            const int index = window_->lastRun().layoutIndex;
            ASSERT_EQ(kLayouts[index].label, l.label) << where;
            PictureBox& bolts = *window_->pictureBox("Pic_av_bolter_dif");
            PictureBox& connectors = *window_->pictureBox("Pic_av_bulldog_dif");
            RecordingSurface boltRecord = RecordingOf(bolts), connectorRecord = RecordingOf(connectors);
            RecordingTee boltTee(bolts, boltRecord), connectorTee(connectors, connectorRecord);
            WriteSpacingTables(*g_, index, boltTee, connectorTee);
            const std::string at = std::string(l.label) + " " + where;
            CollectCutTexts(bolts, boltRecord, at, out);
            CollectCutTexts(connectors, connectorRecord, at, out);
        }
    }
};

} // namespace

TEST_F(ControlsFitTest, EveryCaptionFitsItsControlOnceWrapped) {
    Findings found;
    for (const int dpi : {96, 120}) {
        for (const char* language : {"Eng", "Nor"}) {
            const ScreenFont font(dpi);
            StartAt(language, dpi);
            const std::string where = std::string(language) + " " + std::to_string(dpi);
            // With the connectors, whose panels and result labels start hidden.
            window_->option("Opt_bolt_bulldog(1)")->click();
            CollectOverflows(window_->centralWidget(), where, found);
            Frm_tarvik_fak_klass& classes = window_->ClassWindow();
            classes.Activate();
            CollectOverflows(&classes, where, found);
            CollectEveryClass(where, found);
            // Bolts alone, so that no connector misfit stops a run before its tables.
            window_->option("Opt_bolt_bulldog(0)")->click();
            CollectEveryLayout(where, found);
        }
    }
    EXPECT_TRUE(found.foreign.empty()) << "captions outside the wrapping controls: " << found.foreign.size()
                                       << ", first " << (found.foreign.empty() ? "" : found.foreign.front());
    std::set<std::string> needed;
    for (const Overflow& o : found.overflows) {
        if (!needed.insert(o.key).second) continue;
        EXPECT_TRUE(kTooSmall.count(o.key)) << o.key << ": " << o.detail;
    }
    // The list names only captions that really are cut off, so it cannot hide a mended one.
    for (const std::string& key : kTooSmall)
        EXPECT_TRUE(needed.count(key)) << key << " fits now";
    for (const std::string& cut : found.cutTexts)
        ADD_FAILURE() << cut;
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
