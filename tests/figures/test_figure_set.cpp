// The figure set as compiled into the program: every figure exists under its store and picture
// name, renders in Qt Svg within the SVG Tiny profile, has all its texts drawn as text by the
// program's pictures, and shows what its layout or connection code requires.

#include "SvgDocument.h"

#include "Picture.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace varnok::test {
namespace {

// The tables of layouts, connections and equations state what the figures must show, and the tests
// read each figure back from the Qt resources and compare it with its row. Resource and BoltStore
// turn a row into a resource path, where upper and lower case count. One test renders the whole
// set through AllFigures; the others work on the XML that ReadSvg returns, counting texts, circles
// and fills by exact match. ArrowOf and BoltCentre reduce a bolt-pattern figure to a few points,
// from which the direction of the load arrow is judged.
QString Resource(const std::string& store, const std::string& picture) {
    return QString::fromStdString(":/figures/" + store + "/" + picture + ".svg");
}

// The store name carries both type and load direction, so type 2 under compression gives
// "Frm_tarvik_bolter_2_trykk" and under tension "Frm_tarvik_bolter_2_strekk".
std::string BoltStore(int type, bool compression) {
    return "Frm_tarvik_bolter_" + std::to_string(type) + (compression ? "_trykk" : "_strekk");
}

// The 35 layouts with the rows of their spacing tables: a1..a<aRows> on member 1 and b1..b<bRows>
// on member 2, and the number of bolts drawn.
struct LayoutCase {
    // Used only in failure messages. The picture name cannot be derived from it: "4.6.a" is drawn
    // by "Pic4_6", without a letter.
    const char* label;
    int type;
    const char* picture;
    int aRows, bRows, bolts;
};
constexpr LayoutCase kLayouts[] = {
    {"1.1", 1, "Pic1_1", 3, 3, 1},     {"1.2.a", 1, "Pic1_2_a", 4, 4, 2}, {"1.2.b", 1, "Pic1_2_b", 4, 4, 2},
    {"1.3.a", 1, "Pic1_3_a", 5, 5, 3}, {"1.3.b", 1, "Pic1_3_b", 5, 5, 3}, {"1.4", 1, "Pic1_4", 5, 5, 4},
    {"1.6", 1, "Pic1_6", 6, 6, 6},     {"2.1", 2, "Pic2_1", 2, 3, 1},     {"2.2", 2, "Pic2_2", 3, 4, 2},
    {"2.3", 2, "Pic2_3", 4, 5, 3},     {"2.4", 2, "Pic2_4", 4, 5, 4},     {"2.6", 2, "Pic2_6", 5, 6, 6},
    {"3.1", 3, "Pic3_1", 2, 3, 1},     {"3.2.a", 3, "Pic3_2_a", 3, 4, 2}, {"3.2.b", 3, "Pic3_2_b", 3, 4, 2},
    {"3.3.a", 3, "Pic3_3_a", 4, 5, 3}, {"3.3.b", 3, "Pic3_3_b", 4, 5, 3}, {"3.4", 3, "Pic3_4", 4, 5, 4},
    {"3.6", 3, "Pic3_6", 5, 6, 6},     {"4.1", 4, "Pic4_1", 3, 3, 1},     {"4.2.a", 4, "Pic4_2_a", 3, 4, 2},
    {"4.2.b", 4, "Pic4_2_b", 4, 3, 2}, {"4.3.a", 4, "Pic4_3_a", 3, 5, 3}, {"4.3.b", 4, "Pic4_3_b", 5, 3, 3},
    {"4.4", 4, "Pic4_4", 4, 4, 4},     {"4.6.a", 4, "Pic4_6", 4, 5, 6},   {"4.6.b", 4, "Pic4_6_b", 5, 4, 6},
    {"5.1", 5, "Pic5_1", 3, 3, 1},     {"5.2.a", 5, "Pic5_2_a", 3, 4, 2}, {"5.2.b", 5, "Pic5_2_b", 4, 3, 2},
    {"5.3.a", 5, "Pic5_3_a", 3, 5, 3}, {"5.3.b", 5, "Pic5_3_b", 5, 3, 3}, {"5.4", 5, "Pic5_4", 4, 4, 4},
    {"5.6.a", 5, "Pic5_6_a", 4, 5, 6}, {"5.6.b", 5, "Pic5_6_b", 5, 4, 6},
};

// The connection-type figures: the name of the angle between the members (none in types 4 and
// 5), and whether the load carries the letter P and the slope is marked as 90 − α.
struct ConnectionCase {
    const char* code;
    const char* store;
    const char* picture;
    // An empty string means that the figure may show neither α nor β as a text of its own.
    const char* angle;
    bool namedLoad;
    bool complement;
    // Grey rectangles expected for each member, 2 where the member is doubled. The test checks
    // only their sum, so code 1.2 needs 2 + 1 = 3.
    int member1Rects, member2Rects;
};
constexpr const char* kTypes123 = "Frm_tarvik_forbindelser";
constexpr const char* kTypes45 = "Frm_tarvik_forbindelser2";
const ConnectionCase kConnections[] = {
    {"1.1", kTypes123, "Pic_1_1", "α", false, false, 1, 1},
    {"1.2", kTypes123, "Pic_1_2", "α", false, false, 2, 1},
    {"1.3", kTypes123, "pic_1_3", "α", false, false, 1, 2},
    {"2.1", kTypes123, "Pic_2_1", "α", true, true, 1, 1},
    {"2.2", kTypes123, "Pic_2_2", "α", true, true, 2, 1},
    {"2.3", kTypes123, "Pic_2_3", "α", true, true, 1, 2},
    {"3.1", kTypes123, "Pic_3_1", "α", true, false, 1, 1},
    {"3.2", kTypes123, "Pic_3_2", "β", true, false, 2, 1},
    {"3.3", kTypes123, "Pic_3_3", "β", true, false, 1, 2},
    {"4.1", kTypes45, "Pic_4_1", "", true, false, 1, 1},
    {"4.2", kTypes45, "Pic_4_2", "", true, false, 2, 1},
    {"4.3", kTypes45, "pic_4_3", "", true, false, 1, 2},
    {"5.1", kTypes45, "Pic_5_1", "", true, false, 1, 1},
    {"5.2", kTypes45, "Pic_5_2", "", true, false, 2, 1},
    {"5.3", kTypes45, "Pic_5_3", "", true, false, 1, 2},
};

// Sizes are exact here, unlike the ranges for the other figures: AllFigures passes each one as
// both minimum and maximum.
struct EquationCase {
    const char* picture;
    int width, height;
};
constexpr EquationCase kEquations[] = {
    {"Pic_r_a", 58, 28},
    {"Pic_r_b", 80, 24},
    {"Pic_r_c", 412, 66},
    {"Pic_r_d", 370, 56},
    {"Pic_r_e", 390, 60},
    {"Pic_r_f", 219, 52},
    {"Pic_r_g", 65, 23},
    {"Pic_r_h", 81, 27},
    {"Pic_r_j", 368, 59},
    {"Pic_r_k", 226, 57},
    {"pic_eff_bolts", 148, 54},
    {"Pic_tverr_brudd", 149, 85},
    {"Pic_tverr_brudd_fig", 256, 162},
};

// The strings are owned because the store names of the bolt patterns are built at run time. The
// limits are inclusive.
struct FigureCase {
    std::string store, picture;
    int minW, maxW, minH, maxH; // px, the size the box that shows it expects
};

// Flattens the three tables into one list: 15 connections, 35 layouts twice and 13 equations,
// which makes the 98 that the rendering test asserts. A new row in a table changes that number.
std::vector<FigureCase> AllFigures() {
    std::vector<FigureCase> all;
    for (const ConnectionCase& c : kConnections) {
        // Converted to std::string so that the contents are compared; two const char* would be
        // compared by address.
        if (std::string(c.store) == kTypes123)
            all.push_back({c.store, c.picture, 226, 229, 169, 172});
        else
            all.push_back({c.store, c.picture, 229, 229, 168, 168});
    }
    // Smallest and largest size in px, each way, of the bolt-pattern figures of each type.
    const int boltSize[6][2] = {{0, 0}, {254, 260}, {246, 260}, {245, 260}, {245, 250}, {244, 250}};
    for (const LayoutCase& l : kLayouts)
        for (bool compression : {true, false}) {
            // Indexed by the type itself, 1 to 5, which is why row 0 of boltSize is only a filler.
            // Width and height share the range: a type 4 figure may be 245 to 250 px each way.
            const int lo = boltSize[l.type][0], hi = boltSize[l.type][1];
            all.push_back({BoltStore(l.type, compression), l.picture, lo, hi, lo, hi});
        }
    for (const EquationCase& e : kEquations)
        all.push_back({"Frm_tarvik_likninger", e.picture, e.width, e.width, e.height, e.height});
    return all;
}

TEST(FigureSet, EveryFigureRendersInQtSvgWithinTheTinyProfileAtItsSize) {
    const auto all = AllFigures();
    ASSERT_EQ(all.size(), 98u);
    // Static because Qt takes the message handler as a plain function pointer: the lambda below
    // can capture nothing, but it can still reach a static variable.
    static QStringList warnings;
    for (const FigureCase& f : all) {
        SCOPED_TRACE(f.store + "/" + f.picture);
        const QString path = Resource(f.store, f.picture);
        const SvgDocument doc = ReadSvg(path);
        // Stops the test at the first unreadable figure. Once ok is true, elements[0] exists and
        // is the svg element, which the next line relies on.
        ASSERT_TRUE(doc.ok) << doc.error.toStdString();
        const SvgElement& root = doc.elements[0];
        EXPECT_EQ(root.Attr("version"), "1.2");
        EXPECT_EQ(root.Attr("baseProfile"), "tiny");
        // toInt gives 0 for anything but a plain integer, such as "229px" or "228.5", so a size
        // written that way fails the minimum check.
        const int w = root.Attr("width").toInt(), h = root.Attr("height").toInt();
        EXPECT_GE(w, f.minW);
        EXPECT_LE(w, f.maxW);
        EXPECT_GE(h, f.minH);
        EXPECT_LE(h, f.maxH);
        // What Qt Svg (SVG Tiny 1.2) does not render: positioned tspans, baseline shifts, style
        // sheets, clipping, markers and elliptical arcs.
        for (const SvgElement& e : doc.elements) {
            for (const char* banned :
                 {"tspan", "style", "clipPath", "mask", "marker", "pattern", "filter", "image"})
                EXPECT_NE(e.name, banned) << "element <" << banned << ">";
            // Attr returns an empty string for a missing attribute, so absent and empty both pass.
            for (const char* banned : {"style", "baseline-shift", "dx", "dy", "textLength", "class"})
                EXPECT_TRUE(e.Attr(banned).isEmpty())
                    << "attribute " << banned << " on <" << e.name.toStdString() << ">";
            if (e.name == QLatin1String("path")) {
                // In path data the letters are commands, apart from the e of an exponent, so an A
                // or a can only be an arc.
                EXPECT_FALSE(e.Attr("d").contains(QRegularExpression("[Aa]")));
            }
        }

        warnings.clear();
        // Qt Svg reports what it cannot handle as log messages, not as return values. The handler
        // must be in place before the renderer loads the file, and it is put back before the
        // checks so that later messages take their usual way.
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& msg) { warnings << msg; });
        QSvgRenderer renderer(path);
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            // The inner block ends the painter before the pixels are read.
            QPainter p(&image);
            renderer.render(&p);
        }
        qInstallMessageHandler(previous);
        EXPECT_TRUE(renderer.isValid());
        EXPECT_EQ(renderer.defaultSize(), QSize(w, h));
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join("; ").toStdString();
        // Drawn: a good part of the figure is not white.
        int inked = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                inked += image.pixel(x, y) != qRgb(255, 255, 255);
        // The threshold is 2 % of the area in whole numbers. For a 58 x 28 figure, 1624 / 50 gives
        // 32, so at least 33 pixels must differ from pure white; the pale edge pixels of smoothed
        // lines count too.
        EXPECT_GT(inked, w * h / 50);

        // Every text is one the picture draws as text itself (on a PDF, text in its face),
        // none left to Qt Svg, which would make it an outline.
        const auto texts = std::count_if(doc.elements.begin(), doc.elements.end(),
                                         [](const SvgElement& e) { return e.name == QLatin1String("text"); });
        EXPECT_EQ(Picture::Load(path).OwnTextCount(), texts);
    }
}

