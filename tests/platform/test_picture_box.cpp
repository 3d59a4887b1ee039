#include "Fonts.h"
#include "Picture.h"
#include "PictureBox.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <functional>

#include <gtest/gtest.h>

using namespace varnok;

namespace {

// Top half red, bottom half blue: shows whether a picture is painted upright.
const QByteArray kTwoBands = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">
  <rect x="0" y="0" width="40" height="20" fill="#ff0000"/>
  <rect x="0" y="20" width="40" height="20" fill="#0000ff"/>
</svg>)";

QImage Grab(PictureBox& box) {
    return box.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

bool Dark(const QImage& image, int x, int y) {
    return qGray(image.pixel(x, y)) < 128;
}
bool White(const QImage& image, int x, int y) {
    return image.pixel(x, y) == qRgb(255, 255, 255);
}

// A dark pixel on row y, or on one of its neighbours (a one-pixel line may fall either side of
// a coordinate that lies exactly on a pixel edge).
bool DarkNearRow(const QImage& image, int x, int y) {
    return Dark(image, x, y - 1) || Dark(image, x, y) || Dark(image, x, y + 1);
}
bool DarkNearColumn(const QImage& image, int x, int y) {
    return Dark(image, x - 1, y) || Dark(image, x, y) || Dark(image, x + 1, y);
}

struct Ink {
    int left = -1, top = -1, right = -1, bottom = -1;
};
// Bounds of the dark pixels, on rows above rowLimit only when it is given.
Ink InkBounds(const QImage& image, int rowLimit = -1) {
    Ink ink;
    const int rows = rowLimit < 0 ? image.height() : rowLimit;
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Dark(image, x, y)) {
                if (ink.left < 0 || x < ink.left) ink.left = x;
                if (ink.top < 0) ink.top = y;
                ink.right = std::max(ink.right, x);
                ink.bottom = y;
            }
    return ink;
}

std::unique_ptr<PictureBox> Box(int width, int height) {
    auto box = std::make_unique<PictureBox>();
    box->SetBorder(false);
    box->resize(width, height);
    return box;
}

} // namespace

TEST(PictureBoxFrame, UserPointsLandOnTheirPixels) {
    struct Case {
        float x1, y1, x2, y2; // SetScale
        int width, height;    // box, pixels
        float lineY;          // a horizontal line across the box at this user y ...
        int row;              // ... lies on this pixel row
        float lineX;          // a vertical line at this user x ...
        int column;           // ... on this pixel column
    };
    const Case cases[] = {
        {0, 100, 100, 0, 200, 100, 75, 25, 30, 60},     // the screen frame, y growing upward
        {0, 100, 100, 0, 400, 300, 10, 270, 90, 360},   // the same frame on a larger box
        {0, 290, 200, 0, 200, 290, 145, 145, 50, 50},   // the page frame, one unit a pixel
        {0, 290, 200, 0, 400, 580, 232, 116, 150, 300}, // the page frame, two pixels a unit
        {0, 0, 100, 50, 300, 100, 10, 20, 20, 60},      // a frame with y growing downward
    };
    for (const Case& c : cases) {
        auto box = Box(c.width, c.height);
        SetScale(*box, c.x1, c.y1, c.x2, c.y2);
        const float left = c.x1, right = c.x2, top = c.y1, bottom = c.y2;
        box->Line(left, c.lineY, right, c.lineY);
        box->Line(c.lineX, top, c.lineX, bottom);
        const QImage image = Grab(*box);
        const int awayX = c.column > c.width / 2 ? 5 : c.width - 5;
        const int awayY = c.row > c.height / 2 ? 5 : c.height - 5;
        SCOPED_TRACE(testing::Message()
                     << c.width << "x" << c.height << " y " << c.lineY << " x " << c.lineX);
        EXPECT_TRUE(DarkNearRow(image, awayX, c.row));
        EXPECT_TRUE(White(image, awayX, c.row - 4));
        EXPECT_TRUE(White(image, awayX, c.row + 4));
        EXPECT_TRUE(DarkNearColumn(image, c.column, awayY));
        EXPECT_TRUE(White(image, c.column - 4, awayY));
        EXPECT_TRUE(White(image, c.column + 4, awayY));
    }
}

