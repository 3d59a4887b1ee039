#include "CaptionControls.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace varnok;

namespace {

const QFont kFont("Liberation Sans", 8);

// The rows of the area that hold dark (text) pixels: first and last, -1 when there are none.
std::pair<int, int> InkRows(QWidget& w, const QRect& area) {
    const QImage image = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    int first = -1, last = -1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 100) {
                if (first < 0) first = y;
                last = y;
                break;
            }
    return {first, last};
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
        if (c.lines > 0 && std::string_view(c.text) != "Tverrsnittsbrudd")
            EXPECT_LE(need.width(), m.caption->CaptionArea().width()) << c.kind << " " << c.text;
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