// Layout 2.1, with 2 and 3 rows, must show a1, a2, b1, b2 and b3, each once: a missing, extra or
// repeated name breaks the equality. The expected list is built already sorted, which holds while
// row numbers have one digit, as "a10" would sort before "a2".
TEST(FigureSet, BoltPatternNamesAreExactlyTheRowsOfTheLayout) {
    for (const LayoutCase& l : kLayouts) {
        std::vector<std::string> expected;
        for (int k = 1; k <= l.aRows; ++k)
            expected.push_back("a" + std::to_string(k));
        for (int k = 1; k <= l.bRows; ++k)
            expected.push_back("b" + std::to_string(k));
        for (bool compression : {true, false}) {
            SCOPED_TRACE(std::string(l.label) + (compression ? " compression" : " tension"));
            const SvgDocument doc = ReadSvg(Resource(BoltStore(l.type, compression), l.picture));
            ASSERT_TRUE(doc.ok);
            std::vector<std::string> names = doc.Texts();
            std::sort(names.begin(), names.end());
            EXPECT_EQ(names, expected);
            // The bolts are the black dots of the figure.
            int bolts = 0;
            // The fill is compared as written, so a bolt drawn with "black" or "#000" would not be
            // counted.
            for (const SvgElement& e : doc.elements)
                bolts += e.name == QLatin1String("circle") && e.Attr("fill") == "#000000";
            EXPECT_EQ(bolts, l.bolts);
        }
    }
}

