#include "CaptionControls.h"

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace varnok;

namespace {

const QFont kFont("Liberation Sans", 8);

// Where the area holds text: the rectangle around its dark pixels, empty when there are none.
QRect Ink(QWidget& w, const QRect& area, int darkerThan = 100) {
    const QImage image = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < darkerThan) ink |= QRect(x, y, 1, 1);
    return ink;
}

// The rows of the area that hold dark (text) pixels: first and last, -1 when there are none.
std::pair<int, int> InkRows(QWidget& w, const QRect& area) {
    const QRect ink = Ink(w, area);
    return ink.isEmpty() ? std::pair(-1, -1) : std::pair(ink.top(), ink.bottom());
}

// The height of `lines` lines of the font as Qt spaces wrapped text: a line spacing apart, each
// line as high as the font.
int BlockHeight(qsizetype lines) {
    const QFontMetricsF metrics(kFont);
    return lines == 0 ? 0 : qRound((lines - 1) * metrics.lineSpacing()) + QFontMetrics(kFont).height();
}

struct Made {
    std::unique_ptr<QWidget> widget;
    WrappedCaption* caption;
};

Made Make(const char* kind, const QString& text, int width, int height) {
    Made m;
    if (std::string_view(kind) == "option") {
        auto* o = new OptionButton(text);
        m = {std::unique_ptr<QWidget>(o), o};
    } else if (std::string_view(kind) == "check") {
        auto* c = new CheckBox(text);
        m = {std::unique_ptr<QWidget>(c), c};
    } else {
        auto* l = new Label(text);
        m = {std::unique_ptr<QWidget>(l), l};
    }
    m.widget->setFont(kFont);
    m.widget->setGeometry(0, 0, width, height);
    return m;
}

} // namespace

// The fastener choice's rectangle at 96 dpi: 104 x 30 pixels, where the caption needs two lines.
TEST(CaptionControls, CaptionsWrapAtWordsWithinTheirWidth) {
    struct Case {
        const char* kind;
        const char* text;
        int width, height;
        int lines; // of the wrapped caption
        bool fits;
    };
    const Case cases[] = {
        {"option", "Bolts and plate connectors", 104, 30, 2, true},
        {"check", "Bolts and plate connectors", 104, 30, 2, true},
        {"label", "Bolts and plate connectors", 90, 30, 2, true},
        {"option", "Only bolts", 104, 17, 1, true},
        {"option", "Bolts and plate connectors", 104, 17, 2, false}, // one line high
        {"label", "Karakteristisk kapasitet av en enkel forbinder=", 122, 28, 2, true},
        {"label", "Karakteristisk kapasitet av en enkel forbinder=", 90, 28, 3, false},
        {"label", "Tverrsnittsbrudd", 50, 40, 1, false}, // one word wider than the label
        {"option", "", 40, 17, 0, true},
    };
    const int line = QFontMetrics(kFont).height();
    for (const Case& c : cases) {
        Made m = Make(c.kind, QString::fromUtf8(c.text), c.width, c.height);
        const QSize need = m.caption->WrappedCaptionSize();
        EXPECT_NEAR(need.height(), c.lines * line, c.lines) << c.kind << " " << c.text;
        EXPECT_EQ(m.caption->CaptionFits(), c.fits) << c.kind << " " << c.text;
        if (c.lines > 0 && std::string_view(c.text) != "Tverrsnittsbrudd") {
            EXPECT_LE(need.width(), m.caption->CaptionArea().width()) << c.kind << " " << c.text;
        }
    }
}

TEST(CaptionControls, ButtonCaptionStandsBesideTheMark) {
    // 13 pixels of mark and 4 of gap for an 8-point font on a 96 dpi screen.
    for (const char* kind : {"option", "check"}) {
        Made m = Make(kind, "Only bolts", 104, 30);
        EXPECT_EQ(m.caption->CaptionArea(), QRect(17, 0, 87, 30)) << kind;
    }
    Made label = Make("label", "Only bolts", 104, 30);
    EXPECT_EQ(label.caption->CaptionArea(), QRect(0, 0, 104, 30));
}

TEST(CaptionControls, WrappedCaptionIsDrawnOnItsLines) {
    for (const char* kind : {"option", "check", "label"}) {
        Made m = Make(kind, "Bolts and plate connectors", 104, 30);
        const QRect area = m.caption->CaptionArea();
        const auto [first, last] = InkRows(*m.widget, area);
        ASSERT_GE(first, 0) << kind;
        // Two lines of text: ink over more than one line's height, all inside the control.
        EXPECT_GT(last - first, QFontMetrics(kFont).height()) << kind;
    }
}

