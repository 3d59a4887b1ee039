#pragma once
// The whole description of the one connection the program works on: inputs, looked-up values,
// intermediate values, results, partial factors, language, the two tables and the spacing data.
// Every routine of the model takes it by reference; the only instance lives in the application.
//
// Types follow the stored form of the project file: flags are 16-bit integers holding -1 or 0,
// counts and indices 16-bit integers, measures and results 32-bit floats.
// Units: mm, N/mm², kg/m³, N for capacities per shear plane, kN for loads and design capacities.

#include "FixedText.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace varnok {

using Flag = std::int16_t;
inline constexpr Flag kTrue = -1;
inline constexpr Flag kFalse = 0;
inline constexpr Flag ToFlag(bool b) { return b ? kTrue : kFalse; }

// One strength class; the reader fills Id, Type and the numeric columns but not Standard, G, s_fac.
struct MaterialRecord {
    std::string Id;
    std::string Type; // "T" sawn timber, "L" glulam, "Ke" Kerto, "K" K-bjelke
    std::string Standard;
    float fmk = 0;     // N/mm²
    float fc0k = 0;    // N/mm²
    float fc90k = 0;   // N/mm²
    float fvk = 0;     // N/mm²
    float E0_mean = 0; // N/mm²
    float E0_05 = 0;   // N/mm²
    float G = 0;       // N/mm²
    float dens = 0;    // kg/m³, characteristic density
    float s_fac = 0;

    friend bool operator==(const MaterialRecord&, const MaterialRecord&) = default;
};

struct ProfileRecord {
    std::string Id;
    std::string Type;
    std::string Standard;
    float b = 0; // width, mm
    float h = 0; // depth, mm

    friend bool operator==(const ProfileRecord&, const ProfileRecord&) = default;
};

struct SetupRecord {
    FixedText<3> Language;
    std::array<std::string, 6> SetupLines; // 0..3 kept lines of the setup file; 4 and 5 unused
    float gam_timb = 0;
    float gam_lam = 0;
    float gam_kerto = 0;
    float gam_k_bjelke = 0;

    friend bool operator==(const SetupRecord&, const SetupRecord&) = default;
};

inline constexpr int kMaterialTableLast = 100; // indices 0..100, rows stored from 2
inline constexpr int kProfileTableLast = 400;  // indices 0..400, rows stored from 2

// Rule texts and row names are always literals of the rule tables, so the spacing rules keep
// views of them: filling the set on every recalculation then allocates nothing.
using SpacingText = std::string_view;

// Least distances of the current bolt pattern. Rows are indexed 1..6 as a1..a6 and b1..b6;
// index 0 is never used.
struct SpacingDataSet {
    SpacingText bSumName245;
    SpacingText aSumName245;
    SpacingText aSumName13;
    SpacingText bSumName13;
    std::array<SpacingText, 7> SpacingNameA{};
    std::array<SpacingText, 7> SpacingNameB{};
    std::array<float, 7> SpacingValueA{}; // bolts, mm
    std::array<float, 7> SpacingValueB{};
    std::array<SpacingText, 7> SpacingFormulaA{};
    std::array<SpacingText, 7> SpacingFormulaB{};
    float bSumValue13 = 0;
    float aSumValue13 = 0;
    float bSumValue245 = 0;
    float aSumValue245 = 0;
    std::array<float, 7> ConnectorSpacingValueA{}; // connectors, mm
    std::array<float, 7> ConnectorSpacingValueB{};
    std::array<SpacingText, 7> ConnectorSpacingFormulaA{};
    std::array<SpacingText, 7> ConnectorSpacingFormulaB{};
    float ConnectorBSumValue13 = 0;
    float ConnectorASumValue13 = 0;
    float ConnectorASumValue245 = 0;
    float ConnectorBSumValue245 = 0;

    friend bool operator==(const SpacingDataSet&, const SpacingDataSet&) = default;
};

// The tables block of the connection, as the project file holds it (its items 1 to 6): the setup
// record, the strength classes and the sections with their selections. The state and what a
// project file reads into are both made of it, so that opening a file hands over the block whole.
struct ProjectTables {
    SetupRecord Setup;

    // Material and section tables; list index = table index
    std::array<MaterialRecord, kMaterialTableLast + 1> MaterialTable;
    std::int16_t MaterialIndex = 0;
    std::int16_t MaterialLast = 0;
    std::array<ProfileRecord, kProfileTableLast + 1> ProfileTable;
    std::int16_t Profile1Reserved = 0;
    std::int16_t Profile1Index = 0;
    std::int16_t Profile1Last = 0;
    std::int16_t Profile2Reserved = 0;
    std::int16_t Profile2Index = 0;
    std::int16_t Profile2Last = 0;

