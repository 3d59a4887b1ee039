#pragma once
// The project file "*.vrnkp": one connection completely, as seven items with no header, no
// version and no checksum, so the reader's own checks are all that stands between a damaged
// file and the state:
//   1 the setup record, 2 the material table (101 records), 3 MaterialIndex and MaterialLast,
//   4 the section table (401 records), 5 Profile1Reserved, Profile1Index, Profile1Last,
//   6 Profile2Reserved, Profile2Index, Profile2Last, 7 the InputRecord.
// Little-endian, no padding anywhere: integers and flags 2 bytes (True = FF FF), floats 4 bytes
// IEEE single, texts a 2-byte unsigned byte count and that many bytes, fixed texts exactly their
// length; every text in Windows-1252. An empty file of that layout is 11 007 bytes.

#include "FixedText.h"
#include "GlobalParameter.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace varnok {

inline constexpr std::string_view kProjectFilePattern = "*.vrnkp";
inline constexpr std::string_view kProjectFileExtension = "vrnkp";
inline constexpr std::string_view kVarnokVersion = "1.2.0";

// The saved form of the inputs, the last item of the file, fields in file order. Only the first
// 26 fields are ever filled; the reserved tail is read and carried but never filled.
struct InputRecord {
    std::string ProjectText;        // 1, the text of box txtprosjekt
    std::string IdentificationText; // 2, the text of box txtid
    std::int16_t LoadDurationClass = 0;
    FixedText<15> LoadDurationText; // the first 15 characters of the state's 20
    std::int16_t ServiceClass = 0;
    Flag BoltsOnly = kFalse;
    Flag UseConnectors = kFalse;
    std::int16_t BoltSizeIndex = 0;
    std::int16_t ConnectorIndex = 0;
    std::int16_t BoltCountIndex = 0;
    Flag StandardSections = kFalse;
    float b1 = 0; // mm
    float h1 = 0;
    float b2 = 0;
    float h2 = 0;
    float LoadP = 0; // kN, positive compression, negative tension
    float Alpha = 0; // degrees
    std::int16_t ConnectionType = 0;
    Flag Member1Double = kFalse;
    Flag Member2Double = kFalse;
    Flag Member1Single = kFalse;
    Flag Member2Single = kFalse;
    FixedText<1> ArrangementLetter;
    std::int16_t SpacingIndex = 0;
    Flag ManualHeOn = kFalse;
    float ManualHe = 0; // mm
    std::array<std::uint8_t, 624> Reserved{};
    std::array<std::string, 101> ReservedTexts;
    FixedText<100> ReservedText1; // NUL characters until filled
    FixedText<100> ReservedText2;

    friend bool operator==(const InputRecord&, const InputRecord&) = default;
};

// Everything a project file holds, read into a value of its own so that the state is touched
// only once the whole file has been read and checked: the tables block, as the state has it,
// and the input record.
struct ProjectContents : ProjectTables {
    InputRecord Record;
};

enum class ProjectReadResult {
    Ok,
    FileNotFound, // the folder exists, the file does not
    PathNotFound, // the file's folder does not exist
    Incompatible, // the bytes are not a whole project file of this layout
    ReadFailed,   // the file exists but could not be read (no permission, a folder, ...)
};

// The message box text of a failed open (English in both languages, with an exclamation icon and
// the default title); empty for Ok and for ReadFailed, which shows no message.
std::string_view ProjectReadMessage(ProjectReadResult result);

// Fields 1 and 2 from the two boxes, whose text may not yet have reached the state; fields 3 to
// 26 from the state. The record starts as a new one, so the reserved tail is zero.
void FillInputRecord(const GlobalParameter& g, const std::string& projectBoxText,
                     const std::string& idBoxText, InputRecord& record);