TEST(PictureBoxFrame, SetScaleKeepsLeftTopWidthHeight) {
    auto box = Box(200, 100);
    EXPECT_FLOAT_EQ(box->ScaleWidth(), 200); // before any frame: pixels
    EXPECT_FLOAT_EQ(box->ScaleHeight(), 100);
    SetScale(*box, 0, 290, 200, 0);
    EXPECT_FLOAT_EQ(box->ScaleLeft(), 0);
    EXPECT_FLOAT_EQ(box->ScaleTop(), 290);
    EXPECT_FLOAT_EQ(box->ScaleWidth(), 200);
    EXPECT_FLOAT_EQ(box->ScaleHeight(), -290);
}

TEST(PictureBoxText, TopLeftCornerAtTheCurrentPosition) {
    auto box = Box(300, 100);
    SetScale(*box, 0, 100, 100, 0);
    box->SetFontName("Tahoma");
    box->SetFontSize(12);
    box->SetCurrentX(20); // pixel column 60
    box->SetCurrentY(80); // pixel row 20
    box->Print("HH");
    const Ink ink = InkBounds(Grab(*box));
    const QFontMetricsF metrics(MakeFont("Tahoma", 12, false, false), box.get());
    // The cap of an H starts where the ascent above the baseline exceeds the cap height.
    const double capTop = 20 + metrics.ascent() - metrics.capHeight();
    EXPECT_NEAR(ink.top, capTop, 2.0);
    EXPECT_GE(ink.left, 59);
    EXPECT_LE(ink.left, 63); // an H's small left side bearing
    EXPECT_LE(ink.bottom, 20 + metrics.height());
    EXPECT_NEAR(ink.right - 60, metrics.horizontalAdvance("HH"), 3.0);
}

TEST(PictureBoxText, PrintMovesToTheStartOfTheNextLine) {
    auto box = Box(300, 200);
    SetScale(*box, 0, 100, 100, 0);
    box->SetFontSize(10);
    box->SetCurrentX(40);
    box->SetCurrentY(90);
    const float height = box->TextHeight("x");
    box->Print("first");
    EXPECT_FLOAT_EQ(box->CurrentX(), 0);
    EXPECT_NEAR(box->CurrentY(), 90 - height, 1e-4); // y grows upward: the next line is lower
    const QFontMetricsF metrics(MakeFont("Tahoma", 10, false, false), box.get());
    EXPECT_NEAR(height, metrics.height() / 200.0 * 100.0, 1e-4);
}

TEST(PictureBoxText, WidthInUserUnitsFollowsTheFrameAndTheFontState) {
    auto box = Box(400, 100);
    SetScale(*box, 0, 100, 100, 0);
    box->SetFontName("Times New Roman");
    box->SetFontSize(9);
    const float normal = box->TextWidth("Design capacity");
    box->SetFontBold(true);
    const float bold = box->TextWidth("Design capacity");
    box->SetFontBold(false);
    EXPECT_GT(bold, normal);
    EXPECT_FLOAT_EQ(box->TextWidth("Design capacity"), normal);
    SetScale(*box, 0, 100, 200, 0); // the same pixels are twice as many units
    EXPECT_NEAR(box->TextWidth("Design capacity"), 2 * normal, 1e-3);
}

TEST(PictureBoxColour, ColourValuesAreBlueGreenRed) {
    struct Case {
        Colour colour;
        QRgb pixel;
    };
    const Case cases[] = {
        {kRed, qRgb(255, 0, 0)},  {kDarkGreen, qRgb(0, 128, 0)},       {kGreen, qRgb(0, 255, 0)},
        {kBlue, qRgb(0, 0, 255)}, {RGB(0, 85, 152), qRgb(0, 85, 152)},
    };
    for (const Case& c : cases) {
        auto box = Box(100, 100);
        SetScale(*box, 0, 100, 100, 0);
        box->SetDrawWidth(3);
        box->SetForeColor(c.colour);
        box->Line(0, 50, 100, 50); // in the fore colour
        box->SetForeColor(kBlack);
        box->Line(50, 0, 50, 100, c.colour); // in its own colour
        const QImage image = Grab(*box);
        EXPECT_EQ(image.pixel(20, 50), c.pixel) << c.colour;
        EXPECT_EQ(image.pixel(50, 80), c.pixel) << c.colour;
    }
}

