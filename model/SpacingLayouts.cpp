// The row tables of the 35 layouts and the rule procedures over them.
//
// Each row names its rule for compression (P > 0) and for tension (P <= 0); rows made with
// RowTensionBelowZero take their tension rule only for P < 0, so that a load of exactly 0 gives
// them the compression rule. Rows are listed in the order of computing: a row that another row
// projects or copies comes before it, which is why some rows stand ahead of their place.

#include "Layouts.h"
#include "Spacing.h"
#include "SpacingRules.h"

#include <array>

namespace varnok {

namespace {

using spacing::Branch;
using spacing::LayoutRules;
using spacing::RowRef;
using spacing::RowRule;
using spacing::Rule;
using spacing::SumPair;
using spacing::TensionWhen;
using spacing::Theta;
using spacing::Tie;

constexpr RowRef a1{'a', 1}, a2{'a', 2}, a3{'a', 3}, a4{'a', 4}, a5{'a', 5}, a6{'a', 6};
constexpr RowRef b1{'b', 1}, b2{'b', 2}, b3{'b', 3}, b4{'b', 4}, b5{'b', 5}, b6{'b', 6};

constexpr Tie Keep = Tie::KeepFloor;
constexpr Tie Take = Tie::TakeProjection;

// ---- Rules ----

constexpr Branch Make(Rule rule) {
    Branch b;
    b.rule = rule;
    return b;
}
// 3 d, 0.6 D.
constexpr Branch EdgeFree(SpacingText boltText = "3 x d") {
    Branch b = Make(Rule::UnloadedEdge);
    b.text = boltText;
    return b;
}
// 4 d, 1.2 D.
constexpr Branch EndFree(SpacingText boltText = "4 x d") {
    Branch b = Make(Rule::UnloadedEnd);
    b.text = boltText;
    return b;
}
// max(7 d, 80 mm), 2 D.
constexpr Branch EndLoaded() {
    return Make(Rule::LoadedEnd);
}
// max((2 + 2 sin a) d, 3 d), (0.6 + 0.2 sin a) D.
constexpr Branch EdgeLoaded(SpacingText angleText, SpacingText floorText = "3 x d") {
    Branch b = Make(Rule::LoadedEdge);
    b.text = angleText;
    b.floorText = floorText;
    return b;
}
// (4 + cos a) d, (1.2 + 0.3 cos a) D.
constexpr Branch Along() {
    return Make(Rule::AlongGrain);
}
// (5 + k) d; 1.5 D or the bolt spacing when that is not smaller.
constexpr Branch Chosen() {
    return Make(Rule::UserSpacing);
}
// max(4 d, X sin a), max(1.2 D, Xc sin a), with one text for both fasteners.
constexpr Branch Proj(RowRef of, SpacingText text, Tie tie, SpacingText floorText = "4 x d") {
    Branch b = Make(Rule::Projection);
    b.of = of;
    b.text = text;
    b.connectorText = text;
    b.floorText = floorText;
    b.tie = tie;
    return b;
}
// The same with a text of its own for the connector.
constexpr Branch ProjSplit(RowRef of, SpacingText boltText, SpacingText connectorText, Tie tie) {
    Branch b = Proj(of, boltText, tie);
    b.connectorText = connectorText;
    return b;
}
// max((1 + 6 sin t) d, 4 d), (0.9 + 0.6 sin t) D.
constexpr Branch EndAngled(Theta theta) {
    Branch b = Make(Rule::AngledEnd);
    b.theta = theta;
    return b;
}
// 4 d, 0.8 D.
constexpr Branch Edge90() {
    return Make(Rule::LoadedEdge90);
}
// 7 d, 1.5 D.
constexpr Branch End90() {
    return Make(Rule::UnloadedEnd90);
}
// Values and texts of another row.
constexpr Branch Copy(RowRef of) {
    Branch b = Make(Rule::CopyOf);
    b.of = of;
    return b;
}

constexpr RowRule Row(RowRef r, Branch both) {
    return {r, both, both, TensionWhen::NotPositive};
}
constexpr RowRule Row(RowRef r, Branch compression, Branch tension) {
    return {r, compression, tension, TensionWhen::NotPositive};
}
constexpr RowRule RowTensionBelowZero(RowRef r, Branch compression, Branch tension) {
    return {r, compression, tension, TensionWhen::Negative};
}

// Rows of types 4 and 5, which read no angle: member 1 is the beam, member 2 the column.
// The edge of the beam that the column loads takes 4 d (0.8 D); which edge that is depends on
// the sense of the load, and a load of exactly 0 loads neither.
constexpr RowRule EdgeLoadedInCompression(RowRef r) {
    return Row(r, Edge90(), EdgeFree());
}
constexpr RowRule EdgeLoadedInTension(RowRef r) {
    return RowTensionBelowZero(r, EdgeFree(), Edge90());
}
constexpr RowRule User(RowRef r) {
    return Row(r, Chosen());
}
constexpr RowRule BeamEnd(RowRef r) {
    return Row(r, End90());
}
constexpr RowRule ColumnEdge(RowRef r) {
    return Row(r, EdgeFree());
}
constexpr RowRule ColumnSpacing(RowRef r) {
    return Row(r, EndFree());
}
constexpr RowRule ColumnEnd(RowRef r) {
    return Row(r, EndFree(), EndLoaded());
}
constexpr RowRule Same(RowRef r, RowRef of) {
    return Row(r, Copy(of));
}

// ---- Connection type 1: top chord (member 1) and bottom chord (member 2) of a truss ----

constexpr SpacingText kEdge11 = "(2+2xSin alpha) x d";
constexpr SpacingText kEdge1 = "(2+2 x Sin alpha) x d";

constexpr RowRule kRows_1_1[] = {
    Row(a1, EdgeFree()),
    Row(a2, EdgeFree()),
    Row(a3, EndFree(), EndLoaded()),
    Row(b1, EdgeFree(), EdgeLoaded(kEdge11)),
    Row(b2, EdgeLoaded(kEdge11), EdgeFree()),
    Row(b3, EndLoaded(), EndFree()),
};
constexpr RowRule kRows_1_2_a[] = {
    Row(a1, EdgeFree()),
    Row(b3, Along()),
    Row(a2, Proj(b3, "b3 x Sin alpha", Keep)),
    Row(a3, EdgeFree()),
    Row(a4, EndFree(), EndLoaded()),
    Row(b1, EdgeFree(), EdgeLoaded(kEdge1)),
    Row(b2, EdgeLoaded(kEdge1), EdgeFree()),
    Row(b4, EndLoaded(), EndFree()),
};
constexpr RowRule kRows_1_2_b[] = {
    Row(a1, EdgeFree()),
    Row(a2, Copy(a1)),
    Row(a3, Chosen()),
    Row(a4, EndFree(), EndLoaded()),
    Row(b1, EdgeFree(), EdgeLoaded(kEdge1)),
    Row(b2, Proj(a3, "a3 x Sin alpha ", Take)),
    RowTensionBelowZero(b3, EdgeLoaded(kEdge1), EdgeFree()),
    Row(b4, EndLoaded(), EndFree()),
};
constexpr RowRule kRows_1_3_a[] = {
    Row(a1, EdgeFree()),
    Row(b3, Along()),
    Row(b4, Copy(b3)),
    Row(a2, Proj(b4, "b4 x Sin alpha", Keep)),
    Row(a3, Copy(a2)),
    Row(a4, Copy(a1)),
    Row(a5, EndFree("4d"), EndLoaded()),
    Row(b1, EdgeFree(), EdgeLoaded(kEdge1)),
    Row(b2, EdgeLoaded(kEdge1), EdgeFree()),
    Row(b5, EndLoaded(), EndFree("4d")),
};
constexpr RowRule kRows_1_3_b[] = {
    Row(a1, EdgeFree()),
    Row(a2, EdgeFree()),
    Row(a3, Chosen()),
    Row(a4, Copy(a3)),
    Row(a5, EndFree(), EndLoaded()),
    Row(b1, EdgeFree(), EdgeLoaded(kEdge1)),
    Row(b2, Proj(a3, "a3 x Sin alpha ", Take)),
    Row(b3, Copy(b2)),
    RowTensionBelowZero(b4, EdgeLoaded(kEdge1), EdgeFree()),
    Row(b5, EndLoaded(), EndFree()),
};
constexpr RowRule kRows_1_4[] = {
    Row(a1, EdgeFree()),
    Row(b4, Along()),
    Row(a2, Proj(b4, "b4 x Sin alpha", Keep)),
    Row(a3, EdgeFree()),
    Row(a4, Chosen()),
    Row(a5, EndFree(), EndLoaded()),
    Row(b1, EdgeFree(), EdgeLoaded(kEdge1)),
    Row(b2, Proj(a4, "a4 x Sin alpha ", Take)),
    RowTensionBelowZero(b3, EdgeLoaded(kEdge1), EdgeFree()),
    Row(b5, EndLoaded(), EndFree()),
};
constexpr RowRule kRows_1_6[] = {
    Row(a1, EdgeFree()),
    Row(b4, Along()),
    Row(b5, Copy(b4)),
    Row(a2, Proj(b5, "b5 x Sin alpha", Keep)),
    Row(a3, Copy(a2)),
    Row(a4, EdgeFree()),
    Row(a5, Chosen()),
    Row(a6, EndFree(), EndLoaded()),
    Row(b1, EdgeFree(), EdgeLoaded(kEdge1)),
    Row(b2, Proj(a5, "a5 x Sin alpha ", Take)),
    RowTensionBelowZero(b3, EdgeLoaded(kEdge1), EdgeFree()),
    Row(b6, EndLoaded(), EndFree()),
};

constexpr SumPair k13 = SumPair::Types13;
constexpr SumPair k245 = SumPair::Types245;

constexpr LayoutRules k_1_1{"1.1. ", kRows_1_1, 2, "a1 + a2", 2, "b1 + b2", k13};
constexpr LayoutRules k_1_2_a{"1.2.a", kRows_1_2_a, 3, "a1+a2+a3", 2, "b1 + b2 ", k13};
constexpr LayoutRules k_1_2_b{"1.2.b", kRows_1_2_b, 2, "a1+a2", 3, "b1 + b2 +b3", k13};
constexpr LayoutRules k_1_3_a{"1.3.a", kRows_1_3_a, 4, "a1+a2+a3+a4", 2, "b1 + b2 ", k13};
constexpr LayoutRules k_1_3_b{"1.3.b", kRows_1_3_b, 2, "a1+a2", 4, "b1 + b2 + b3 + b4", k13};
constexpr LayoutRules k_1_4{"1.4. ", kRows_1_4, 3, "a1+a2+a3", 3, "b1 + b2 +b3", k13};
constexpr LayoutRules k_1_6{"1.6. ", kRows_1_6, 4, "a1+a2+a3+a4", 3, "b1 + b2 +b3", k13};

// ---- Connection type 2: beam (member 1) and column (member 2) ----

constexpr SpacingText kEdgeA1 = "(2 + 2 x Sin alpha) x d";
constexpr SpacingText kEdge2 = "(2+2 x Sin alpha) x d";

constexpr RowRule kRows_2_1[] = {
    Row(a1, EdgeLoaded(kEdgeA1), EdgeFree()),
    Row(a2, EdgeFree(), EdgeLoaded(kEdge2)),
    Row(b1, EdgeFree()),
    Row(b2, Copy(b1)),
    Row(b3, EndFree(), EndLoaded()),
};
constexpr RowRule kRows_2_2[] = {
    Row(b1, EdgeFree()),
    Row(b2, Copy(b1)),
    Row(b3, Chosen()),
    Row(b4, EndFree(), EndLoaded()),
    Row(a1, EdgeLoaded(kEdgeA1), EdgeFree()),
    Row(a2, ProjSplit(b3, "b3 x sin alpha ", "b3 x Sin alpha ", Take)),
    Row(a3, EdgeFree(), EdgeLoaded(kEdge2)),
};
constexpr RowRule kRows_2_3[] = {
    Row(b1, EdgeFree()),
    Row(b2, Copy(b1)),
    Row(b3, Chosen()),
    Row(b4, Copy(b3)),
    Row(b5, EndFree(), EndLoaded()),
    Row(a1, EdgeLoaded(kEdgeA1), EdgeFree()),
    Row(a2, ProjSplit(b4, "b4 x sin alpha ", "b4 x Sin alpha ", Take)),
    Row(a3, Copy(a2)),
    Row(a4, EdgeFree(), EdgeLoaded(kEdge2)),
};
constexpr RowRule kRows_2_4[] = {
    Row(b1, EdgeFree()),
    Row(a4, Along()),
    Row(b2, Proj(a4, "a4 x sin alpha", Keep)),
    Row(b3, Copy(b1)),
    Row(b4, Chosen()),
    Row(b5, EndFree(), EndLoaded()),
    Row(a1, EdgeLoaded(kEdgeA1), EdgeFree()),
    Row(a2, ProjSplit(b4, "b4 x sin alpha ", "b4 x Sin alpha ", Take)),
    Row(a3, EdgeFree(), EdgeLoaded(kEdge2)),
};
constexpr RowRule kRows_2_6[] = {
    Row(b1, EdgeFree()),
    Row(a5, Along()),
    Row(b2, Proj(a5, "a5 x sin alpha", Keep)),
    Row(b3, Copy(b1)),
    Row(b4, Chosen()),
    Row(b5, Copy(b4)),
    Row(b6, EndFree(), EndLoaded()),
    Row(a1, EdgeLoaded(kEdgeA1), EdgeFree()),
    Row(a2, ProjSplit(b5, "b5 x sin alpha ", "b5 x Sin alpha ", Take)),
    Row(a3, Copy(a2)),
    Row(a4, EdgeFree(), EdgeLoaded(kEdge2)),
};

constexpr LayoutRules k_2_1{"2.1. ", kRows_2_1, 2, "a1 + a2 ", 2, "b1+b2", k245};
constexpr LayoutRules k_2_2{"2.2. ", kRows_2_2, 3, "a1 + a2 +a3", 2, "b1+b2", k245};
constexpr LayoutRules k_2_3{"2.3. ", kRows_2_3, 4, "a1 + a2 +a3 + a4", 2, "b1+b2", k245};
constexpr LayoutRules k_2_4{"2.4. ", kRows_2_4, 3, "a1 + a2 +a3 ", 3, "b1+b2+b3", k245};
constexpr LayoutRules k_2_6{"2.6. ", kRows_2_6, 4, "a1 + a2 +a3 + a4", 3, "b1+b2+b3", k245};

// ---- Connection type 3 ----

constexpr SpacingText kEdge3A1 = "(2 + 2 x Sin alpha) x d";
constexpr SpacingText kEdge3 = "(2+2 x Sin alpha) x d";

constexpr RowRule kRows_3_1[] = {
    Row(a1, EdgeLoaded(kEdge3A1, "3d"), EdgeFree("3d")),
    Row(a2, EdgeFree("3d"), EdgeLoaded(kEdge3, "3d")),
    Row(b1, EdgeFree("3d")),
    Row(b2, Copy(b1)),
    Row(b3, EndAngled(Theta::Zero), EndLoaded()),
};
constexpr RowRule kRows_3_2_a[] = {
    Row(a1, EdgeLoaded(kEdge3A1, "3d"), EdgeFree("3d")),
    Row(a2, EdgeFree("3d"), EdgeLoaded(kEdge3, "3d")),
    Row(a3, Along()),
    Row(b1, EdgeFree("3d")),
    Row(b2, Proj(a3, "a3 x Sin alpha", Keep, "4d")),
    Row(b3, EdgeFree("3d")),
    Row(b4, EndAngled(Theta::Zero), EndLoaded()),
};
constexpr RowRule kRows_3_3_a[] = {
    Row(a1, EdgeLoaded(kEdge3A1, "3d"), EdgeFree("3d")),
    Row(a2, EdgeFree("3d"), EdgeLoaded(kEdge3, "3d")),
    Row(a3, Along()),
    Row(a4, Along()),
    Row(b1, EdgeFree("3d")),
    Row(b2, Proj(a3, "a3 x Sin alpha", Keep, "4d")),
    Row(b3, Copy(b2)),
    Row(b4, Copy(b1)),
    Row(b5, EndAngled(Theta::Zero), EndLoaded()),
};
constexpr RowRule kRows_3_2_b[] = {
    Row(b1, EdgeFree("3d")),
    Row(b2, Copy(b1)),
    Row(b3, Chosen()),
    Row(b4, EndAngled(Theta::Alpha), EndLoaded()),
    Row(a1, EdgeLoaded(kEdge3A1, "3d"), EdgeFree("3d")),
    Row(a2, Proj(b3, "b3 x Sin alpha ", Take, "4d")),
    Row(a3, EdgeFree("3d"), EdgeLoaded(kEdge3, "3d")),
};
constexpr RowRule kRows_3_3_b[] = {
    Row(b1, EdgeFree("3d")),
    Row(b2, Copy(b1)),
    Row(b3, Chosen()),
    Row(b4, Copy(b3)),
    Row(b5, EndAngled(Theta::Alpha), EndLoaded()),
    Row(a1, EdgeLoaded(kEdge3A1, "3d"), EdgeFree("3d")),
    Row(a2, Proj(b3, "b3 x Sin alpha ", Take, "4d")),
    Row(a3, Copy(a2)),
    Row(a4, EdgeFree("3d"), EdgeLoaded(kEdge3, "3d")),
};
constexpr RowRule kRows_3_4[] = {
    Row(a4, Along()),
    Row(b1, EdgeFree()),
    Row(b2, Proj(a4, "a4 x Sin alpha", Keep)),
    Row(b3, Copy(b1)),
    Row(b4, Chosen()),
    Row(b5, EndFree(), EndLoaded()),
    Row(a1, EdgeLoaded(kEdge3A1), EdgeFree()),
    Row(a2, Proj(b4, "b4 x Sin alpha ", Take)),
    Row(a3, EdgeFree(), EdgeLoaded(kEdge3, "3d")),
};
constexpr RowRule kRows_3_6[] = {
    Row(a5, Along()),
    Row(b1, EdgeFree()),
    Row(b2, Proj(a5, "a5 x Sin alpha", Keep)),
    Row(b3, Copy(b1)),
    Row(b4, Chosen()),
    Row(b5, Copy(b4)),
    Row(b6, EndFree(), EndLoaded()),
    Row(a1, EdgeLoaded(kEdge3A1), EdgeFree()),
    Row(a2, Proj(b5, "b5 x Sin alpha ", Take)),
    Row(a3, Copy(a2)),
    Row(a4, EdgeFree(), EdgeLoaded(kEdge3)),
};

constexpr LayoutRules k_3_1{"3.1. ", kRows_3_1, 2, "a1 + a2 ", 2, "b1+b2", k13};
constexpr LayoutRules k_3_2_a{"3.2.a", kRows_3_2_a, 2, "a1 + a2 ", 3, "b1+b2+b3", k13};
constexpr LayoutRules k_3_2_b{"3.2.b", kRows_3_2_b, 3, "a1 + a2 + a3 ", 2, "b1+b2", k13};
constexpr LayoutRules k_3_3_a{"3.3.a", kRows_3_3_a, 2, "a1 + a2 ", 4, "b1+b2+b3+b4", k13};
constexpr LayoutRules k_3_3_b{"3.3.b", kRows_3_3_b, 4, "a1 + a2 + a3 + a4", 2, "b1+b2", k13};
constexpr LayoutRules k_3_4{"3.4. ", kRows_3_4, 3, "a1 + a2 + a3", 3, "b1+b2+b3", k13};
constexpr LayoutRules k_3_6{"3.6. ", kRows_3_6, 4, "a1 + a2 + a3 + a4", 3, "b1+b2+b3", k13};

// ---- Connection type 4: column (member 2) hanging below the beam (member 1) ----

// clang-format off
constexpr RowRule kRows_4_1[] = {
    EdgeLoadedInCompression(a1), EdgeLoadedInTension(a2), BeamEnd(a3),
    ColumnEdge(b1), Same(b2, b1), ColumnEnd(b3)};
constexpr RowRule kRows_4_2_a[] = {
    EdgeLoadedInCompression(a1), EdgeLoadedInTension(a2), BeamEnd(a3),
    ColumnEdge(b1), ColumnSpacing(b2), Same(b3, b1), ColumnEnd(b4)};
constexpr RowRule kRows_4_2_b[] = {
    EdgeLoadedInCompression(a1), User(a2), EdgeLoadedInTension(a3), BeamEnd(a4),
    ColumnEdge(b1), Same(b2, b1), ColumnEnd(b3)};
constexpr RowRule kRows_4_3_a[] = {
    EdgeLoadedInCompression(a1), EdgeLoadedInTension(a2), BeamEnd(a3),
    ColumnEdge(b1), ColumnSpacing(b2), Same(b3, b2), Same(b4, b1), ColumnEnd(b5)};
constexpr RowRule kRows_4_3_b[] = {
    EdgeLoadedInCompression(a1), User(a2), Same(a3, a2), EdgeLoadedInTension(a4), BeamEnd(a5),
    ColumnEdge(b1), Same(b2, b1), ColumnEnd(b3)};
constexpr RowRule kRows_4_4[] = {
    EdgeLoadedInCompression(a1), User(a2), EdgeLoadedInTension(a3), BeamEnd(a4),
    ColumnEdge(b1), ColumnSpacing(b2), Same(b3, b1), ColumnEnd(b4)};
constexpr RowRule kRows_4_6_a[] = {
    EdgeLoadedInCompression(a1), User(a2), EdgeLoadedInTension(a3), BeamEnd(a4),
    ColumnEdge(b1), ColumnSpacing(b2), Same(b3, b2), Same(b4, b1), ColumnEnd(b5)};
constexpr RowRule kRows_4_6_b[] = {
    EdgeLoadedInCompression(a1), User(a2), Same(a3, a2), EdgeLoadedInTension(a4), BeamEnd(a5),
    ColumnEdge(b1), ColumnSpacing(b2), Same(b3, b1), ColumnEnd(b4)};
// clang-format on

constexpr LayoutRules k_4_1{"4.1. ", kRows_4_1, 2, "a1 + a2  ", 2, "b1+b2", k245};
constexpr LayoutRules k_4_2_a{"4.2.a", kRows_4_2_a, 2, "a1 + a2  ", 3, "b1+b2+b3", k245};
constexpr LayoutRules k_4_2_b{"4.2.b", kRows_4_2_b, 3, "a1 + a2 +a3 ", 2, "b1+b2", k245};
constexpr LayoutRules k_4_3_a{"4.3.a", kRows_4_3_a, 2, "a1 + a2 ", 4, "b1+b2+b3+b4", k245};
constexpr LayoutRules k_4_3_b{"4.3.b", kRows_4_3_b, 4, "a1 + a2 +a3 + a4 ", 2, "b1+b2", k245};
constexpr LayoutRules k_4_4{"4.4. ", kRows_4_4, 3, "a1 + a2 +a3 ", 3, "b1+b2+b3", k245};
constexpr LayoutRules k_4_6_a{"4.6.a", kRows_4_6_a, 3, "a1 + a2 +a3 ", 4, "b1+b2+b3+b4", k245};
constexpr LayoutRules k_4_6_b{"4.6.b", kRows_4_6_b, 4, "a1 + a2 +a3 + a4 ", 3, "b1+b2+b3", k245};

// ---- Connection type 5: column (member 2) standing on the beam (member 1) ----
// The rows of the type-4 layout of the same key with the two edge rows of the beam exchanged:
// under compression a standing column pushes the bolts towards the beam's lower edge, where a
// hanging one pushes them towards its upper edge, so a1 is the loaded edge under tension and
// the other edge row under compression. This holds for all eight layouts, as the splitting
// check assumes; a1 taking 3 d under compression in 5.2.b, 5.3.b and 5.6.b would leave the
// loaded edge short of what EN 1995-1-1 Table 8.4 asks.

// clang-format off
constexpr RowRule kRows_5_1[] = {
    EdgeLoadedInTension(a1), EdgeLoadedInCompression(a2), BeamEnd(a3),
    ColumnEdge(b1), Same(b2, b1), ColumnEnd(b3)};
constexpr RowRule kRows_5_2_a[] = {
    EdgeLoadedInTension(a1), EdgeLoadedInCompression(a2), BeamEnd(a3),
    ColumnEdge(b1), ColumnSpacing(b2), Same(b3, b1), ColumnEnd(b4)};
constexpr RowRule kRows_5_2_b[] = {
    EdgeLoadedInTension(a1), User(a2), EdgeLoadedInCompression(a3), BeamEnd(a4),
    ColumnEdge(b1), Same(b2, b1), ColumnEnd(b3)};
constexpr RowRule kRows_5_3_a[] = {
    EdgeLoadedInTension(a1), EdgeLoadedInCompression(a2), BeamEnd(a3),
    ColumnEdge(b1), ColumnSpacing(b2), Same(b3, b2), Same(b4, b1), ColumnEnd(b5)};
constexpr RowRule kRows_5_3_b[] = {
    EdgeLoadedInTension(a1), User(a2), Same(a3, a2), EdgeLoadedInCompression(a4), BeamEnd(a5),
    ColumnEdge(b1), Same(b2, b1), ColumnEnd(b3)};
constexpr RowRule kRows_5_4[] = {
    EdgeLoadedInTension(a1), User(a2), EdgeLoadedInCompression(a3), BeamEnd(a4),
    ColumnEdge(b1), ColumnSpacing(b2), Same(b3, b1), ColumnEnd(b4)};
constexpr RowRule kRows_5_6_a[] = {
    EdgeLoadedInTension(a1), User(a2), EdgeLoadedInCompression(a3), BeamEnd(a4),
    ColumnEdge(b1), ColumnSpacing(b2), Same(b3, b2), Same(b4, b1), ColumnEnd(b5)};
constexpr RowRule kRows_5_6_b[] = {
    EdgeLoadedInTension(a1), User(a2), Same(a3, a2), EdgeLoadedInCompression(a4), BeamEnd(a5),
    ColumnEdge(b1), ColumnSpacing(b2), Same(b3, b1), ColumnEnd(b4)};
// clang-format on

constexpr LayoutRules k_5_1{"5.1. ", kRows_5_1, 2, "a1 + a2 ", 2, "b1+b2", k245};
constexpr LayoutRules k_5_2_a{"5.2.a", kRows_5_2_a, 2, "a1 + a2 ", 3, "b1+b2+b3", k245};
constexpr LayoutRules k_5_2_b{"5.2.b", kRows_5_2_b, 3, "a1 + a2 + a3", 2, "b1+b2", k245};
constexpr LayoutRules k_5_3_a{"5.3.a", kRows_5_3_a, 2, "a1 + a2  ", 4, "b1+b2+b3+b4", k245};
constexpr LayoutRules k_5_3_b{"5.3.b", kRows_5_3_b, 4, "a1 + a2 +a3 + a4 ", 2, "b1+b2", k245};
constexpr LayoutRules k_5_4{"5.4. ", kRows_5_4, 3, "a1 + a2 +a3 ", 3, "b1+b2+b3", k245};
constexpr LayoutRules k_5_6_a{"5.6.a", kRows_5_6_a, 3, "a1 + a2 +a3 ", 4, "b1+b2+b3+b4", k245};
constexpr LayoutRules k_5_6_b{"5.6.b", kRows_5_6_b, 4, "a1 + a2 +a3 + a4 ", 3, "b1+b2+b3", k245};

// The rule procedure of each layout, in the order of kLayouts. Two procedures serve two layouts
// each, switching on where the column stands: the one named after 5.3.b also runs 4.3.b, the one
// named after 4.6.b also runs 5.6.b.
struct LayoutProcedure {
    std::string_view name;
    const LayoutRules* rules;
};

// clang-format off
constexpr std::array<LayoutProcedure, 35> kProcedures = {{
    {"CalcSpacingData_1_1", &k_1_1},
    {"CalcSpacingData_1_2_a", &k_1_2_a},
    {"CalcSpacingData_1_2_b", &k_1_2_b},
    {"CalcSpacingData_1_3_a", &k_1_3_a},
    {"CalcSpacingData_1_3_b", &k_1_3_b},
    {"CalcSpacingData_1_4", &k_1_4},
    {"CalcSpacingData_1_6", &k_1_6},

    {"CalcSpacingData_2_1", &k_2_1},
    {"CalcSpacingData_2_2", &k_2_2},
    {"CalcSpacingData_2_3", &k_2_3},
    {"CalcSpacingData_2_4", &k_2_4},
    {"CalcSpacingData_2_6", &k_2_6},

    {"CalcSpacingData_3_1", &k_3_1},
    {"CalcSpacingData_3_2_a", &k_3_2_a},
    {"CalcSpacingData_3_2_b", &k_3_2_b},
    {"CalcSpacingData_3_3_a", &k_3_3_a},
    {"CalcSpacingData_3_3_b", &k_3_3_b},
    {"CalcSpacingData_3_4", &k_3_4},
    {"CalcSpacingData_3_6", &k_3_6},

    {"CalcSpacingData_4_1", &k_4_1},
    {"CalcSpacingData_4_2_a", &k_4_2_a},
    {"CalcSpacingData_4_2_b", &k_4_2_b},
    {"CalcSpacingData_4_3_a", &k_4_3_a},
    {"CalcSpacingData_5_3_b", &k_4_3_b}, // column hanging
    {"CalcSpacingData_4_4", &k_4_4},
    {"CalcSpacingData_4_6_a", &k_4_6_a},
    {"CalcSpacingData_4_6_b", &k_4_6_b}, // column hanging

    {"CalcSpacingData_5_1", &k_5_1},
    {"CalcSpacingData_5_2_a", &k_5_2_a},
    {"CalcSpacingData_5_2_b", &k_5_2_b},
    {"CalcSpacingData_5_3_a", &k_5_3_a},
    {"CalcSpacingData_5_3_b", &k_5_3_b}, // column standing
    {"CalcSpacingData_5_4", &k_5_4},
    {"CalcSpacingData_5_6_a", &k_5_6_a},
    {"CalcSpacingData_4_6_b", &k_5_6_b}, // column standing
}};
// clang-format on

constexpr bool AllTablesSound() {
    for (std::size_t i = 0; i < kLayouts.size(); ++i) {
        const LayoutRules& r = *kProcedures[i].rules;
        const int type = kLayouts[i].type;
        const SumPair pair = type == 1 || type == 3 ? k13 : k245;
        if (r.label != kLayouts[i].label || r.sums != pair || !spacing::IsWellFormed(r)) return false;
    }
    return true;
}
static_assert(AllTablesSound(), "a spacing table is out of order, misses a row or reads a later row");

// Each procedure carries the key of its layout, or of the twin layout in the other of types 4
// and 5 whose procedure it shares.
constexpr bool ProceduresNamedAfterTheirLayouts() {
    for (std::size_t i = 0; i < kLayouts.size(); ++i) {
        const Layout& own = kLayouts[i];
        if (RoutineNamesLayout(kProcedures[i].name, "CalcSpacingData_", own.label)) continue;
        bool twinFits = false;
        for (const Layout& twin : kLayouts)
            if ((own.type == 4 || own.type == 5) && twin.type == 9 - own.type && twin.bolts == own.bolts &&
                twin.letter == own.letter)
                twinFits = RoutineNamesLayout(kProcedures[i].name, "CalcSpacingData_", twin.label);
        if (!twinFits) return false;
    }
    return true;
}
static_assert(ProceduresNamedAfterTheirLayouts(), "a rule procedure carries the key of another layout");

} // namespace

void CalcSpacingData(GlobalParameter& g, int layoutIndex) {
    if (layoutIndex < 0 || layoutIndex >= static_cast<int>(kProcedures.size())) return;
    spacing::ApplyLayoutRules(g, *kProcedures[static_cast<std::size_t>(layoutIndex)].rules);
}

} // namespace varnok