TEST(CaptionControls, TheWholeButtonTakesTheClick) {
    OptionButton option("Bolts and plate connectors");
    option.setFont(kFont);
    option.setGeometry(0, 0, 104, 30);
    CheckBox check("Bolts and plate connectors");
    check.setFont(kFont);
    check.setGeometry(0, 0, 104, 30);
    // On the second line of the caption, far from the mark.
    QTest::mouseClick(&option, Qt::LeftButton, {}, QPoint(90, 26));
    QTest::mouseClick(&check, Qt::LeftButton, {}, QPoint(90, 26));
    EXPECT_TRUE(option.isChecked());
    EXPECT_TRUE(check.isChecked());
}

TEST(CaptionControls, LabelShowsItsTextAsItStands) {
    Label label("<b>a1</b> & a2");
    EXPECT_EQ(label.textFormat(), Qt::PlainText);
    EXPECT_TRUE(label.wordWrap());
    EXPECT_EQ(label.alignment(), Qt::AlignLeft | Qt::AlignTop);
}

// A control shows the lines that fit whole and no line wider than itself; where the caption goes
// on beyond them, the last line shown ends in "…". The Classes line's class name, the fastener
// choice one line high, the connector label two lines high, and a word wider than its label.
TEST(CaptionControls, ACaptionTooBigShowsTheLinesThatFitWholeEndingInAnEllipsis) {
    struct Case {
        const char* kind;
        const char* text;
        int width, height;
        int lines;      // shown
        bool shortened; // the last of them ends in "…"
    };
    const Case cases[] = {
        {"label", "Medium term action", 89, 17, 1, true},
        {"label", "Medium term action", 89, 26, 2, false},
        {"label", "Instantaneous action", 99, 17, 1, true},
        {"option", "Bolts and plate connectors", 104, 17, 1, true},
        {"check", "Bolts and plate connectors", 104, 30, 2, false},
        {"label", "Karakteristisk kapasitet av en enkel forbinder=", 90, 28, 2, true},
        {"label", "Tverrsnittsbrudd", 50, 40, 1, true},
        {"label", "Identifikasjon", 100, 11, 0, false}, // lower than a line
        {"label", "Bolte avstand", 40, 24, 1, true},    // two lines need 25 pixels
        {"label", "Bolte avstand", 40, 26, 2, false},
        {"label", "Bolt distance", 40, 26, 2, true}, // "distance" alone is wider
        {"option", "", 40, 17, 0, false},
    };
    const QFontMetrics metrics(kFont);
    const QString ellipsis(QChar(0x2026));
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        Made m = Make(c.kind, text, c.width, c.height);
        const QRect area = m.caption->CaptionArea();
        const QStringList lines = m.caption->ShownCaptionLines();
        const std::string what = std::string(c.kind) + " " + c.text;
        ASSERT_EQ(lines.size(), c.lines) << what;
        EXPECT_LE(BlockHeight(lines.size()), area.height()) << what;
        for (const QString& line : lines) {
            const QRect ink = metrics.boundingRect(line);
            EXPECT_LE(std::max(metrics.horizontalAdvance(line), ink.x() + ink.width()), area.width()) << what;
        }
        if (lines.isEmpty()) continue;
        EXPECT_EQ(lines.back().endsWith(ellipsis), c.shortened) << what;
        EXPECT_EQ(m.caption->CaptionFits(), !c.shortened) << what;
        // What is shown is the caption's beginning, word for word up to the "…".
        QString shown = lines.join(' ').simplified();
        if (c.shortened) {
            shown.chop(1);
            EXPECT_TRUE(text.simplified().startsWith(shown)) << what << ": " << shown.toStdString();
        } else {
            EXPECT_EQ(shown, text.simplified()) << what;
        }
    }
}

// Drawn, a caption cut short leaves its control's bottom rows and last column free of ink: no
// half line below, no letter run into the edge.
TEST(CaptionControls, NoLetterIsDrawnCutByTheControlsEdge) {
    struct Case {
        const char* kind;
        const char* text;
        int width, height;
    };
    const Case cases[] = {
        {"label", "Medium term action", 89, 17},
        {"option", "Bolts and plate connectors", 104, 17},
        {"label", "Karakteristisk kapasitet av en enkel forbinder=", 90, 28},
        {"label", "Tverrsnittsbrudd", 50, 40},
        {"label", "Bolt distance", 40, 24},
    };
    const QFontMetrics metrics(kFont);
    for (const Case& c : cases) {
        Made m = Make(c.kind, QString::fromUtf8(c.text), c.width, c.height);
        const QRect area = m.caption->CaptionArea();
        const qsizetype lines = m.caption->ShownCaptionLines().size();
        // Any ink, even the faint edge of a letter.
        const QRect ink = Ink(*m.widget, area, 230);
        ASSERT_FALSE(ink.isEmpty()) << c.kind << " " << c.text;
        EXPECT_LT(ink.right(), area.right()) << c.kind << " " << c.text;
        EXPECT_LE(ink.height(), BlockHeight(lines)) << c.kind << " " << c.text;
        EXPECT_LT(ink.bottom(), area.bottom()) << c.kind << " " << c.text;
    }
}