// The document without its title and without the load arrow.
QString WithoutArrow(const QByteArray& bytes, QString* arrow) {
    QString s = QString::fromUtf8(bytes);
    s.remove(QRegularExpression("<title>[^<]*</title>"));
    // The arrow group must hold no nested group, because the first closing tag after its start is
    // taken as its end. Without such a group *arrow stays as the caller passed it, and only the
    // title is removed.
    const qsizetype start = s.indexOf("<g id=\"load-arrow\">");
    const qsizetype end = s.indexOf("</g>", start);
    if (start < 0 || end < 0) return s;
    *arrow = s.mid(start, end - start);
    // The 4 is the length of the closing tag: with start 100 and end 180, 84 characters go.
    return s.remove(start, end + 4 - start);
}

struct Arrow {
    QPointF tail, tip;
};

// Expects one line from tail to head and one polygon whose first point is the tip, so "120,40
// 116,30 124,30" gives (120, 40). A part that is not found stays at (0, 0).
Arrow ArrowOf(const SvgDocument& doc) {
    Arrow a;
    for (const SvgElement& e : doc.elements) {
        if (!e.InGroup("load-arrow")) continue;
        if (e.name == QLatin1String("line")) a.tail = {e.Attr("x1").toDouble(), e.Attr("y1").toDouble()};
        if (e.name == QLatin1String("polygon")) {
            const QStringList first = e.Attr("points").split(' ').first().split(',');
            a.tip = {first[0].toDouble(), first[1].toDouble()};
        }
    }
    return a;
}