TEST(PictureBoxColour, TextColourIsKeptBetweenPrints) {
    auto box = Box(200, 100);
    SetScale(*box, 0, 100, 100, 0);
    box->SetFontSize(20);
    box->SetForeColor(kRed);
    box->SetCurrentX(2);
    box->SetCurrentY(98);
    box->Print("MMM");
    box->SetCurrentX(2);
    box->SetCurrentY(40);
    box->Print("MMM");
    const QImage image = Grab(*box);
    int redTop = 0, redBottom = 0, other = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixel(x, y);
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60)
                ++(y < 50 ? redTop : redBottom);
            else if (c != Qt::white && c.red() < 128)
                ++other; // dark ink that is not red
        }
    EXPECT_GT(redTop, 20);
    EXPECT_GT(redBottom, 20);
    EXPECT_EQ(other, 0);
}

TEST(PictureBoxRetained, DrawingFollowsAResize) {
    auto box = Box(200, 100);
    SetScale(*box, 0, 100, 100, 0);
    box->Line(0, 50, 100, 50);
    box->SetFontSize(14);
    box->SetCurrentX(50);
    box->SetCurrentY(100);
    box->Print("W");
    QImage image = Grab(*box);
    EXPECT_TRUE(DarkNearRow(image, 20, 50));
    EXPECT_GE(InkBounds(image, 40).left, 99); // the text, above the line

    box->resize(400, 300);
    image = Grab(*box);
    EXPECT_TRUE(DarkNearRow(image, 20, 150));
    EXPECT_TRUE(White(image, 20, 50));
    // The text keeps its top-left corner at the same user point, now pixel (200, 0), and its size.
    const Ink ink = InkBounds(image, 100);
    EXPECT_GE(ink.left, 199);
    EXPECT_LT(ink.left, 210);
    EXPECT_EQ(box->DrawnCount(), 2);
}

TEST(PictureBoxPicture, BackgroundAtItsOwnSizeAndKeptByCls) {
    auto box = Box(100, 100);
    const Picture block = Picture::Load(":/test/red-block.svg");
    ASSERT_FALSE(block.IsEmpty());
    EXPECT_EQ(block.NaturalSize(), QSize(20, 10));
    box->SetPicture(block);
    SetScale(*box, 0, 100, 100, 0);
    box->Line(0, 50, 100, 50);
    box->Cls();
    EXPECT_EQ(box->DrawnCount(), 0);
    EXPECT_FLOAT_EQ(box->CurrentX(), 0);
    EXPECT_FLOAT_EQ(box->CurrentY(), 0);
    const QImage image = Grab(*box);
    EXPECT_EQ(image.pixel(5, 5), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(18, 8), qRgb(255, 0, 0));
    EXPECT_TRUE(White(image, 25, 5)); // not stretched to the box
    EXPECT_TRUE(White(image, 5, 15));
    EXPECT_TRUE(White(image, 20, 50)); // the line is gone
    EXPECT_EQ(box->picture().Name(), ":/test/red-block.svg");

    box->SetPicture(Picture());
    EXPECT_TRUE(White(Grab(*box), 5, 5));
}

TEST(PictureBoxPicture, BackgroundStandsAsFarDownAsItIsGiven) {
    // The red block is 20 x 10 pixels; what falls outside the box is cut off.
    struct Case {
        int top;
        int firstRed, lastRed; // rows
    };
    const Case cases[] = {{0, 0, 9}, {5, 5, 14}, {-4, 0, 5}, {45, 45, 49}};
    const Picture block = Picture::Load(":/test/red-block.svg");
    for (const Case& c : cases) {
        auto box = Box(50, 50);
        box->SetPicture(block, c.top);
        EXPECT_EQ(box->PictureTop(), c.top);
        const QImage image = Grab(*box);
        for (int y = 0; y < 50; ++y)
            EXPECT_EQ(image.pixel(10, y) == qRgb(255, 0, 0), y >= c.firstRed && y <= c.lastRed)
                << "row " << y << ", top " << c.top;
    }
}

