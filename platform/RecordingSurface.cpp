/*
 * Each drawing call adds its entry to the list of its kind and a RecordedItem to the common list
 * that keeps the order. Drawing passes through Touch, which opens a document on demand, and
 * NewPage does the same; EndDoc and Abort return at once when none is open. An injected failure
 * throws before the call records or counts its own step.
 */
#include "RecordingSurface.h"

#include "Fonts.h"
#include "Picture.h"
#include "Text.h"

#include <cmath>

namespace varnok {

namespace {

constexpr double kCharWidthEm = 0.5;
constexpr double kLineHeightEm = 1.2;

// Characters, not bytes: "ø" is one character.
std::size_t CharacterCount(std::string_view utf8) {
    std::size_t n = 0;
    // UTF-8 continuation bytes have the top bits 10 and are skipped: of "ø" (C3 B8), C3 counts and
    // B8 does not.
    for (const char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

} // namespace

std::string PrintedText::Shown() const {
    return IsSymbolFont(fontName) ? SymbolToGreek(text) : text;
}

RecordingSurface::RecordingSurface(double deviceWidthPt, double deviceHeightPt)
    : deviceWidth_(deviceWidthPt), deviceHeight_(deviceHeightPt) {}

void RecordingSurface::Print(std::string_view text) {
    if (!text.empty()) Touch(); // as on paper, an empty text begins no document
    // The index is the list's size before the push, so the item must be added first.
    items_.push_back({RecordedItem::Kind::Text, texts_.size()});
    texts_.push_back(PrintedText{std::string(text), CurrentX(), CurrentY(), FontName(), FontSize(),
                                 FontBold(), FontItalic(), ForeColor(), page_});
    AdvanceLine(kLineHeightEm * FontSize());
}

float RecordingSurface::TextWidth(std::string_view text) const {
    return static_cast<float>(std::abs(UserDX(kCharWidthEm * FontSize() * CharacterCount(text))));
}

float RecordingSurface::TextHeight(std::string_view) const {
    // A frame running upwards gives a negative extent, made positive here; AdvanceLine keeps the
    // sign, so in the frame (0,100)-(100,0) of the default device a 10 pt line moves y from 40 to
    // 38.8.
    return static_cast<float>(std::abs(UserDY(kLineHeightEm * FontSize())));
}

void RecordingSurface::Line(float x1, float y1, float x2, float y2, Colour colour) {
    Touch();
    items_.push_back({RecordedItem::Kind::Line, lines_.size()});
    lines_.push_back(DrawnLine{x1, y1, x2, y2, colour, DrawWidth(), page_});
    SetCurrentX(x2);
    SetCurrentY(y2);
}

void RecordingSurface::PaintPicture(const Picture& picture, float x, float y, float width, float height) {
    Touch();
    items_.push_back({RecordedItem::Kind::Picture, pictures_.size()});
    pictures_.push_back(PaintedPicture{picture.Name(), picture.IsEmpty(), x, y, width, height, page_});
}

void RecordingSurface::Cls() {
    // All four lists go together, since items_ holds indexes into the others; the page number and
    // an open document stay.
    texts_.clear();
    lines_.clear();
    pictures_.clear();
    items_.clear();
    ++clsCount_;
    ResetPosition();
}

void RecordingSurface::Touch() {
    if (documentOpen_) return;
    // Checked before any state changes, so a failed start leaves failFlag_ set until a later
    // document begins.
    Check(PageOperation::FirstPage);
    documentOpen_ = true;
    failFlag_ = false;
}

void RecordingSurface::Check(PageOperation operation) {
    try {
        injected_.Check(operation);
    } catch (const PrintError&) {
        failFlag_ = true;
        throw;
    }
}

void RecordingSurface::NewPage() {
    Touch();
    Check(PageOperation::NewPage);
    ++page_;
}

void RecordingSurface::EndDoc() {
    if (!documentOpen_) return;
    Check(PageOperation::EndDoc);
    documentOpen_ = false;
    ++endedDocuments_;
}

void RecordingSurface::Abort() {
    if (!documentOpen_) return;
    documentOpen_ = false;
    ++abortedDocuments_;
}

std::vector<PrintedText> RecordingSurface::TextsAtY(float y, float tol) const {
    std::vector<PrintedText> found;
    for (const PrintedText& t : texts_)
        if (std::abs(t.y - y) <= tol) found.push_back(t);
    return found;
}

std::optional<PrintedText> RecordingSurface::FindText(std::string_view text) const {
    // Compares the text as printed, so a "Symbol" text is found by its Latin letter, not its Greek
    // one.
    for (const PrintedText& t : texts_)
        if (t.text == text) return t;
    return std::nullopt;
}

std::string RecordingSurface::TextsJoined(int page) const {
    std::string joined;
    // A flag and not joined.empty(), so that an empty first text keeps its place: "" and "a" give
    // "|a".
    bool first = true;
    for (const PrintedText& t : texts_) {
        if (t.page != page) continue;
        if (!first) joined += '|';
        joined += t.text;
        first = false;
    }
    return joined;
}

} // namespace varnok