// Mean of the bolt centres, or the origin when there are none, which avoids a division by zero.
QPointF BoltCentre(const SvgDocument& doc) {
    QPointF sum;
    int n = 0;
    for (const SvgElement& e : doc.elements)
        if (e.name == QLatin1String("circle") && e.Attr("fill") == "#000000") {
            sum += QPointF(e.Attr("cx").toDouble(), e.Attr("cy").toDouble());
            ++n;
        }
    return n ? sum / n : sum;
}

double Distance(QPointF a, QPointF b) {
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

TEST(FigureSet, CompressionAndTensionFiguresDifferOnlyInTheArrowWhichPointsToTheBoltsUnderCompression) {
    for (const LayoutCase& l : kLayouts) {
        SCOPED_TRACE(l.label);
        const SvgDocument push = ReadSvg(Resource(BoltStore(l.type, true), l.picture));
        const SvgDocument pull = ReadSvg(Resource(BoltStore(l.type, false), l.picture));
        ASSERT_TRUE(push.ok && pull.ok);
        QString pushArrow, pullArrow;
        EXPECT_EQ(WithoutArrow(push.bytes, &pushArrow), WithoutArrow(pull.bytes, &pullArrow));
        ASSERT_FALSE(pushArrow.isEmpty());
        EXPECT_NE(pushArrow, pullArrow);

        // Taken from the compression figure alone, since the comparison above requires both
        // figures to be equal outside the arrow and title.
        const QPointF bolts = BoltCentre(push);
        const Arrow in = ArrowOf(push), out = ArrowOf(pull);
        // With bolts at (100, 100), an arrow from (100, 20) to (100, 60) has its tip 40 away and
        // its tail 80, so it points towards them.
        EXPECT_LT(Distance(in.tip, bolts), Distance(in.tail, bolts));
        EXPECT_GT(Distance(out.tip, bolts), Distance(out.tail, bolts));
    }
}

TEST(FigureSet, ConnectionFiguresNameTheirAngleLoadAndSections) {
    for (const ConnectionCase& c : kConnections) {
        SCOPED_TRACE(c.code);
        const SvgDocument doc = ReadSvg(Resource(c.store, c.picture));
        ASSERT_TRUE(doc.ok);
        const std::vector<std::string> texts = doc.Texts();
        // Compares whole text elements, so "90 − α" does not count as an "α"; figure 2.1 must have
        // one of each.
        auto count = [&](const std::string& t) { return std::count(texts.begin(), texts.end(), t); };
        EXPECT_EQ(count("α"), std::string(c.angle) == "α" ? 1 : 0);
        EXPECT_EQ(count("β"), std::string(c.angle) == "β" ? 1 : 0);
        EXPECT_EQ(count("P"), c.namedLoad ? 1 : 0);
        EXPECT_EQ(count("90 − α"), c.complement ? 1 : 0);
        // Each member's section is marked with its thickness b and depth h.
        EXPECT_EQ(count("b"), 2);
        EXPECT_EQ(count("h"), 2);
        // A doubled member shows two grey rectangles.
        int grey = 0;
        for (const SvgElement& e : doc.elements)
            grey += e.Attr("fill") == "#C6C6C6";
        EXPECT_EQ(grey, c.member1Rects + c.member2Rects);
    }
}

TEST(FigureSet, EquationFiguresExistUnderTheirBoxNames) {
    for (const EquationCase& e : kEquations) {
        SCOPED_TRACE(e.picture);
        const SvgDocument doc = ReadSvg(Resource("Frm_tarvik_likninger", e.picture));
        ASSERT_TRUE(doc.ok);
        EXPECT_EQ(doc.elements[0].Attr("width").toInt(), e.width);
        EXPECT_EQ(doc.elements[0].Attr("height").toInt(), e.height);
    }
    // There is no mode (i).
    EXPECT_FALSE(QFile::exists(":/figures/Frm_tarvik_likninger/Pic_r_i.svg"));
}

TEST(FigureSet, EquationsWriteDecimalCommasAndItalicSymbols) {
    struct Case {
        const char* picture;
        const char* number; // a number the expression writes with a decimal comma
    };
    const Case cases[] = {{"Pic_r_d", "1,05"},     {"Pic_r_j", "1,05"}, {"Pic_r_e", "1,05"},
                          {"Pic_r_f", "1,15"},     {"Pic_r_k", "1,15"}, {"Pic_r_h", "0,5"},
                          {"pic_eff_bolts", "0,9"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        const SvgDocument doc = ReadSvg(Resource("Frm_tarvik_likninger", c.picture));
        ASSERT_TRUE(doc.ok);
        bool found = false, italic = false;
        for (const SvgElement& e : doc.elements) {
            if (e.name != QLatin1String("text")) continue;
            // The number must stand within one text element; a number split over two would not be
            // found.
            found = found || e.text.contains(QString::fromUtf8(c.number));
            // Only an attribute on the text element itself counts, not a style inherited from a
            // group.
            italic = italic || e.Attr("font-style") == "italic";
            EXPECT_FALSE(e.text.contains(QRegularExpression("\\d\\.\\d")))
                << "decimal point in " << e.text.toStdString();
        }
        EXPECT_TRUE(found);
        EXPECT_TRUE(italic);
    }
}

} // namespace
} // namespace varnok::test