TEST(PictureBoxPicture, PaintedUprightIntoTheUserRectangle) {
    struct Case {
        float x, y, width, height; // as passed, frame (0,100)-(100,0) on 200 x 100 pixels
        QRect pixels;              // where the picture must land
    };
    const Case cases[] = {
        {50, 50, 50, -50, QRect(100, 50, 100, 50)}, // (x, y) the top-left corner, as the report paints
        {0, 0, 25, 50, QRect(0, 50, 50, 50)},       // positive height: (x, y) the bottom-left corner
        {10, 100, 40, -100, QRect(20, 0, 80, 100)},
    };
    const Picture bands = Picture::FromSvg(kTwoBands, "bands");
    for (const Case& c : cases) {
        auto box = Box(200, 100);
        SetScale(*box, 0, 100, 100, 0);
        box->PaintPicture(bands, c.x, c.y, c.width, c.height);
        const QImage image = Grab(*box);
        const QRect r = c.pixels;
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " " << c.width << "x" << c.height);
        EXPECT_EQ(image.pixel(r.center().x(), r.top() + r.height() / 4), qRgb(255, 0, 0));
        EXPECT_EQ(image.pixel(r.center().x(), r.bottom() - r.height() / 4), qRgb(0, 0, 255));
        if (r.left() > 4) {
            EXPECT_TRUE(White(image, r.left() - 4, r.center().y()));
        }
        if (r.right() < 195) {
            EXPECT_TRUE(White(image, r.right() + 4, r.center().y()));
        }
        if (r.top() > 4) {
            EXPECT_TRUE(White(image, r.center().x(), r.top() - 4));
        }
    }
}

TEST(PictureBoxPicture, EmptyOrBrokenPicturesPaintNothing) {
    auto box = Box(100, 100);
    SetScale(*box, 0, 100, 100, 0);
    box->PaintPicture(Picture(), 0, 100, 100, -100);
    box->PaintPicture(Picture::FromSvg("not an svg document", "broken"), 0, 100, 100, -100);
    box->PaintPicture(Picture::Load(":/test/no-such-figure.svg"), 0, 100, 100, -100);
    EXPECT_EQ(box->DrawnCount(), 0);
    EXPECT_TRUE(White(Grab(*box), 50, 50));
    EXPECT_TRUE(Picture::Load(":/test/no-such-figure.svg").IsEmpty());
}

// Texts as the figure generator writes them: each a <text> of the root, at fractional sizes,
// italic and not, anchored at the start, the middle and the end of the baseline, among lines
// that are drawn before and after them.
const QByteArray kFigureTexts = R"(<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="200" height="60" viewBox="0 0 200 60">
  <rect x="0" y="0" width="200" height="60" fill="#FFFFFF"/>
  <line x1="0" y1="2" x2="200" y2="2" stroke="#000000" stroke-width="1"/>
  <text x="4" y="24.72" font-family="Times New Roman" font-size="14.75" font-style="italic" fill="#000000">f</text>
  <text x="100" y="24.72" font-family="Times New Roman" font-size="10.33" text-anchor="middle" fill="#000000">h,1,k</text>
  <line x1="0" y1="58" x2="200" y2="58" stroke="#000000" stroke-width="1"/>
  <text x="196" y="50" font-family="Arial" font-size="10" text-anchor="end" fill="#000000">a1 &amp; b2</text>
</svg>
)";

// A white image drawn on by draw, with a painter that holds font at the start.
QImage Drawn(const QSize& size, const QFont& font, const std::function<void(QPainter&)>& draw) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    draw(painter);
    return image;
}

// How much ink a part of an image holds: the darkness of its pixels added up.
double InkAmount(const QImage& image, const QRect& r) {
    double amount = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            amount += (255 - qGray(image.pixel(x, y))) / 255.0;
    return amount;
}

