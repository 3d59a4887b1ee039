// The detailed-calculation window on real widgets, offscreen: its layout from the main window,
// its equation boxes, its caption, one drawing per opening, and the main window's button.
#include "detailed_check.h"

#include "FakePlatform.h"
#include "Picture.h"
#include "PictureBox.h"
#include "WindowFixture.h"
#include "frmDetailed.h"
#include "frmMain.h"
#include "modal_opening.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <span>
#include <utility>

using namespace detailed_test;

namespace {

constexpr double kTwipsTol = 0.01;

// The first and the last row of an image that show anything but white; nothing when none do.
std::optional<std::pair<int, int>> InkedRows(const QImage& image) {
    std::optional<std::pair<int, int>> rows;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) {
                rows = std::pair(rows ? rows->first : y, y);
                break;
            }
    return rows;
}

// A figure drawn alone at its own size.
QImage Alone(const Picture& picture) {
    QImage image(picture.NaturalSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    picture.Render(painter, QRectF(QPointF(0, 0), QSizeF(image.size())));
    return image;
}

// The main line of an equation figure, in rows below its top, read from the figure's texts:
// the baseline that most of its symbols of the full size stand on, raised by a quarter of that
// size to the height of its fraction bars and of the middle of its plus signs.
std::optional<double> MainLineOf(const Picture& figure) {
    QFile file(figure.Name());
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    std::map<std::pair<double, double>, int> texts; // (font size, baseline) -> how many texts
    QXmlStreamReader svg(&file);
    while (!svg.atEnd())
        if (svg.readNext() == QXmlStreamReader::StartElement && svg.name() == QLatin1String("text"))
            ++texts[{svg.attributes().value("font-size").toDouble(), svg.attributes().value("y").toDouble()}];
    if (texts.empty()) return std::nullopt;
    const double fullSize = texts.rbegin()->first.first;
    std::optional<std::pair<double, int>> main; // baseline, count
    for (const auto& [at, count] : texts)
        if (at.first == fullSize && (!main || count > main->second)) main = std::pair(at.second, count);
    return main->first - fullSize / 4;
}

TEST(DetailedWindowLayout, CentresTheWindowOverTheMainWindow) {
    struct Case {
        TwipsRect main;
        double left, width;
    };
    // 0.65 of the main window wide, as high, its left edge 0.175 of the width in.
    const Case cases[] = {
        {{300, 600, 15360, 11115}, 300 + 2688, 9984},
        {{0, 0, 12000, 9000}, 2100, 7800},
        {{-1500, 4000, 20000, 14000}, -1500 + 3500, 13000},
    };
    for (const Case& c : cases) {
        const DetailedWindowLayout l = LayOutDetailedWindow(c.main);
        EXPECT_NEAR(l.window.Left, c.left, kTwipsTol);
        EXPECT_NEAR(l.window.Top, c.main.Top, kTwipsTol);
        EXPECT_NEAR(l.window.Width, c.width, kTwipsTol);
        EXPECT_NEAR(l.window.Height, c.main.Height, kTwipsTol);
    }
}

TEST(DetailedWindowLayout, PlacesTheControlsAtFractionsOfTheirContainers) {
    const DetailedWindowLayout l = LayOutDetailedWindow({300, 600, 15360, 11115});
    // w = 9984, h = 11115.
    EXPECT_NEAR(l.frame.Top, 55.575, kTwipsTol);     // 0.005 h
    EXPECT_NEAR(l.frame.Left, 149.76, kTwipsTol);    // 0.015 w
    EXPECT_NEAR(l.frame.Width, 9584.64, kTwipsTol);  // 0.96 w
    EXPECT_NEAR(l.frame.Height, 9892.35, kTwipsTol); // 0.89 h
    EXPECT_NEAR(l.sheet.Top, 197.847, kTwipsTol);    // 0.02 of the frame's height
    EXPECT_NEAR(l.sheet.Left, 143.7696, kTwipsTol);  // 0.015 of its width
    EXPECT_NEAR(l.sheet.Width, 9201.2544, kTwipsTol);
    EXPECT_NEAR(l.sheet.Height, 9595.5795, kTwipsTol);
    // "OK" 165 twips below the frame, at 0.45 of the window's width, at its stored size.
    EXPECT_NEAR(l.ok.Top, 55.575 + 9892.35 + 165, kTwipsTol);
    EXPECT_NEAR(l.ok.Left, 4492.8, kTwipsTol);
    EXPECT_EQ(l.ok.Width, 855);
    EXPECT_EQ(l.ok.Height, 495);

    struct Box {
        const char* name;
        double top, left;
        bool inWindow, shown;
    };
    const double sw = 9201.2544, sh = 9595.5795;
    const Box boxes[] = {
        {"Pic_r_a", 0.43 * sh, 0.1 * sw, false, true},   {"Pic_r_b", 0.48 * sh, 0.09 * sw, false, true},
        {"Pic_r_c", 0.56 * sh, 0.12 * sw, true, true},   {"Pic_r_d", 0.61 * sh, 0.09 * sw, false, true},
        {"Pic_r_e", 0.7 * sh, 0.09 * sw, false, true},   {"Pic_r_f", 0.79 * sh, 0.09 * sw, false, true},
        {"Pic_r_g", 0.45 * sh, 0.1 * sw, false, false},  {"Pic_r_h", 0.505 * sh, 0.09 * sw, false, false},
        {"Pic_r_j", 0.55 * sh, 0.09 * sw, false, false}, {"Pic_r_k", 0.64 * sh, 0.09 * sw, false, false},
    };
    for (std::size_t i = 0; i < l.boxes.size(); ++i) {
        EXPECT_EQ(l.boxes[i].name, boxes[i].name);
        EXPECT_NEAR(l.boxes[i].top, boxes[i].top, 0.05) << boxes[i].name;
        EXPECT_NEAR(l.boxes[i].left, boxes[i].left, 0.05) << boxes[i].name;
        EXPECT_EQ(l.boxes[i].inWindow, boxes[i].inWindow) << boxes[i].name;
        EXPECT_EQ(l.boxes[i].shownAtLoad, boxes[i].shown) << boxes[i].name;
    }
}

class DetailedWindow : public ::testing::Test {
protected:
    DetailedWindow() { main_.setGeometry(20, 40, 1024, 741); }
    std::unique_ptr<frmDetailed> Open(const GlobalParameter& g) {
        return std::make_unique<frmDetailed>(g, main_, screen_, '.');
    }
    QWidget main_;
    FakeScreenMetrics screen_;
};

TEST_F(DetailedWindow, LoadsFromTheStoredLayout) {
    const auto g = SingleShear();
    const auto w = Open(*g);
    EXPECT_EQ(w->windowTitle(), "Form1");
    EXPECT_TRUE(w->isModal());
    // 96 dpi: 0.65 x 1024 = 665.6 pixels wide, as high as the main window, 0.175 x 1024 in.
    EXPECT_EQ(w->size(), QSize(666, 741));
    EXPECT_EQ(w->pos(), QPoint(20 + 179, 40));
    EXPECT_FALSE(w->Cmd_ok()->isDefault());
    EXPECT_FALSE(w->Cmd_ok()->autoDefault());
    EXPECT_EQ(w->Cmd_ok()->text(), "OK");
    EXPECT_FLOAT_EQ(w->Pic_detailed()->ScaleTop(), 100);
    EXPECT_FLOAT_EQ(w->Pic_detailed()->ScaleHeight(), -100);
    EXPECT_EQ(w->Pic_detailed()->DrawnCount(), 0);

    // Every box the size of its figure, with its border and no picture until its line is drawn.
    struct Box {
        const char* name;
        QSize figure;
        bool shown;
    };
    const Box boxes[] = {
        {"Pic_r_a", {58, 28}, true},   {"Pic_r_b", {80, 24}, true},  {"Pic_r_c", {412, 66}, true},
        {"Pic_r_d", {370, 56}, true},  {"Pic_r_e", {390, 60}, true}, {"Pic_r_f", {219, 52}, true},
        {"Pic_r_g", {65, 23}, false},  {"Pic_r_h", {81, 27}, false}, {"Pic_r_j", {368, 59}, false},
        {"Pic_r_k", {226, 57}, false},
    };
    for (const Box& b : boxes) {
        PictureBox* box = w->EquationBox(b.name);
        ASSERT_TRUE(box) << b.name;
        EXPECT_EQ(box->size(), b.figure) << b.name;
        EXPECT_EQ(box->isHidden(), !b.shown) << b.name;
        EXPECT_TRUE(box->HasBorder()) << b.name;
        EXPECT_TRUE(box->picture().IsEmpty()) << b.name;
    }
}

TEST_F(DetailedWindow, CaptionsTheWindowInTheCurrentLanguageAndDrawsTheSheet) {
    struct Case {
        const char* code;
        const char* caption;
    };
    const Case cases[] = {{"Nor", "Detaljerte beregninger"},
                          {"Eng", "Detailed calculations"},
                          {"nor", "Form1"},
                          {"ENG", "Form1"},
                          {"Sve", "Form1"}};
    for (const Case& c : cases) {
        const auto g = SingleShear(c.code);
        const auto w = Open(*g);
        w->Form_Activate();
        EXPECT_EQ(w->windowTitle(), c.caption) << c.code;
        EXPECT_GT(w->Pic_detailed()->DrawnCount(), 50) << c.code;
    }
}

TEST_F(DetailedWindow, DrawsTheSheetOncePerOpening) {
    const auto g = SingleShear("Nor");
    const auto w = Open(*g);
    w->show();
    QApplication::processEvents();
    ASSERT_TRUE(w->sheetDrawn());
    const int drawn = w->Pic_detailed()->DrawnCount();
    ASSERT_GT(drawn, 50);
    // Qt activates a window again after each message box, Alt-Tab or menu.
    for (int i = 0; i < 3; ++i) {
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(w.get(), &activate);
        w->Form_Activate();
        w->repaint();
    }
    EXPECT_EQ(w->Pic_detailed()->DrawnCount(), drawn);
    EXPECT_EQ(w->windowTitle(), "Detaljerte beregninger");
    w->close();
}

TEST_F(DetailedWindow, ShowsTheFiguresOfTheShearCaseWithoutBorders) {
    for (const bool isDouble : {false, true}) {
        const auto g = isDouble ? DoubleShear() : SingleShear();
        const auto w = Open(*g);
        w->Form_Activate();
        const std::vector<std::string> single = {"Pic_r_a", "Pic_r_b", "Pic_r_c",
                                                 "Pic_r_d", "Pic_r_e", "Pic_r_f"};
        const std::vector<std::string> doubled = {"Pic_r_g", "Pic_r_h", "Pic_r_j", "Pic_r_k"};
        for (const std::string& name : isDouble ? doubled : single) {
            PictureBox* box = w->EquationBox(name);
            EXPECT_FALSE(box->isHidden()) << name;
            EXPECT_FALSE(box->HasBorder()) << name;
            EXPECT_FALSE(box->picture().IsEmpty()) << name;
            EXPECT_TRUE(box->picture().Name().endsWith(QString::fromStdString(name) + ".svg")) << name;
            // The whole figure lies on the sheet.
            EXPECT_TRUE(w->Pic_detailed()->contentsRect().contains(box->geometry())) << name;
        }
        for (const std::string& name : isDouble ? single : doubled)
            EXPECT_TRUE(w->EquationBox(name)->isHidden());
    }
}

TEST_F(DetailedWindow, KeepsTheWideFigureOfModeCLevelWithItsLineAndBehindModeD) {
    const auto g = SingleShear();
    const auto w = Open(*g);
    w->Form_Activate();
    PictureBox& sheet = *w->Pic_detailed();
    const QRect area = sheet.contentsRect();
    // The line of mode c at y 44.25: its text's middle, in pixels of the sheet.
    sheet.SetFontSize(8);
    const double lineTop = (100 - 44.25) / 100 * area.height();
    const double textHeight = sheet.TextHeight("Rk") / 100 * area.height();
    const QRect c = w->EquationBox("Pic_r_c")->geometry();
    EXPECT_NEAR(c.center().y() + 0.5, area.top() + lineTop + textHeight / 2, 1.0);
    // Its figure ends before the "=" of the values at x 77.
    EXPECT_LT(c.right(), area.left() + 0.77 * area.width());
    // Each box stands in front of the box above it.
    const QObjectList& children = sheet.children();
    EXPECT_LT(children.indexOf(w->EquationBox("Pic_r_c")), children.indexOf(w->EquationBox("Pic_r_d")));
    // The box of mode d, in front, covers none of the equation of mode c.
    const PictureBox& boxC = *w->EquationBox("Pic_r_c");
    const std::optional<std::pair<int, int>> inked = InkedRows(Alone(boxC.picture()));
    ASSERT_TRUE(inked);
    EXPECT_LT(c.top() + boxC.PictureTop() + inked->second, w->EquationBox("Pic_r_d")->geometry().top());
}

TEST_F(DetailedWindow, LevelsTheMainLineOfEveryFigureWithItsLabel) {
    struct Case {
        const char* language;
        bool doubleShear;
    };
    const Case cases[] = {{"Eng", false}, {"Nor", false}, {"Eng", true}, {"Nor", true}};
    for (const Case& c : cases) {
        const auto g = c.doubleShear ? DoubleShear(c.language) : SingleShear(c.language);
        const auto w = Open(*g);
        const std::span<const std::string_view> names =
            c.doubleShear ? std::span<const std::string_view>(kDoubleShearBoxes) : kSingleShearBoxes;
        std::map<std::string, QPoint> placed; // where the layout puts each box
        for (const std::string_view name : names)
            placed[std::string(name)] = w->EquationBox(name)->pos();
        w->Form_Activate();
        PictureBox& sheet = *w->Pic_detailed();
        const QRect area = sheet.contentsRect();
        // The labels as the sheet writes them, each on its mode's line.
        const auto drawn = Draw(*g);
        for (const auto& [name, at] : placed) {
            const std::string mode = name.substr(name.size() - 1);
            const auto label = std::ranges::find_if(drawn->surface.Texts(), [&](const PrintedText& t) {
                return t.x == 2 && t.text.starts_with("Rk(" + mode + ")");
            });
            ASSERT_NE(label, drawn->surface.Texts().end()) << name;
            sheet.SetFontName(label->fontName);
            sheet.SetFontSize(label->fontSize);
            const double labelMiddle = area.top() + (100 - label->y) / 100 * area.height() +
                                       sheet.TextHeight(label->text) / 100 * area.height() / 2;

            PictureBox& box = *w->EquationBox(name);
            // Mode c's box itself moves level with its line (the test above); every other box
            // stays where the layout puts it.
            if (name != "Pic_r_c") {
                EXPECT_EQ(box.pos(), at) << name << ' ' << c.language;
            }
            // Where the box shows the figure: its equation, whole, the same as the figure drawn
            // alone, some rows lower or higher.
            const std::optional<std::pair<int, int>> alone = InkedRows(Alone(box.picture()));
            const std::optional<std::pair<int, int>> shown = InkedRows(box.grab().toImage());
            const std::optional<double> mainLine = MainLineOf(box.picture());
            ASSERT_TRUE(alone && shown && mainLine) << name;
            EXPECT_EQ(shown->second - shown->first, alone->second - alone->first) << name << " is cut off";
            const int figureTop = box.y() + shown->first - alone->first;
            // Half a pixel for placing by whole pixels, and a pixel and a half for the small
            // figures, whose main line stands that far above their middle.
            EXPECT_NEAR(figureTop + *mainLine, labelMiddle, 2.0) << name << ' ' << c.language;
        }
    }
}

TEST_F(DetailedWindow, ClosesWithOkButNotWithEscape) {
    const auto g = SingleShear();
    const auto w = Open(*g);
    w->show();
    QApplication::processEvents();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(w.get(), &escape);
    EXPECT_TRUE(w->isVisible());
    w->Cmd_ok()->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->result(), QDialog::Accepted);
}

