/*
 * Parses the equation markup by recursive descent and turns it into one flat box of text runs and
 * strokes, which is then drawn on a canvas. Parsing and layout are a single pass: each construct
 * reads its arguments through the shared cursor, gets finished boxes back, and copies them, moved
 * into place, into its own box. Coordinates are relative to the baseline start of the box being
 * built, so nested parts need no tree afterwards and drawing adds one origin. Malformed markup
 * ends in a std::runtime_error.
 */
#include "MathLayout.h"

#include "FontMetrics.h"

#include <algorithm>
#include <stdexcept>

namespace varnok::figgen {
namespace {

// Applied once per nesting level: a base of 20 px gives scripts of 14 px and scripts within those
// of 9.8 px.
constexpr double kScriptScale = 0.7;
constexpr double kAxis = 0.25;     // height of the fraction bar and of the minus, in em
constexpr double kRule = 0.055;    // thickness of bars and strokes, in em
constexpr double kThin = 0.17;     // thin space between factors, in em
constexpr double kOperator = 0.24; // space on each side of a binary operator, in em

bool IsLetter(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
// The comma and the point count as digits, so "1,05" stays one upright run and a comma gets no
// operator spacing.
bool IsNumberChar(unsigned char c) {
    return (c >= '0' && c <= '9') || c == ',' || c == '.';
}

// Copies the runs and strokes of `part` into `into`, moved by `by`. Width, ascent and descent of
// `into` are left alone, so every caller has to update them itself.
void Translate(MathBox& into, const MathBox& part, Vec by) {
    for (MathBox::Run r : part.runs) {
        r.at = r.at + by;
        // Runs of one style that meet end to end become one text element.
        if (!into.runs.empty()) {
            MathBox::Run& last = into.runs.back();
            // The end is measured from the whole text of the last run, including what was joined
            // to it before, so a third letter is compared with the end of the first two. A gap, a
            // different size or a change of slant keeps runs apart.
            const double end =
                last.at.x + TextWidth(last.text, last.italic ? Face::SerifItalic : Face::Serif, last.size);
            if (last.size == r.size && last.italic == r.italic && std::abs(last.at.y - r.at.y) < 1e-6 &&
                std::abs(end - r.at.x) < 1e-6) {
                last.text += r.text;
                continue;
            }
        }
        into.runs.push_back(r);
    }
    for (MathBox::Stroke s : part.strokes) {
        for (Vec& p : s.pts)
            p = p + by;
        into.strokes.push_back(s);
    }
}

// Recursive descent over a view of the markup, which must outlive the parser. All methods share
// the cursor `pos_`: each starts reading there and leaves it just behind what it consumed, so the
// order of the calls is the order of the markup.
class Parser {
public:
    explicit Parser(std::string_view s) : s_(s) {}

    // Reads up to `close` without consuming it; Group checks and skips the brace. Nested groups
    // take their own closing brace, so the first `close` seen here belongs to this row. An empty
    // row yields a box of zero size.
    MathBox Row(double size, bool script, char close) {
        MathBox row;
        // Several blanks count as one, and a blank next to an operator or at the start of the row
        // adds nothing, because operators bring their own spacing.
        bool pendingSpace = false;
        bool lastWasOperator = true; // no space at the start of a row
        while (pos_ < s_.size() && s_[pos_] != close) {
            const unsigned char c = s_[pos_];
            if (c == ' ') {
                ++pos_;
                pendingSpace = true;
                continue;
            }
            // Operators must be tried before atoms: the minus sign and the centred dot are
            // multi-byte characters, which Atom would otherwise take for italic letters.
            std::string_view op = OperatorAt();
            if (!op.empty()) {
                // The semicolon sits tight against what precedes it and has a wider space after
                // it. At 20 px it gets 0 before and 7.2 after, while a plus gets 4.8 on both
                // sides.
                const double gap = (op == ";") ? 0 : kOperator * size;
                MathBox box = Glyphs(OperatorText(op), size, false);
                Append(row, box, gap, op == ";" ? kOperator * size * 1.5 : gap);
                pendingSpace = false;
                lastWasOperator = true;
                continue;
            }
            MathBox atom = Atom(size, script);
            // Scripts are attached before the atom joins the row, so its width already includes
            // them. They must follow the base directly: after a blank, a '_' or '^' reaches Atom
            // as a character of its own and throws.
            Scripts(atom, size);
            const double before = (pendingSpace && !lastWasOperator) ? kThin * size : 0;
            Append(row, atom, before, 0);
            pendingSpace = false;
            lastWasOperator = false;
        }
        return row;
    }

    bool AtEnd() const { return pos_ >= s_.size(); }

private:
    // Adds `box` to the right end of `row`, with spaces before and after it.
    static void Append(MathBox& row, const MathBox& box, double before, double after) {
        // The position uses the old row width, so this has to come before the width grows.
        Translate(row, box, {row.width + before, 0});
        row.width += before + box.width + after;
        row.ascent = std::max(row.ascent, box.ascent);
        row.descent = std::max(row.descent, box.descent);
    }

    std::string_view OperatorAt() const {
        // No operator is a prefix of another, so the order of the list does not matter. The
        // returned view refers to a literal and not to the markup. Row calls this only while
        // `pos_` is inside the markup, which substr needs in order not to throw.
        for (std::string_view op : {"+", "-", "=", "*", ";", "\u2212", "\u00B7"})
            if (s_.substr(pos_, op.size()) == op) return op;
        return {};
    }
    // Also moves the cursor past the operator. The length skipped is that of the markup form,
    // since the ASCII "-" and "*" are one byte but their replacements are longer.
    std::string_view OperatorText(std::string_view op) {
        pos_ += op.size();
        if (op == "-") return "\u2212";
        if (op == "*") return "\u00B7";
        return op;
    }

    // The height is the same for every text of a size, whatever its letters: 14 above and 4.4
    // below the baseline at 20 px. Bars and scripts therefore do not shift when one letter
    // replaces another.
    static MathBox Glyphs(std::string_view text, double size, bool italic) {
        MathBox b;
        b.width = TextWidth(text, italic ? Face::SerifItalic : Face::Serif, size);
        b.ascent = 0.70 * size;
        b.descent = 0.22 * size;
        b.runs.push_back({{0, 0}, std::string(text), size, italic});
        return b;
    }

    // The cursor must stand on the opening brace; a blank before it is not skipped and makes
    // Expect throw.
    MathBox Group(double size, bool script) {
        Expect('{');
        MathBox b = Row(size, script, '}');
        Expect('}');
        return b;
    }

    void Expect(char c) {
        if (pos_ >= s_.size() || s_[pos_] != c)
            throw std::runtime_error("equation markup: expected '" + std::string(1, c) + "' at " +
                                     std::to_string(pos_) + " in " + std::string(s_));
        ++pos_;
    }

    // Needs a character at the cursor, which the loop in Row ensures. Plain brackets are ordinary
    // glyphs here: they are not matched in pairs and do not grow, unlike those of \p and \b.
    MathBox Atom(double size, bool script) {
        const unsigned char c = s_[pos_];
        if (c == '\\') return Command(size, script);
        if (c == '(' || c == ')' || c == '[' || c == ']' || c == '/') {
            ++pos_;
            return Glyphs(std::string(1, static_cast<char>(c)), size, false);
        }
        if (IsNumberChar(c)) {
            const std::size_t start = pos_;
            while (pos_ < s_.size() && IsNumberChar(s_[pos_]))
                ++pos_;
            return Glyphs(s_.substr(start, pos_ - start), size, false);
        }
        if (IsLetter(c) || c >= 0x80) {
            // One italic letter (a Greek letter is several bytes in UTF-8); in a script every
            // letter is upright and a word is one run ("ef", "Rk").
            std::size_t len = 1;
            if (c >= 0x80) {
                // UTF-8 continuation bytes have the top bits 10. For β, the bytes CE B2, the
                // second one matches and the length becomes 2, so a character is never split.
                while (pos_ + len < s_.size() && (static_cast<unsigned char>(s_[pos_ + len]) & 0xC0) == 0x80)
                    ++len;
            } else if (script) {
                while (pos_ + len < s_.size() && IsLetter(s_[pos_ + len]))
                    ++len;
            }
            const std::string_view text = s_.substr(pos_, len);
            pos_ += len;
            return Glyphs(text, size, !script);
        }
        throw std::runtime_error("equation markup: unexpected character in " + std::string(s_));
    }

    MathBox Command(double size, bool script) {
        ++pos_;
        // A name is the longest run of ASCII letters after the backslash, so the opening brace
        // ends it.
        std::size_t start = pos_;
        while (pos_ < s_.size() && IsLetter(s_[pos_]))
            ++pos_;
        const std::string_view name = s_.substr(start, pos_ - start);
        if (name == "frac") return Fraction(size, script);
        if (name == "sqrt") return Radical(Group(size, script), nullptr, size);
        if (name == "root") {
            // The index comes first in the markup and so must be parsed first; a separate
            // statement fixes that order. It is set upright at 0.6 of the size.
            MathBox index = Group(size * 0.6, true);
            return Radical(Group(size, script), &index, size);
        }
        if (name == "p" || name == "b" || name == "c") return Fence(Group(size, script), name[0], size);
        if (name == "rm") {
            Expect('{');
            // The text is taken as it stands up to the next closing brace: blanks are kept, and
            // commands or nested groups are not interpreted.
            start = pos_;
            while (pos_ < s_.size() && s_[pos_] != '}')
                ++pos_;
            MathBox b = Glyphs(s_.substr(start, pos_ - start), size, false);
            Expect('}');
            return b;
        }
        throw std::runtime_error("equation markup: unknown command \\" + std::string(name));
    }

    // Subscript and superscript after a base, in either order.
    void Scripts(MathBox& base, double size) {
        MathBox sub, sup;
        bool hasSub = false, hasSup = false;
        while (pos_ < s_.size() && (s_[pos_] == '_' || s_[pos_] == '^')) {
            const bool isSub = s_[pos_] == '_';
            ++pos_;
            // Both kinds are collected before being placed, so their order in the markup has no
            // effect. A repeated script of the same kind replaces the earlier one.
            MathBox b = Group(size * kScriptScale, true);
            (isSub ? sub : sup) = b;
            (isSub ? hasSub : hasSup) = true;
        }
        if (!hasSub && !hasSup) return;
        // Text reaches 0.70 of the size and counts as low, while a fraction or a fence is tall;
        // even a fence round one letter reaches 0.93. Scripts of a tall base hang from its lower
        // and upper edges, those of a low base use fixed offsets, 4.8 down and 8.4 up at 20 px.
        const bool tall = base.ascent > 0.9 * size;
        // Must be computed before the scripts are copied into the base, because they add runs to
        // it. Both scripts start from this x and so stand one above the other.
        const double x =
            base.width + (base.runs.size() == 1 && base.runs[0].italic ? 0.02 * size : 0.03 * size);
        double w = 0;
        if (hasSub) {
            const double drop = tall ? base.descent + 0.1 * size : 0.24 * size;
            Translate(base, sub, {x, -drop});
            base.descent = std::max(base.descent, drop + sub.descent);
            w = std::max(w, sub.width);
        }
        if (hasSup) {
            const double rise = tall ? base.ascent - 0.35 * size : 0.42 * size;
            // An italic base leans to the right at the top, so the superscript moves a little
            // further out than the subscript.
            Translate(base, sup, {x + (base.runs.size() && base.runs[0].italic ? 0.05 * size : 0), rise});
            base.ascent = std::max(base.ascent, rise + sup.ascent);
            w = std::max(w, sup.width + 0.05 * size);
        }
        // The wider script decides. An italic base 10 wide at 20 px with a subscript of 8 ends at
        // 10.4 + 8 + 0.6 = 19.
        base.width = x + w + 0.03 * size;
    }

    MathBox Fraction(double size, bool script) {
        MathBox num = Group(size, script);
        MathBox den = Group(size, script);
        MathBox f;
        const double pad = 0.12 * size, gap = 0.14 * size, rule = kRule * size, axis = kAxis * size;
        f.width = std::max(num.width, den.width) + 2 * pad;
        // The gap is measured from the bar's edge to the nearer edge of each part. With plain text
        // at 20 px the numerator's baseline is at 5 + 0.55 + 2.8 + 4.4 = 12.75 and the
        // denominator's at 5 - 0.55 - 2.8 - 14 = -12.35.
        Translate(f, num, {(f.width - num.width) / 2, axis + rule / 2 + gap + num.descent});
        Translate(f, den, {(f.width - den.width) / 2, axis - rule / 2 - gap - den.ascent});
        // The bar stops short of the box on both sides, so the bars of two adjacent fractions do
        // not run together.
        f.strokes.push_back({{{0.04 * size, axis}, {f.width - 0.04 * size, axis}}, false, false, rule});
        f.ascent = axis + rule / 2 + gap + num.descent + num.ascent;
        f.descent = -(axis - rule / 2 - gap - den.ascent) + den.descent;
        return f;
    }

    MathBox Radical(const MathBox& arg, const MathBox* index, double size) {
        MathBox r;
        const double rule = kRule * size, gap = 0.12 * size;
        const double top = arg.ascent + gap + rule / 2;
        const double bottom = -arg.descent - 0.04 * size;
        const double height = top - bottom;
        // The index may overlap the sign by a quarter of the size; only what exceeds that pushes
        // the sign right. At 20 px an index 6 wide shifts it by 1.
        const double lead = index ? std::max(0.0, index->width - 0.25 * size) : 0.0;
        // The sign widens slowly with its height, so that the long stroke does not become too
        // steep over a tall argument.
        const double sign = 0.36 * size + 0.08 * height;
        const double x0 = lead;
        const Vec tickStart{x0, bottom + height * 0.42};
        const Vec tickTop{x0 + 0.12 * size, bottom + height * 0.5};
        const Vec foot{x0 + 0.3 * size, bottom};
        const Vec head{x0 + sign, top};
        r.strokes.push_back({{tickStart, tickTop}, false, false, rule});
        r.strokes.push_back({{tickTop, foot}, false, false, rule * 1.9});
        // The rising stroke and the bar are one polyline, which gives them a proper joint at the
        // top.
        r.strokes.push_back({{foot, head, {head.x + arg.width + 0.1 * size, top}}, false, false, rule});
        // Places the bottom of the index at 0.55 of the height, just above the tick's top at 0.5.
        if (index) Translate(r, *index, {0, bottom + height * 0.55 + index->descent});
        Translate(r, arg, {head.x + 0.05 * size, 0});
        r.width = head.x + arg.width + 0.14 * size;
        r.ascent = top + rule;
        r.descent = -bottom;
        if (index) r.ascent = std::max(r.ascent, bottom + height * 0.55 + index->descent + index->ascent);
        return r;
    }

    // Delimiters grown to their content, symmetric about the fraction axis.
    MathBox Fence(const MathBox& inner, char kind, double size) {
        const double axis = kAxis * size;
        // The larger extent from the axis serves for both sides. Around the 20 px fraction of
        // plain text, 26.75 high and 16.75 deep, both are 21.75 from the axis at 5, so the reach
        // is 22.95.
        const double reach = std::max({inner.ascent - axis, inner.descent + axis, 0.62 * size}) + 0.06 * size;
        const double top = axis + reach, bottom = axis - reach;
        const double w = (kind == 'b' ? 0.28 : kind == 'c' ? 0.5 : 0.34) * size + 0.03 * reach;
        const double rule = kRule * size;
        MathBox f;
        // Draws one delimiter in the strip of width `w` starting at `x`; `dir` mirrors the shape
        // for the right side. The local `inner` is the x of the ends facing the content and hides
        // the box of that name.
        auto delimiter = [&](double x, bool left) {
            const double dir = left ? 1 : -1; // the opening side of the delimiter
            const double outer = left ? x + 0.07 * size : x + w - 0.07 * size;
            const double inner = outer + dir * (w - 0.14 * size);
            if (kind == 'b') {
                f.strokes.push_back({{{inner, top}, {outer, top}, {outer, bottom}, {inner, bottom}},
                                     false,
                                     false,
                                     rule * 1.2});
            } else if (kind == 'p') {
                // A crescent, thicker in the middle as a parenthesis is.
                const double k = reach * 0.55;
                const double thick = rule * 2.4;
                // A start point and two cubics: down along the outer side, then back up nearer the
                // content to the same tip.
                f.strokes.push_back({{{inner, top},
                                      {outer, top - k},
                                      {outer, bottom + k},
                                      {inner, bottom},
                                      {outer + dir * thick, bottom + k},
                                      {outer + dir * thick, top - k},
                                      {inner, top}},
                                     true,
                                     true,
                                     rule * 0.5});
            } else {
                // A brace: rounded ends, a straight spine and a pointed middle.
                const double mid = axis, q = std::min(0.3 * reach, 0.28 * size);
                const double cusp = left ? x + 0.04 * size : x + w - 0.04 * size;
                const double spine = cusp + dir * 0.2 * size;
                const double tip = spine + dir * 0.2 * size;
                // A start point and six cubics; the count must stay one plus a multiple of three,
                // as DrawMath reads triples. Repeated points make the spine straight, and since
                // `q` is at most 0.3 of the reach, the straight pieces never turn back on
                // themselves.
                f.strokes.push_back({{{tip, top},
                                      {spine, top},
                                      {spine, top},
                                      {spine, top - q},
                                      {spine, mid + q},
                                      {spine, mid + q},
                                      {spine, mid + q},
                                      {spine, mid + q * 0.35},
                                      {cusp + dir * 0.08 * size, mid},
                                      {cusp, mid},
                                      {cusp + dir * 0.08 * size, mid},
                                      {spine, mid - q * 0.35},
                                      {spine, mid - q},
                                      {spine, bottom + q},
                                      {spine, bottom + q},
                                      {spine, bottom + q},
                                      {spine, bottom},
                                      {spine, bottom},
                                      {tip, bottom}},
                                     true,
                                     false,
                                     rule * 1.3});
            }
        };
        delimiter(0, true);
        Translate(f, inner, {w, 0});
        delimiter(w + inner.width, false);
        f.width = 2 * w + inner.width;
        f.ascent = std::max(top, inner.ascent);
        f.descent = std::max(-bottom, inner.descent);
        return f;
    }

    std::string_view s_;
    std::size_t pos_ = 0;
};

} // namespace

// The NUL passed as the closing character lets the outer row run through to the end of ordinary
// markup. Empty markup gives an empty box.
MathBox LayoutMath(std::string_view markup, double size) {
    Parser p(markup);
    MathBox b = p.Row(size, false, '\0');
    if (!p.AtEnd()) throw std::runtime_error("equation markup: unbalanced braces in " + std::string(markup));
    return b;
}

void DrawMath(SvgCanvas& c, const MathBox& box, Vec origin) {
    for (const MathBox::Stroke& s : box.strokes) {
        const Pen pen{"#000000", s.width, {}};
        if (!s.cubic) {
            std::vector<Vec> pts;
            for (Vec p : s.pts)
                pts.push_back(p + origin);
            if (pts.size() == 2)
                c.Line(pts[0], pts[1], pen);
            else
                c.Polyline(pts, pen);
            continue;
        }
        PathData path;
        path.MoveTo(s.pts[0] + origin);
        // Seven points give two curves, starting at i = 1 and i = 4. Points that do not complete a
        // triple are not drawn.
        for (std::size_t i = 1; i + 2 < s.pts.size() + 0; i += 3)
            path.CubicTo(s.pts[i] + origin, s.pts[i + 1] + origin, s.pts[i + 2] + origin);
        if (s.filled) {
            path.Close();
            c.Path(path, "#000000", &pen);
        } else {
            c.Path(path, "none", &pen);
        }
    }
    // Must stay the family whose widths the layout measured, or the runs would no longer meet the
    // strokes and each other.
    for (const MathBox::Run& r : box.runs)
        c.Text(r.at + origin, r.text, Font{kSerifFamily, r.size, r.italic});
}

} // namespace varnok::figgen