TEST(PictureBoxPicture, TextsStandWhereQtSvgPutsThemAndTakeNothingFromThePaintersFont) {
    const Picture picture = Picture::FromSvg(kFigureTexts, "texts");
    ASSERT_FALSE(picture.IsEmpty());
    EXPECT_EQ(picture.OwnTextCount(), 3);
    QSvgRenderer svg(kFigureTexts);
    const QFont plain;
    QFont bold = plain;
    bold.setBold(true);
    // At its own size and stretched to another shape, as the report paints the equations.
    for (const QRectF target : {QRectF(0, 0, 200, 60), QRectF(10, 5, 320, 75)}) {
        SCOPED_TRACE(testing::Message() << target.width() << "x" << target.height());
        const QSize size(340, 90);
        const QImage own = Drawn(size, bold, [&](QPainter& p) { picture.Render(p, target); });
        const QImage qt = Drawn(size, plain, [&](QPainter& p) { svg.render(&p, target); });
        const double sx = target.width() / 200, sy = target.height() / 60;
        // Each text within a pixel of where Qt Svg draws it, and as wide: the painter's bold
        // font has not made the picture's texts any heavier.
        const QRect regions[] = {
            QRect(QPointF(target.x(), target.y() + 6 * sy).toPoint(), QSize(int(30 * sx), int(24 * sy))),
            QRect(QPointF(target.x() + 70 * sx, target.y() + 6 * sy).toPoint(),
                  QSize(int(60 * sx), int(24 * sy))),
            QRect(QPointF(target.x() + 130 * sx, target.y() + 36 * sy).toPoint(),
                  QSize(int(70 * sx), int(20 * sy))),
        };
        for (const QRect& r : regions) {
            SCOPED_TRACE(testing::Message() << "region at " << r.x() << "," << r.y());
            const Ink a = InkBounds(own.copy(r)), b = InkBounds(qt.copy(r));
            ASSERT_GE(b.left, 0) << "Qt Svg drew nothing in the region";
            EXPECT_NEAR(a.left, b.left, 1);
            EXPECT_NEAR(a.right, b.right, 1);
            EXPECT_NEAR(a.top, b.top, 1);
            EXPECT_NEAR(a.bottom, b.bottom, 1);
            const double inkOwn = InkAmount(own, r), inkQt = InkAmount(qt, r);
            EXPECT_NEAR(inkOwn, inkQt, 0.1 * inkQt);
        }
        // The lines before and after the texts are drawn too.
        EXPECT_TRUE(DarkNearRow(own, int(target.center().x()), int(target.y() + 2 * sy)));
        EXPECT_TRUE(DarkNearRow(own, int(target.center().x()), int(target.y() + 58 * sy)));
    }
}

TEST(PictureBoxPicture, TextsItCannotDrawAsQtSvgWouldAreLeftToQtSvg) {
    struct Case {
        const char* what;
        QByteArray svg;
    };
    const Case cases[] = {
        {"in a group", R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">
          <g transform="rotate(90 20 10)"><text x="2" y="15" font-family="Arial" font-size="10">ab</text></g></svg>)svg"},
        {"with a span", R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">
          <text x="2" y="15" font-family="Arial" font-size="10">a<tspan>b</tspan></text></svg>)svg"},
        {"with a transform", R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">
          <text x="2" y="15" font-family="Arial" font-size="10" transform="scale(2)">ab</text></svg>)svg"},
        {"with a style", R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">
          <text x="2" y="15" style="font-family: Arial; font-size: 10px">ab</text></svg>)svg"},
        {"with its size left to the painter",
         R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">
          <text x="2" y="15" font-family="Arial">ab</text></svg>)svg"},
        {"under a root that gives texts a font",
         R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" font-weight="bold">
          <text x="2" y="15" font-family="Arial" font-size="10">ab</text></svg>)svg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Picture picture = Picture::FromSvg(c.svg, c.what);
        ASSERT_FALSE(picture.IsEmpty());
        EXPECT_EQ(picture.OwnTextCount(), 0);
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter p(&image);
            picture.Render(p, QRectF(0, 0, 40, 20));
        }
        EXPECT_GE(InkBounds(image).left, 0) << "drawn all the same";
    }
}

TEST(PictureBoxFrame, DegenerateFramesDoNotBreakDrawing) {
    auto box = Box(100, 100);
    SetScale(*box, 10, 10, 10, 10); // zero width and height
    box->Line(0, 0, 100, 100);
    box->SetCurrentX(1e30f);
    box->Print("x");
    EXPECT_FLOAT_EQ(box->TextWidth("abc"), 0);
    (void)Grab(*box); // paints without failing
    EXPECT_EQ(box->DrawnCount(), 2);
}

TEST(PictureBoxBorder, DrawingAreaIsInsideTheBorder) {
    PictureBox box;
    box.resize(102, 102);
    EXPECT_TRUE(box.HasBorder());
    SetScale(box, 0, 100, 100, 0);
    box.Line(0, 50, 100, 50);
    const QImage image = Grab(box);
    EXPECT_TRUE(DarkNearRow(image, 50, 51)); // pixel 50 of the 100 inside, one in from the edge
    box.SetBorder(false);
    EXPECT_FALSE(box.HasBorder());
}
