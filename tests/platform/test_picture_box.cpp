#include "Fonts.h"
#include "Picture.h"
#include "PictureBox.h"

#include <QFontMetricsF>
#include <QImage>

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
