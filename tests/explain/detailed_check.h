#pragma once
// Helpers of the detailed-sheet tests: a connection state filled by hand (no calculation runs),
// equation boxes that record what the sheet asks of them, and the sheet drawn on a recording
// surface in the frame (0,100)-(100,0).

#include "DetailedSheet.h"
#include "GlobalParameter.h"
#include "RecordingSurface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace detailed_test {

using namespace varnok;

class RecordedBoxes : public EquationBoxes {
public:
    void SetBoxVisible(std::string_view box, bool visible) override { visible_[std::string(box)] = visible; }
    void ShowFigure(std::string_view box, float lineY) override {
        figures.push_back({std::string(box), lineY});
    }
    bool Visible(const std::string& box) const {
        const auto it = visible_.find(box);
        return it != visible_.end() && it->second;
    }
    bool Told(const std::string& box) const { return visible_.count(box) != 0; }

    struct Figure {
        std::string box;
        float lineY;
    };
    std::vector<Figure> figures;

private:
    std::map<std::string, bool> visible_;
};

// A single-shear connection of type 1 with d = 16 and ρk = 350, with values as a person would
// work them out: k90 = 1.35 + 0.015 x 16 = 1.59, fh0k = 0.082 x (1 - 0.16) x 350 = 24.108.
inline std::unique_ptr<GlobalParameter> SingleShear(const char* language = "Eng") {
    auto g = std::make_unique<GlobalParameter>();
    g->LanguageCode = language;
    g->ConnectionType = 1;
    g->ConnectionCode = "1.1";
    g->Member1Single = kTrue;
    g->Member2Single = kTrue;
    g->BoltsOnly = kTrue;
    g->UseConnectors = kFalse;
    g->RowAlongGrain = kTrue;
    g->NumberOfBolts = 2;
    g->d = 16;
    g->k90 = 1.59f;
    g->rho_k = 350;
    g->fh0k = 24.108f;
    g->alpha1 = 0;
    g->alpha2 = 27;
    g->fh1k = 24.108f;
    g->fh2k = 20.5f;
    g->beta = 0.85f;
    g->t1 = 48;
    g->t2 = 36;
    g->t1Label = "t1 = ";
    g->t2Label = "t2 = ";
    g->My_Rk = 162140.5f;
    g->F_tension = 160849.25f;
    g->F_washer = 13257.75f;
    g->nef_total = 1.47f;
    g->nef_connector_total = 1.85f;
    g->Rd_bolts = 8.31f;
    g->Rd_connectors = 12.4f;
    g->LoadP = -12.5f;
    g->Utilisation = 1.504f;
    return g;
}

// The same connection with member 2 doubled: code 1.3, double shear.
inline std::unique_ptr<GlobalParameter> DoubleShear(const char* language = "Eng") {
    auto g = SingleShear(language);
    g->ConnectionCode = "1.3";
    g->Member2Single = kFalse;
    g->Member2Double = kTrue;
    return g;
}

inline void WithConnectors(GlobalParameter& g) {
    g.UseConnectors = kTrue;
    g.BoltsOnly = kFalse;
}

struct DrawnSheet {
    RecordingSurface surface;
    RecordedBoxes boxes;
};

inline std::unique_ptr<DrawnSheet> Draw(const GlobalParameter& g, char decimalSeparator = '.') {
    auto sheet = std::make_unique<DrawnSheet>();
    SetScale(sheet->surface, 0, 100, 100, 0);
    DrawDetailedSheetAnew(sheet->surface, sheet->boxes, g, decimalSeparator);
    return sheet;
}

// Lines are placed by adding fractional steps in 32-bit floats.
inline constexpr float kTol = 2e-3f;

inline ::testing::AssertionResult DrawnAt(const RecordingSurface& s, const std::string& text, float x,
                                          float y) {
    for (const PrintedText& t : s.Texts())
        if (t.text == text) {
            if (std::abs(t.x - x) <= kTol && std::abs(t.y - y) <= kTol) return ::testing::AssertionSuccess();
            return ::testing::AssertionFailure() << '"' << text << "\" at (" << t.x << ", " << t.y
                                                 << "), expected (" << x << ", " << y << ")";
        }
    return ::testing::AssertionFailure() << '"' << text << "\" is not on the sheet";
}

// The text printed at (x, y), if any.
inline std::optional<PrintedText> TextAt(const RecordingSurface& s, float x, float y) {
    for (const PrintedText& t : s.Texts())
        if (std::abs(t.x - x) <= kTol && std::abs(t.y - y) <= kTol) return t;
    return std::nullopt;
}

inline bool Printed(const RecordingSurface& s, const std::string& text) {
    return s.FindText(text).has_value();
}

} // namespace detailed_test