// The state part of applying a record: SuppressRecalc := True, fields 1 to 26 into the state
// (LoadDurationText padded to 20), ConnectorDiameter for ConnectorIndex (48 mm for D50), and
// BoltsOnly := not UseConnectors whatever the file held.
// SuppressRecalc stays True for the window to fill its controls without a recalculation per
// control; the CalculateConnection that must follow clears it however the run ends.
// The window then, under that flag and in this order:
//  - WritefrmCboMatProf (lists from the tables, with the three selections);
//  - SetCaptionsEng when LanguageCode is "Eng", else SetCaptionsNor;
//  - class-choice window: Opt_Lastvarighet(LoadDurationClass - 1), Opt_klimaklasse(ServiceClass - 1);
//  - bolts only: Opt_bolt_bulldog(0), hide Fra_bulldog, Lbl_bulldog_kap1, Lbl_bulldog_kap2,
//    Lbl_pluss, Lbl_Rd_bulldog_kontroll; with connectors: Opt_bolt_bulldog(1), show the four
//    labels, refill Comb_bulldog in the current language, show Fra_bulldog;
//  - Comb_bolter := BoltSizeIndex, Comb_bulldog := ConnectorIndex, Comb_ant_bolt := BoltCountIndex;
//  - standard sections: Opt_stand, Fra_standard enabled, Fra_valgfri disabled, cboProf1 :=
//    Profile1Index, cboProf2 := Profile2Index; typed sizes: Opt_valg, Fra_standard disabled,
//    Fra_valgfri enabled, Txt_b1, Txt_h1, Txt_b2, Txt_h2 show the sizes formatted "0.0";
//  - Txt_last shows |LoadP| formatted "0.0"; LoadP < 0 selects Opt_strekk, else Opt_trykk;
//  - Txt_alp shows Alpha formatted "0.0"; Cmd_type(ConnectionType - 1) pressed;
//  - members: all four options enabled and cleared, then Member1Double selects Opt_dob_1 and
//    disables Opt_dob_2, Member2Double selects Opt_dob_2 and disables Opt_dob_1, Member1Single
//    selects Opt_enk_1 and enables Opt_dob_2, Member2Single selects Opt_enk_2 and enables Opt_dob_1;
//  - ManualHeOn: Check_man ticked, Txt_man_he and Lbl_man_he enabled, Txt_man_he shows ManualHe
//    formatted "0"; else Check_man unticked;
//  - then CalculateConnection, which writes the remaining boxes, the spacing list and the results.
void ApplyInputRecord(const InputRecord& record, GlobalParameter& g);

// The seven items of the state and the record. A text longer than 65 535 bytes in Windows-1252
// is cut to that length, since its count has only 16 bits.
std::vector<unsigned char> SerializeProject(const GlobalParameter& g, const InputRecord& record);
std::vector<unsigned char> SerializeProject(const ProjectContents& contents);

// Reads the seven items with every length and value checked: no text or field may run past the
// end, flags are -1 or 0, the classes, the connection type and every list index lie in their
// ranges, selections and last rows lie inside their tables, the letter is "a" or "b", each
// member is either single or doubled and not both members are doubled, every float is finite.
// Ok or Incompatible; bytes after item 7 are ignored (older writers left the tail of a longer
// file behind). On Incompatible `contents` is left partly filled and must not be used.
ProjectReadResult ParseProject(std::span<const unsigned char> bytes, ProjectContents& contents);

// Parses the bytes and, only when they parse whole, replaces the setup record, both tables, the
// selections and the inputs, copies the setup record to the working language and factors, and
// applies the record (ApplyInputRecord). On any other result the state is not touched.
ProjectReadResult OpenProjectFromBytes(GlobalParameter& g, std::span<const unsigned char> bytes);

// Reads the file whole and opens it as above. ProjectFileName is left to the caller.
ProjectReadResult OpenProject(GlobalParameter& g, const std::filesystem::path& path);

// Writes "<path>.tmp" beside the target and renames it over the target once it is complete, so
// a failed save leaves the old file (or none) in place, never a cut-off one. False on failure.
bool SaveProject(const GlobalParameter& g, const InputRecord& record, const std::filesystem::path& path);

// The largest number of bytes a project file can use: every one of its 1 615 texts at 65 535
// bytes. The reader reads no more than this; anything after item 7 is ignored anyway.
inline constexpr std::size_t kProjectFileBaseSize = 11007;
inline constexpr std::size_t kProjectFileTextCount = 1615;
inline constexpr std::size_t kProjectFileMaxSize = kProjectFileBaseSize + kProjectFileTextCount * 65535;

} // namespace varnok
