// Random recalculations over every input, indices outside their lists and extreme finite values,
// seeded so that every run of the suite makes the same ones. After each run:
//  - the outcome is complete, a connector misfit or not valid, and agrees with what it says;
//  - every stored value is a finite number;
//  - the state is what the inputs alone give: the same run after another random run, or on a
//    state that never ran, leaves every field of the state the same;
//  - a run that did not complete shows no result in green.
#include "Model.h"
#include "StartedState.h"
#include "StateNumbers.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>

using namespace varnok;

namespace {

// mt19937's output is fixed by the standard, the distributions of <random> are not: values are
// drawn from the raw output so that the cases are the same with every standard library.
class Draw {
public:
    explicit Draw(std::uint32_t seed) : engine_(seed) {}

    double Unit() { return engine_() / 4294967296.0; } // [0, 1)
    int Int(int first, int last) {
        return first + static_cast<int>(engine_() % static_cast<std::uint32_t>(last - first + 1));
    }
    bool Percent(int p) { return Int(0, 99) < p; }
    float Real(double low, double high) { return static_cast<float>(low + (high - low) * Unit()); }
    template <typename T, std::size_t N> T Of(const T (&values)[N]) { return values[engine_() % N]; }

    // A positive value from 1e-30 to 3e38, even on a log scale.
    float Huge() { return static_cast<float>(std::pow(10.0, -30 + 68.477 * Unit())); }

