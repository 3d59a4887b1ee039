#include "ConnectionFigures.h"

#include "Drafting.h"
#include "FontMetrics.h"

namespace varnok::figgen {
namespace {

constexpr std::string_view kTimber = "#F6D65B";  // light timber colour of both members
constexpr std::string_view kSection = "#C6C6C6"; // grey of the cross-sections
constexpr double kSymbolSize = 12;               // px, the letters α, β, P, b and h
constexpr std::string_view kAlpha = "\u03B1";

// One connection type as drawn: the members, where the load and the angle are marked and where
// the cross-sections stand.
struct TypeDrawing {
    int width = 228, height = 170;
    Band m1, m2;
    bool m1InFrontWhenSingle = true;
    int loadedMember = 1;
    double loadFrom = 0, loadTo = 0; // s on the loaded member's axis
    bool loadNamed = true;           // a circle on the arrow with a leader to P
    Vec pName;                       // where the letter P stands
    Vec angleCentre;
    double angleFrom = 0, angleTo = 0, angleRadius = 0; // degrees, px
    bool complementMarked = false;                      // 90 − α between member 1 and a horizontal line
    Vec section1, section2;                             // lower-left corner of each member's section
    bool section2Flat = false;                          // the section of a vertical member lies flat
    bool section1Flat = false;
};

TypeDrawing Type1() {
    TypeDrawing d;
    const Vec c{56, 52};
    d.m2 = MakeBand({0, 52}, 0, 26, 10, EndKind::Straight, 150, EndKind::Break);
    d.m1 = MakeBand(c, 30, 24, -50, EndKind::Straight, 118, EndKind::Break);
    d.loadedMember = 1;
    d.loadFrom = 74;
    d.loadTo = 108;
    d.loadNamed = false;
    d.angleCentre = c;
    d.angleFrom = 0;
    d.angleTo = 30;
    d.angleRadius = 60;
    d.section1 = {178, 112};
    d.section2 = {178, 26};
    return d;
}

TypeDrawing Type2() {
    TypeDrawing d;
    const Vec c{88, 100};
    d.m1 = MakeBand(c, 30, 26, -86, EndKind::Break, 80, EndKind::Break);
    d.m2 = MakeBand({88, 0}, 90, 22, 8, EndKind::Break, 106, EndKind::Straight);
    d.m1InFrontWhenSingle = false;
    d.loadedMember = 2;
    d.loadFrom = 18;
    d.loadTo = 62;
    d.pName = {118, 28};
    d.angleCentre = c;
    d.angleFrom = 210;
    d.angleTo = 270;
    d.angleRadius = 34;
    d.complementMarked = true;
    d.section1 = {180, 124};
    d.section2 = {12, 122};
    d.section2Flat = true;
    return d;
}

TypeDrawing Type3() {
    TypeDrawing d;
    const Vec c{66, 80};
    d.m1 = MakeBand(c, 55, 26, -78, EndKind::Break, 94, EndKind::Break);
    d.m2 = MakeBand({0, 80}, 0, 24, 66, EndKind::Straight, 170, EndKind::Break);
    d.loadedMember = 2;
    d.loadFrom = 118;
    d.loadTo = 160;
    d.pName = {150, 104};
    d.angleCentre = c;
    d.angleFrom = 0;
    d.angleTo = 55;
    d.angleRadius = 46;
    d.section1 = {180, 118};
    d.section2 = {180, 26};
    return d;
}

TypeDrawing Type4() {
    TypeDrawing d;
    d.width = 229;
    d.height = 168;
    d.m1 = MakeBand({0, 92}, 0, 28, 10, EndKind::Break, 152, EndKind::Straight);
    d.m2 = MakeBand({124, 0}, 90, 24, 8, EndKind::Break, 102, EndKind::Straight);
    d.m1InFrontWhenSingle = false;
    d.loadedMember = 2;
    d.loadFrom = 16;
    d.loadTo = 62;
    d.pName = {152, 28};
    d.section1 = {184, 78};
    d.section2 = {112, 118};
    d.section2Flat = true;
    return d;
}

TypeDrawing Type5() {
    TypeDrawing d;
    d.width = 229;
    d.height = 168;
    d.m1 = MakeBand({0, 40}, 0, 28, 10, EndKind::Break, 152, EndKind::Straight);
    d.m2 = MakeBand({124, 0}, 90, 24, 30, EndKind::Straight, 110, EndKind::Break);
    d.m1InFrontWhenSingle = false;
    d.loadedMember = 2;
    d.loadFrom = 62;
    d.loadTo = 102;
    d.pName = {152, 90};
    d.section1 = {184, 26};
    d.section2 = {112, 122};
    d.section2Flat = true;
    return d;
}

TypeDrawing DrawingOfType(int type) {
    switch (type) {
    case 1:
        return Type1();
    case 2:
        return Type2();
    case 3:
        return Type3();
    case 4:
        return Type4();
    default:
        return Type5();
    }
}

void DrawDoubleArrow(SvgCanvas& c, Vec a, Vec b) {
    const Vec d = Unit(b - a), n = Perp(d);
    const double len = 8, half = 3.2;
    c.Line(a + d * len * 0.8, b - d * len * 0.8, Pen{"#000000", 1.2, {}});
    c.Polygon({a, a + d * len + n * half, a + d * len - n * half}, "#000000");
    c.Polygon({b, b - d * len + n * half, b - d * len - n * half}, "#000000");
}

void DrawSymbol(SvgCanvas& c, Vec centre, std::string_view text) {
    DrawCentredName(c, centre, text, kSymbolSize, Face::SerifItalic);
}

// The cross-section of a member: one grey rectangle, or two for a doubled member, with the
// thickness b and the depth h marked. An upright section has b across and h up; a flat one (of
// a vertical member) h across and b up, and a doubled flat section stands one above the other.
void DrawSection(SvgCanvas& c, Vec origin, double depth, bool flat, bool doubled) {
    const double b = 10, gap = 6;
    const double w = flat ? depth : b, h = flat ? b : depth;
    const int count = doubled ? 2 : 1;
    const Pen outline{"#000000", 0.8, {}};
    for (int k = 0; k < count; ++k) {
        const Vec o = flat ? origin + Vec{0, k * (b + gap)} : origin + Vec{k * (b + gap), 0};
        c.Polygon({o, o + Vec{w, 0}, o + Vec{w, h}, o + Vec{0, h}}, kSection, &outline);
    }
    const double groupW = flat ? w : count * b + (count - 1) * gap;
    const double groupH = flat ? count * b + (count - 1) * gap : h;
    // The mark across the top of the section: b of the first rectangle, or h of a flat one.
    const double top = origin.y + groupH + 6;
    DrawExtension(c, origin + Vec{0, groupH}, {origin.x, top});
    DrawExtension(c, origin + Vec{w, groupH}, {origin.x + w, top});
    DrawDimension(c, {origin.x, top}, {origin.x + w, top}, flat ? "h" : "b", {0, 1}, kSymbolSize,
                  Face::SerifItalic);
    // The mark on the right: h of an upright section, or b of the lowest flat rectangle.
    const double right = origin.x + groupW + 6;
    DrawExtension(c, origin + Vec{groupW, 0}, {right, origin.y});
    DrawExtension(c, origin + Vec{groupW, h}, {right, origin.y + h});
    DrawDimension(c, {right, origin.y}, {right, origin.y + h}, flat ? "b" : "h", {1, 0}, kSymbolSize,
                  Face::SerifItalic);
}

} // namespace

const std::vector<ConnectionFigure>& ConnectionFigures() {
    static const std::vector<ConnectionFigure> figures = {
        {1, 1, "Pic_1_1", "\u03B1"}, {1, 2, "Pic_1_2", "\u03B1"}, {1, 3, "pic_1_3", "\u03B1"},
        {2, 1, "Pic_2_1", "\u03B1"}, {2, 2, "Pic_2_2", "\u03B1"}, {2, 3, "Pic_2_3", "\u03B1"},
        {3, 1, "Pic_3_1", "\u03B1"}, {3, 2, "Pic_3_2", "\u03B2"}, {3, 3, "Pic_3_3", "\u03B2"},
        {4, 1, "Pic_4_1", ""},       {4, 2, "Pic_4_2", ""},       {4, 3, "pic_4_3", ""},
        {5, 1, "Pic_5_1", ""},       {5, 2, "Pic_5_2", ""},       {5, 3, "Pic_5_3", ""},
    };
    return figures;
}

std::string ConnectionSvg(const ConnectionFigure& f) {
    const TypeDrawing d = DrawingOfType(f.type);
    SvgCanvas c(d.width, d.height, "Connection " + std::to_string(f.type) + "." + std::to_string(f.variant));
    // A doubled member holds the other between its two parts, so it is the one seen in front.
    const bool m1InFront = f.variant == 2 ? true : f.variant == 3 ? false : d.m1InFrontWhenSingle;
    if (m1InFront)
        DrawMembers(c, d.m2, kTimber, d.m1, kTimber);
    else
        DrawMembers(c, d.m1, kTimber, d.m2, kTimber);
    // The centre lines of the members, between which the angles are measured.
    for (const Band* m : {&d.m1, &d.m2})
        c.Line(m->At(m->s0 + 2, 0), m->At(m->s1 - 2, 0), kBoltLinePen);

    const Band& loaded = d.loadedMember == 1 ? d.m1 : d.m2;
    const Vec a = loaded.At(d.loadFrom, 0), b = loaded.At(d.loadTo, 0);
    DrawDoubleArrow(c, a, b);
    if (d.loadNamed) {
        const Vec mid = (a + b) * 0.5;
        const Pen outline{"#000000", 0.8, {}};
        const Vec toName = Unit(d.pName - mid);
        c.Line(mid + toName * 2.8, d.pName - toName * 6, kThinPen);
        c.Circle(mid, 2.8, "#FFFFFF", &outline);
        DrawSymbol(c, d.pName, "P");
    }

    if (!f.angleName.empty()) {
        c.Polyline(ArcPoints(d.angleCentre, d.angleRadius, d.angleFrom, d.angleTo), kThinPen);
        const double mid = (d.angleFrom + d.angleTo) / 2;
        DrawSymbol(c, d.angleCentre + FromAngle(mid) * (d.angleRadius + 9), f.angleName);
    }
    if (d.complementMarked) {
        // The slope of member 1, 90 − α, against a horizontal line through a point of its axis.
        const Vec p = d.m1.At(18, 0);
        c.Line(p, p + Vec{52, 0}, kThinPen);
        c.Polyline(ArcPoints(p, 42, 0, 30), kThinPen);
        c.Text(p + Vec{30, -14}, std::string("90 \u2212 ") + std::string(kAlpha),
               Font{kSerifFamily, kSymbolSize, true});
    }

    DrawSection(c, d.section1, d.m1.width, d.section1Flat, f.variant == 2);
    DrawSection(c, d.section2, d.m2.width, d.section2Flat, f.variant == 3);
    return c.Document();
}

} // namespace varnok::figgen
