#pragma once
// The test double of a drawing surface (screen or paper): it draws nothing and records every
// text, line and picture with the full state at the time, so that a test asks "what was printed
// at y = 40.7, in bold red?" instead of comparing pixels.
//
// Its text metric is simple and needs no fonts. The surface pretends to be a device of a given
// size in points (1000 x 1000 unless told otherwise); every character is half the font size wide
// and a line is 1.2 times the font size high, both in points and then converted to the user
// frame. In the frame (0,100)-(100,0) of the default device, a 10 pt text of n characters is
// therefore 0.5 n units wide and 1.2 units high.

#include "DrawingSurface.h"
#include "PrintError.h"
#include "SurfaceState.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varnok {

struct PrintedText {
    std::string text;   // as printed (a Latin letter in "Symbol" stays that letter)
    float x = 0, y = 0; // top-left corner, user units
    std::string fontName;
    float fontSize = 0;
    bool bold = false;
    bool italic = false;
    Colour colour = kBlack;
    int page = 1;
    // The text as the surface shows it (Greek for a text printed in "Symbol").
    std::string Shown() const;
};

struct DrawnLine {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Colour colour = kBlack;
    int drawWidth = 1;
    int page = 1;
};

struct PaintedPicture {
    QString name;
    bool empty = false;
    float x = 0, y = 0, width = 0, height = 0; // as passed
    int page = 1;
};

// One recorded item in drawing order: which list it is in and where.
struct RecordedItem {
    enum class Kind { Text, Line, Picture };
    Kind kind = Kind::Text;
    std::size_t index = 0; // into Texts(), Lines() or Pictures()
};

class RecordingSurface : public SurfaceState<PageSurface> {
public:
    explicit RecordingSurface(double deviceWidthPt = 1000, double deviceHeightPt = 1000);

    void Print(std::string_view text) override;
    float TextWidth(std::string_view text) const override;
    float TextHeight(std::string_view text) const override;
    using SurfaceState::Line;
    void Line(float x1, float y1, float x2, float y2, Colour colour) override;
    void PaintPicture(const Picture& picture, float x, float y, float width, float height) override;
    // Clears the record of what the surface shows, as a picture box clears its drawing.
    void Cls() override;
    void NewPage() override;
    void EndDoc() override;
    void Abort() override;
    bool Failed() const override { return failFlag_; }

    // Makes the recorded printer fail at the chosen operation (or never, with nothing): the
    // first drawing of a document, a NewPage or the EndDoc of an open document throws
    // PrintError there. A failed first drawing opens no document; a failed NewPage or EndDoc
    // leaves the document open for the caller to abort.
    void FailAt(std::optional<PageOperation> operation) { injected_.FailAt(operation); }

    // Everything printed since the last Cls, in order. An empty text is recorded too.
    const std::vector<PrintedText>& Texts() const { return texts_; }
    const std::vector<DrawnLine>& Lines() const { return lines_; }
    const std::vector<PaintedPicture>& Pictures() const { return pictures_; }
    // Texts, lines and pictures together, in the order they were drawn.
    const std::vector<RecordedItem>& Items() const { return items_; }

    // Texts whose top edge lies at y (within tol user units), in print order.
    std::vector<PrintedText> TextsAtY(float y, float tol = 1e-3f) const;
    // The first text equal to text, or none.
    std::optional<PrintedText> FindText(std::string_view text) const;
    // All texts of one page, in print order, joined by '|' ("a1|=|2 x d|...").
    std::string TextsJoined(int page = 1) const;

    int ClsCount() const { return clsCount_; }
    // 1, then one more for every NewPage; pages count on across documents.
    int CurrentPage() const { return page_; }
    // EndDoc calls that ended an open document (a second EndDoc counts nothing).
    int EndedDocuments() const { return endedDocuments_; }
    // Abort calls that dropped an open document.
    int AbortedDocuments() const { return abortedDocuments_; }
    bool DocumentOpen() const { return documentOpen_; }

protected:
    double DeviceWidth() const override { return deviceWidth_; }
    double DeviceHeight() const override { return deviceHeight_; }

private:
    // Begins a document with the first drawing; a new document starts without a failure.
    void Touch();
    // Throws PrintError, marking the document failed, when the printer is set to fail here.
    void Check(PageOperation operation);

    double deviceWidth_, deviceHeight_;
    std::vector<PrintedText> texts_;
    std::vector<DrawnLine> lines_;
    std::vector<PaintedPicture> pictures_;
    std::vector<RecordedItem> items_;
    int clsCount_ = 0;
    int page_ = 1;
    int endedDocuments_ = 0;
    int abortedDocuments_ = 0;
    InjectedPrintFailure injected_;
    bool documentOpen_ = false;
    bool failFlag_ = false;
};

} // namespace varnok