    // Member sizes and a typed he in mm: mostly sizes that fit the bolt patterns, then anything a
    // float holds up to 3e38, zero and negative ones.
    float Size() {
        const int p = Int(0, 99);
        if (p < 55) return Real(20, 400);
        if (p < 72) return Huge();
        if (p < 82) return Real(0.01, 20);
        if (p < 90) return Real(400, 5000);
        const float extremes[] = {0.0f, -36.0f, -1e38f, 3e38f, FLT_MAX, FLT_MIN, 1e-38f};
        return Of(extremes);
    }
    // kN, loads up to 1e6 in both senses.
    float Load() {
        const int p = Int(0, 99);
        if (p < 60) return Real(-60, 60);
        if (p < 85) return Real(-1e6, 1e6);
        const float extremes[] = {0.0f, 1e6f, -1e6f, 1e-30f, -1e-30f, 0.001f};
        return Of(extremes);
    }
    // Degrees, 0 to 90.
    float Angle() {
        if (Percent(80)) return Real(0, 90);
        const float edges[] = {0.0f, 90.0f, 45.0f, 89.999f, 0.001f};
        return Of(edges);
    }
    // An index of a list: mostly one the list offers, else one it does not.
    std::int16_t Index(int first, int last, int inRangePercent = 92) {
        if (Percent(inRangePercent)) return static_cast<std::int16_t>(Int(first, last));
        const std::int16_t outside[] = {static_cast<std::int16_t>(first - 1),
                                        static_cast<std::int16_t>(last + 1),
                                        -1,
                                        100,
                                        32767,
                                        -32768};
        return Of(outside);
    }
    Flag AnyFlag() { return Percent(50) ? kTrue : kFalse; }
    float Factor(float shipped) {
        if (Percent(80)) return shipped;
        const float factors[] = {0.0f, -1.3f, 1e-38f, 1.2e-38f, 3e38f, 1e30f, 1.0f, 1.5f, 0.5f};
        return Percent(30) ? Huge() : Of(factors);
    }

private:
    std::mt19937 engine_;
};

// Every input of one recalculation: what the window, the class-choice and setup windows and the
// project file can set, with the indices and flags of any caller.
struct Inputs {
    std::string LanguageCode;
    float gam_timb, gam_lam, gam_kerto, gam_k_bjelke;
    std::int16_t LoadDurationClass, ServiceClass;
    Flag UseConnectors, BoltsOnly;
    std::int16_t BoltSizeIndex, ConnectorIndex;
    float ConnectorDiameter;
    std::int16_t BoltCountIndex;
    std::string ArrangementLetter;
    std::int16_t ConnectionType;
    Flag Member1Single, Member1Double, Member2Single, Member2Double;
    std::int16_t SpacingIndex;
    Flag StandardSections;
    std::int16_t MaterialIndex, Profile1Index, Profile2Index;
    float Alpha, b1, h1, b2, h2, LoadP;
    Flag ManualHeOn;
    float ManualHe;
};

// Rows added after the shipped ones: strength classes and sections with extreme finite values.
constexpr int kFirstExtremeMaterial = 39;
constexpr int kLastExtremeMaterial = 46; // 45 and 46 stay empty
constexpr int kFirstExtremeProfile = 222;
constexpr int kLastExtremeProfile = 231; // 231 stays empty

Inputs RandomInputs(Draw& draw) {
    Inputs x;
    const char* languages[] = {"Eng", "Nor", "Eng", "Nor", "Deu"};
    x.LanguageCode = draw.Of(languages);
    x.gam_timb = draw.Factor(1.3f);
    x.gam_lam = draw.Factor(1.25f);
    x.gam_kerto = draw.Factor(1.2f);
    x.gam_k_bjelke = draw.Factor(1.25f);
    x.LoadDurationClass = draw.Index(1, 5);
    x.ServiceClass = draw.Index(1, 3);
    x.UseConnectors = draw.AnyFlag();
    x.BoltsOnly = draw.Percent(95) ? (x.UseConnectors == kTrue ? kFalse : kTrue) : draw.AnyFlag();
    x.BoltSizeIndex = draw.Index(0, 7);
    x.ConnectorIndex = draw.Index(0, 4);
    // The connector list sets the diameter with the index; an index off the list leaves whatever
    // diameter was there.
    const float diameters[] = {48, 62, 75, 95, 117};
    x.ConnectorDiameter =
        x.ConnectorIndex >= 0 && x.ConnectorIndex <= 4 ? diameters[x.ConnectorIndex] : draw.Of(diameters);
    x.BoltCountIndex = draw.Index(0, 4);
    const char* letters[] = {"a", "b", "a", "b", "a", "b", "a", "b", "a", "b", "a", "b", " ", "c", "B", ""};
    x.ArrangementLetter = draw.Of(letters);
    x.ConnectionType = draw.Index(1, 5);
    if (draw.Percent(88)) {
        const int variant = draw.Int(1, 3); // both single, member 1 doubled, member 2 doubled
        x.Member1Single = ToFlag(variant != 2);
        x.Member1Double = ToFlag(variant == 2);
        x.Member2Single = ToFlag(variant != 3);
        x.Member2Double = ToFlag(variant == 3);
    } else {
        x.Member1Single = draw.AnyFlag();
        x.Member1Double = draw.AnyFlag();
        x.Member2Single = draw.AnyFlag();
        x.Member2Double = draw.AnyFlag();
    }
    x.SpacingIndex = draw.Index(0, 15);
    x.StandardSections = draw.AnyFlag();
    x.MaterialIndex = draw.Percent(85) ? static_cast<std::int16_t>(draw.Int(2, 38))
                                       : draw.Index(0, kLastExtremeMaterial, 60);
    x.Profile1Index = draw.Percent(85) ? static_cast<std::int16_t>(draw.Int(2, 221))
                                       : draw.Index(0, kLastExtremeProfile, 60);
    x.Profile2Index = draw.Percent(85) ? static_cast<std::int16_t>(draw.Int(2, 221))
                                       : draw.Index(0, kLastExtremeProfile, 60);
    x.Alpha = draw.Angle();
    x.b1 = draw.Size();
    x.h1 = draw.Size();
    x.b2 = draw.Size();
    x.h2 = draw.Size();
    x.LoadP = draw.Load();
    x.ManualHeOn = draw.Percent(25) ? kTrue : kFalse;
    x.ManualHe = draw.Size();
    return x;
}

void Apply(const Inputs& x, GlobalParameter& g) {
    g.LanguageCode = x.LanguageCode;
    g.gam_timb = x.gam_timb;
    g.gam_lam = x.gam_lam;
    g.gam_kerto = x.gam_kerto;
    g.gam_k_bjelke = x.gam_k_bjelke;
    g.LoadDurationClass = x.LoadDurationClass;
    g.ServiceClass = x.ServiceClass;
    g.UseConnectors = x.UseConnectors;
    g.BoltsOnly = x.BoltsOnly;
    g.BoltSizeIndex = x.BoltSizeIndex;
    g.ConnectorIndex = x.ConnectorIndex;
    g.ConnectorDiameter = x.ConnectorDiameter;
    g.BoltCountIndex = x.BoltCountIndex;
    g.ArrangementLetter = x.ArrangementLetter;
    g.ConnectionType = x.ConnectionType;
    g.Member1Single = x.Member1Single;
    g.Member1Double = x.Member1Double;
    g.Member2Single = x.Member2Single;
    g.Member2Double = x.Member2Double;
    g.SpacingIndex = x.SpacingIndex;
    g.StandardSections = x.StandardSections;
    g.MaterialIndex = x.MaterialIndex;
    g.Profile1Index = x.Profile1Index;
    g.Profile2Index = x.Profile2Index;
    g.Alpha = x.Alpha;
    g.b1 = x.b1;
    g.h1 = x.h1;
    g.b2 = x.b2;
    g.h2 = x.h2;
    g.LoadP = x.LoadP;
    g.ManualHeOn = x.ManualHeOn;
    g.ManualHe = x.ManualHe;
}

std::string Describe(const Inputs& x) {
    std::ostringstream s;
    s.precision(9);
    s << "lang " << x.LanguageCode << " gam " << x.gam_timb << "/" << x.gam_lam << "/" << x.gam_kerto << "/"
      << x.gam_k_bjelke << " class " << x.LoadDurationClass << "/" << x.ServiceClass << " connectors "
      << x.UseConnectors << "/" << x.BoltsOnly << " bolt " << x.BoltSizeIndex << " connector "
      << x.ConnectorIndex << " D " << x.ConnectorDiameter << " count " << x.BoltCountIndex << " letter '"
      << x.ArrangementLetter << "' type " << x.ConnectionType << " members " << x.Member1Single
      << x.Member1Double << x.Member2Single << x.Member2Double << " spacing " << x.SpacingIndex
      << " standard " << x.StandardSections << " material " << x.MaterialIndex << " sections "
      << x.Profile1Index << "/" << x.Profile2Index << " alpha " << x.Alpha << " sizes " << x.b1 << "x" << x.h1
      << ", " << x.b2 << "x" << x.h2 << " P " << x.LoadP << " he " << x.ManualHeOn << "/" << x.ManualHe;
    return s.str();
}

// The program's start from the shipped files, with the extreme rows added to both tables.
std::unique_ptr<GlobalParameter> StartedWithExtremeRows() {
    auto g = test::StartedState();
    struct MaterialRow {
        const char* type;
        float fc90k, dens;
    };
    const MaterialRow materials[] = {{"T", 3e38f, 3e38f}, {"L", 1e-38f, 1e-38f}, {"Ke", 2.5f, -350},
                                     {"k", 2.5f, 350},    {"K", 1e-20f, 1e20f},  {"T", 3e38f, 500}};
    int i = kFirstExtremeMaterial;
    for (const MaterialRow& m : materials) {
        MaterialRecord& row = g->MaterialTable[i++];
        row.Id = "X" + std::to_string(i);
        row.Type = m.type;
        row.fc90k = m.fc90k;
        row.dens = m.dens;
        row.fmk = 3e38f;
    }
    g->MaterialLast = kLastExtremeMaterial;
    const float sizes[][2] = {{3e38f, 3e38f}, {48, 3e38f}, {3e38f, 200},   {1e-38f, 200}, {48, 1e-30f},
                              {-48, 200},     {0, 200},    {1e20f, 1e20f}, {0.5f, 1e10f}};
    int k = kFirstExtremeProfile;
    for (const auto& s : sizes) {
        ProfileRecord& row = g->ProfileTable[k++];
        row.Id = "X " + std::to_string(k);
        row.Type = "T";
        row.b = s[0];
        row.h = s[1];
    }
    g->Profile1Last = g->Profile2Last = kLastExtremeProfile;
    return g;
}

bool IsGreen(std::int32_t colour) {
    return colour == kColourDarkGreen || colour == kColourGreen;
}

// The first field of two states that differs, by name, for the failure message; the test itself
// compares the whole state.
std::string FirstDifference(const GlobalParameter& a, const GlobalParameter& b) {
    for (const test::NamedNumber& n : test::StateNumbers())
        if (!(a.*n.value == b.*n.value) && !(std::isnan(a.*n.value) && std::isnan(b.*n.value)))
            return std::string(n.name) + " " + std::to_string(a.*n.value) +
                   " != " + std::to_string(b.*n.value);
    if (!(a.ConnectionCode == b.ConnectionCode)) return "ConnectionCode";
    if (!(a.ArrangementLabel == b.ArrangementLabel)) return "ArrangementLabel";
    if (!(a.LoadDurationText == b.LoadDurationText)) return "LoadDurationText";
    if (a.NumberOfBolts != b.NumberOfBolts) return "NumberOfBolts";
    if (a.ConnectorBoltMismatch != b.ConnectorBoltMismatch) return "ConnectorBoltMismatch";
    if (a.RowAlongGrain != b.RowAlongGrain || a.Rows != b.Rows || a.BoltsPerRow != b.BoltsPerRow)
        return "row data";
    if (!(a.Spacing == b.Spacing)) return "Spacing";
    if (a.t1Label != b.t1Label || a.t2Label != b.t2Label) return "t1Label/t2Label";
    return "a field not listed here";
}

bool SameRun(const RunResult& a, const RunResult& b) {
    return a.outcome == b.outcome && a.cause == b.cause && a.lastStep == b.lastStep &&
           a.message == b.message && a.layoutIndex == b.layoutIndex;
}

} // namespace