// The main window's button, on the real window with its shipped tables.
class DetailedFromMainWindow : public varnok::test::MainWindowTest {
protected:
    static std::vector<frmDetailed*> OpenDetailedWindows() {
        std::vector<frmDetailed*> open;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<frmDetailed*>(w)) open.push_back(d);
        return open;
    }
};

TEST_F(DetailedFromMainWindow, OpensTheWindowModalAndDestroysItWhenClosed) {
    StartIn("Eng");
    ASSERT_TRUE(window_->button("Cmd_detail")->isEnabled());
    QString caption;
    bool drawn = false;
    bool modal = false;
    // Looks at the open window and closes it; a window left open is closed after a few seconds,
    // so that a failure can never hang the test.
    const auto look = [&](TextSurfaceWindow& w) {
        if (auto* d = qobject_cast<frmDetailed*>(&w)) {
            caption = d->windowTitle();
            drawn = d->sheetDrawn();
            modal = d->isModal();
            d->Cmd_ok()->click();
        }
    };
    const bool opened = varnok::test::WhileOpen({[this] { window_->button("Cmd_detail")->click(); }}, look);
    EXPECT_TRUE(opened);
    EXPECT_EQ(caption, "Detailed calculations");
    EXPECT_TRUE(drawn);
    EXPECT_TRUE(modal);
    EXPECT_TRUE(OpenDetailedWindows().empty());
}

} // namespace