    friend bool operator==(const ProjectTables&, const ProjectTables&) = default;
};

// The tables block (ProjectTables) and everything else of the connection.
struct GlobalParameter : ProjectTables {
    // Program, language and control of the recalculation
    std::string AppPath;
    std::string ProjectFileName;
    std::string TitlePrefix;
    FixedText<3> LanguageCode;
    std::int32_t AboutLabelColour = 0;
    std::string AboutDescription;
    std::string AboutVersion;
    std::string AboutCopyright;
    std::string AboutWeb;
    std::string AboutMail;
    Flag SuppressRecalc = kFalse;
    Flag ConnectorBoltMismatch = kFalse;
    std::int16_t FileNo = 0;

    // Partial factors in use, copied from the setup record (ProjectTables::Setup)
    float gam_timb = 0;
    float gam_lam = 0;
    float gam_kerto = 0;
    float gam_k_bjelke = 0;

    // Inputs of the connection
    std::string ProjectText;
    std::string IdentificationText;
    std::int16_t LoadDurationClass = 0; // 1 permanent .. 5 instantaneous
    std::int16_t ServiceClass = 0;      // 1..3
    Flag UseConnectors = kFalse;
    Flag BoltsOnly = kFalse;
    std::int16_t BoltSizeIndex = 0;  // 0..3 M12..M24 grade 4.6, 4..7 grade 8.8
    std::int16_t ConnectorIndex = 0; // 0 D50, 1 D62, 2 D75, 3 D95, 4 D117
    float ConnectorDiameter = 0;     // mm, 48 for D50 in the spacing rules
    std::int16_t BoltCountIndex = 0; // 1, 2, 3, 4, 6 bolts
    FixedText<1> ArrangementLetter;
    std::int16_t ConnectionType = 0; // 1..5
    Flag Member1Single = kFalse;
    Flag Member1Double = kFalse;
    Flag Member2Single = kFalse;
    Flag Member2Double = kFalse;
    std::int16_t SpacingIndex = 0; // spacing (5 + index) x d
    Flag StandardSections = kFalse;
    float Alpha = 0; // degrees
    float b1 = 0;    // mm
    float h1 = 0;
    float b2 = 0;
    float h2 = 0;
    float LoadP = 0; // kN, positive = compression, negative = tension
    float ManualHe = 0;
    Flag ManualHeOn = kFalse;

    // Lookups and intermediate values
    FixedText<20> LoadDurationText;
    float kmod = 0;
    float GammaM = 0;
    float d = 0;  // mm
    float fu = 0; // N/mm²
    float WasherDia = 0;
    float WasherThick = 0;
    float ConnectorHeight = 0;
    std::int16_t NumberOfBolts = 0;
    Flag ArrangementHasVariants = kFalse;
    FixedText<3> ConnectionCode;
    FixedText<5> ArrangementLabel;
    float fc90k = 0;
    float rho_k = 0;
    float a1_nef = 0;
    std::int16_t BoltsPerRow = 0;
    std::int16_t Rows = 0;
    Flag RowAlongGrain = kFalse;
    float k90 = 0;
    float fh0k = 0;
    float fh1k = 0;
    float fh2k = 0;
    float alpha1 = 0; // degrees
    float alpha2 = 0;
    float beta = 0;
    float t1 = 0;
    float t2 = 0;
    std::string t1Label;
    std::string t2Label;
    float My_Rk = 0;     // N·mm
    float F_tension = 0; // N
    float F_washer = 0;  // N

    // Results
    float Rk_a = 0; // N, single-shear modes
    float Rk_b = 0;
    float Rk_c = 0;
    float Rk_d = 0;
    float Rk_e = 0;
    float Rk_f = 0;
    float Rk_g = 0; // N, double-shear modes
    float Rk_h = 0;
    float Rk_j = 0;
    float Rk_k = 0;
    float Fax_Rk = 0;          // N, axial capacity in double shear
    float Fv_Rk_connector = 0; // kN
    float nef = 0;
    float nef_total = 0;
    float nef_connector = 0;
    float nef_connector_total = 0;
    float Rd_bolts = 0;      // kN
    float Rd_connectors = 0; // kN
    float Utilisation = 0;
    float he = 0;     // mm
    float F90_Rd = 0; // kN
    float F90_Ed = 0; // kN
    float SplitUtilisation = 0;

    SpacingDataSet Spacing;

    // Captions that the lookups produce for the main window's class frame.
    std::string ClassFrameCaption;        // "Classes" / "Klasser"
    std::string LoadDurationLabelCaption; // "Load-duration class =" / "Lastvarighetsklasse = "

    // Member by member; tests use it to show that a refused file left the state as it was.
    friend bool operator==(const GlobalParameter&, const GlobalParameter&) = default;
};

} // namespace varnok