TEST(RecalculationProperties, EveryRunComesFromItsInputsAloneStaysFiniteAndShowsNoGreenUnlessComplete) {
    constexpr int kCases = 100000;
    constexpr int kFreshEvery = 97; // so often the run is also made on a state that never ran
    Draw draw(20240613);
    const std::unique_ptr<GlobalParameter> neverRan = StartedWithExtremeRows();
    auto a = std::make_unique<GlobalParameter>(*neverRan);
    auto b = std::make_unique<GlobalParameter>(*neverRan);
    auto fresh = std::make_unique<GlobalParameter>();

    std::map<RunOutcome, int> outcomes;
    std::set<NotValidCause> causes;
    int failures = 0;
    for (int i = 0; i < kCases && failures < 5; ++i) {
        const Inputs x = RandomInputs(draw);
        const Inputs y = RandomInputs(draw);

        // a: x after the previous case's x. b: x after another random run y.
        Apply(x, *a);
        const RunResult run = CalculateConnection(*a);
        Apply(y, *b);
        CalculateConnection(*b);
        Apply(x, *b);
        const RunResult other = CalculateConnection(*b);

        ++outcomes[run.outcome];
        if (run.outcome == RunOutcome::NotValid) causes.insert(run.cause);
        const auto fail = [&](const std::string& what) {
            ADD_FAILURE() << "case " << i << ": " << what << "\n  inputs: " << Describe(x)
                          << "\n  before: " << Describe(y);
            ++failures;
        };

        switch (run.outcome) {
        case RunOutcome::Complete:
            if (run.cause != NotValidCause::None || run.lastStep != kStepEnd)
                fail("a complete run with a cause");
            if (!(a->Rd_bolts > 0)) fail("a complete run without a design capacity");
            {
                const double capacity =
                    a->Rd_bolts + (a->UseConnectors == kTrue ? static_cast<double>(a->Rd_connectors) : 0.0);
                const double expected = std::fabs(a->LoadP / capacity);
                if (std::fabs(a->Utilisation - expected) > 1e-6 * expected + 1e-30)
                    fail("utilisation " + std::to_string(a->Utilisation) + " is not |P / Rd|");
            }
            break;
        case RunOutcome::ConnectorMisfit:
            if (a->UseConnectors != kTrue || a->ConnectorBoltMismatch != kTrue ||
                run.lastStep != kStepNumberOfBolts)
                fail("a misfit without a refused pair");
            break;
        case RunOutcome::NotValid:
            if (run.cause == NotValidCause::None || run.lastStep >= kStepEnd)
                fail("a not-valid run without a cause");
            break;
        default:
            fail("an outcome of no known kind");
        }

        if (const std::optional<std::string> name = test::NotFiniteNumber(*a))
            fail(*name + " is not finite after the run");
        if (!SameRun(run, other) || !(*a == *b))
            fail("the run after another run differs in " + FirstDifference(*a, *b));
        if (i % kFreshEvery == 0) {
            *fresh = *neverRan;
            Apply(x, *fresh);
            const RunResult first = CalculateConnection(*fresh);
            if (!SameRun(run, first) || !(*a == *fresh))
                fail("the run on a state that never ran differs in " + FirstDifference(*a, *fresh));
        }

        const MainWindowPresentation p = PresentMainWindow(*a, run);
        if (run.complete()) {
            if (p.Lbl_uf.colour != (a->Utilisation > 1 ? kColourRed : kColourDarkGreen))
                fail("the utilisation colour does not follow the ratio");
        } else {
            for (const ResultLabel* label : {&p.Lbl_uf, &p.Lbl_tverr_2})
                if (IsGreen(label->colour)) fail("a run that did not complete shows a result in green");
            if (p.mnuprint_enabled || p.Cmd_detail_enabled)
                fail("a run that did not complete can be printed");
        }
        // The connector list marks a refused pair in green, and only that.
        if ((p.Comb_bulldog_colour == kColourGreen) != (run.outcome == RunOutcome::ConnectorMisfit))
            fail("the connector list is green without a misfit");
    }

    // The draw reaches every kind of outcome and every reason a run can be refused.
    EXPECT_GT(outcomes[RunOutcome::Complete], kCases / 10);
    EXPECT_GT(outcomes[RunOutcome::ConnectorMisfit], 0);
    for (NotValidCause cause :
         {NotValidCause::Arrangement, NotValidCause::MemberSize, NotValidCause::Material,
          NotValidCause::PartialFactor, NotValidCause::BoltCapacity, NotValidCause::ConnectorCapacity,
          NotValidCause::Splitting, NotValidCause::DesignCapacity, NotValidCause::NonFinite,
          NotValidCause::LoadDuration, NotValidCause::Bolt, NotValidCause::Spacing})
        EXPECT_TRUE(causes.count(cause)) << "no run stopped for cause " << static_cast<int>(cause);
}
