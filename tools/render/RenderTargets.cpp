#include "RenderTargets.h"

#include "DetailedSheet.h"
#include "Picture.h"
#include "PictureBox.h"
#include "Presentation.h"
#include "RecordingSurface.h"
#include "RecordingTee.h"
#include "SpacingTables.h"
#include "SurfaceListing.h"
#include "frmDetailed.h"

#include <QApplication>
#include <QPushButton>

#include <array>
#include <map>
#include <string>

namespace varnok::render {

namespace {

// A recording of a picture box's drawing area in the same user frame.
RecordingSurface RecordingOf(const PictureBox& box) {
    const QRect area = box.contentsRect();
    RecordingSurface record(area.width(), area.height());
    record.SetScale(box.ScaleLeft(), box.ScaleTop(), box.ScaleLeft() + box.ScaleWidth(),
                    box.ScaleTop() + box.ScaleHeight());
    return record;
}

// A box's background figure, shown at its own pixel size from the top-left corner.
void RecordBackground(const PictureBox& box, RecordingSurface& record) {
    const Picture& picture = box.picture();
    if (picture.IsEmpty()) return;
    const QRect area = box.contentsRect();
    const QSize size = picture.NaturalSize();
    record.PaintPicture(picture, box.ScaleLeft(), box.ScaleTop(),
                        static_cast<float>(size.width() * box.ScaleWidth() / area.width()),
                        static_cast<float>(size.height() * box.ScaleHeight() / area.height()));
}

std::string Titled(std::string_view surface, const RecordingSurface& record) {
    return SurfaceHeaderLine(surface) + '\n' + SurfaceListing(record);
}

Rendered MainPicture(RenderSession& s) {
    QApplication::processEvents();
    return {s.main().grab().toImage(), {}, {}};
}

// The figures the run put into the figure boxes, and both spacing tables drawn again by the
// routine and arguments the window drew them with, this time recorded.
Rendered MainListing(RenderSession& s) {
    std::string listing;
    for (const char* name : {"Pic_forbindelse", "Pic_av_bolter", "Pic_av_bulldog"}) {
        const PictureBox& box = *s.main().pictureBox(name);
        RecordingSurface record = RecordingOf(box);
        RecordBackground(box, record);
        listing += Titled(name, record);
    }
    PictureBox& bolts = *s.main().pictureBox("Pic_av_bolter_dif");
    PictureBox& connectors = *s.main().pictureBox("Pic_av_bulldog_dif");
    RecordingSurface boltRecord = RecordingOf(bolts);
    RecordingSurface connectorRecord = RecordingOf(connectors);
    if (PresentMainWindow(s.state(), s.main().lastRun(), s.decimalSeparator()).spacingFilled) {
        RecordingTee boltTee(bolts, boltRecord);
        RecordingTee connectorTee(connectors, connectorRecord);
        WriteSpacingTables(s.state(), s.main().lastRun().layoutIndex, boltTee, connectorTee,
                           s.decimalSeparator());
    }
    listing += Titled("Pic_av_bolter_dif", boltRecord) + Titled("Pic_av_bulldog_dif", connectorRecord);
    return {{}, listing, {}};
}

// The main window opens the sheet only after a complete run; neither does the renderer.
std::string DetailedUnavailable(RenderSession& s) {
    if (s.main().button("Cmd_detail")->isEnabled()) return {};
    return "the detailed calculation is not available: the last calculation did not complete";
}

Rendered DetailedPicture(RenderSession& s) {
    if (std::string why = DetailedUnavailable(s); !why.empty()) return {{}, {}, why};
    frmDetailed window(s.state(), s.main(), s.platform().screen, s.decimalSeparator());
    window.show();
    QApplication::processEvents();
    QImage image = window.grab().toImage();
    window.close();
    return {image, {}, {}};
}

// The equation boxes as the window drives them, each figure also painted on the recording
// where its box stands over the sheet.
class ListedEquationBoxes : public EquationBoxes {
public:
    ListedEquationBoxes(frmDetailed& window, RecordingSurface& record) : window_(window), record_(record) {}
    void SetBoxVisible(std::string_view box, bool visible) override {
        window_.Boxes().SetBoxVisible(box, visible);
        visible_[std::string(box)] = visible;
    }
    void ShowFigure(std::string_view box, float lineY) override {
        window_.Boxes().ShowFigure(box, lineY);
        if (!visible_[std::string(box)]) return;
        const QRectF r = window_.EquationBoxOnSheet(box);
        record_.PaintPicture(window_.EquationBox(box)->picture(), static_cast<float>(r.x()),
                             static_cast<float>(r.y()), static_cast<float>(r.width()),
                             static_cast<float>(r.height()));
    }

private:
    frmDetailed& window_;
    RecordingSurface& record_;
    std::map<std::string, bool> visible_;
};

Rendered DetailedListing(RenderSession& s) {
    if (std::string why = DetailedUnavailable(s); !why.empty()) return {{}, {}, why};
    frmDetailed window(s.state(), s.main(), s.platform().screen, s.decimalSeparator());
    RecordingSurface record = RecordingOf(*window.Pic_detailed());
    RecordingTee sheet(*window.Pic_detailed(), record);
    ListedEquationBoxes boxes(window, record);
    DrawDetailedSheetAnew(sheet, boxes, s.state(), s.decimalSeparator());
    return {{}, SurfaceListing(record), {}};
}

constexpr std::array<RenderTarget, 2> kTargets = {{
    {"main", MainPicture, MainListing, nullptr},
    {"detailed", DetailedPicture, DetailedListing, nullptr},
}};

} // namespace

std::span<const RenderTarget> RenderTargets() {
    return kTargets;
}

const RenderTarget* FindRenderTarget(std::string_view what) {
    for (const RenderTarget& t : kTargets)
        if (t.what == what) return &t;
    return nullptr;
}

} // namespace varnok::render
