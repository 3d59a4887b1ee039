#pragma once
// The material table, the section table and the setup file in the program folder, and the
// number parser that typed values and the files share. Readers take the program folder as a
// path; nothing here changes the current directory.

#include "GlobalParameter.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace varnok {

inline constexpr std::string_view kMaterialFileName = "VarnokMaterial.csv";
inline constexpr std::string_view kProfileFileName = "VarnokProfile.csv";
inline constexpr std::string_view kSetupFileName = "Varnoksetup.csv";
inline constexpr int kTableHeaderLines = 7;

// Trims leading blanks, turns every "," into "." and writes that text back into s, then reads
// the leading number with "." as decimal mark whatever the user's settings (blanks, tabs and
// line feeds inside it are skipped; 0 when there is none). A number too large for a 32-bit
// float gives an infinity, which callers that take typed values reject.
float ParseNumber(std::string& s);

// The user's locale-dependent conversion of a section size: the whole field (blanks around it
// allowed) must be a number with `decimalSeparator` as its mark. False leaves `value` as it was.
bool LocaleTextToNumber(std::string_view text, char decimalSeparator, float& value);

// The user's locale-dependent number-to-text conversion of a partial factor: at most seven
// significant digits, no trailing zeros, `decimalSeparator` as the mark.
std::string LocaleNumberToText(float value, char decimalSeparator);

// Rows are stored from index 2 in file order; MaterialLast (Profile1Last and Profile2Last) is the
// last stored index, 1 when none. A missing file, one that is not a regular file (a folder, a
// pipe, a device) or a file whose reading fails part-way stores nothing. A file with more rows
// than the table holds stores what fits.
// A numeric field without a finite number ("1e39", "inf", text) is stored as 0, as an empty one.
// Returns false when the file could not be read.
bool ReadMaterialTable(GlobalParameter& g, const std::filesystem::path& programFolder);
bool ReadProfileTable(GlobalParameter& g, const std::filesystem::path& programFolder,
                      char decimalSeparator = '.');

// The values in force when no setup file can be read: Norwegian and the shipped factors.
SetupRecord ShippedSetupRecord();

// Fills Setup from the setup file. What the file lacks keeps the shipped values, and so does a
// factor that is empty or holds no finite number; a language other than "Eng" and "Nor" gives
// "Nor". Returns false when the file could not be read (missing, not a regular file, a failed
// read).
bool ReadSetupFile(GlobalParameter& g, const std::filesystem::path& programFolder);

// Writes Setup to the setup file; the file is replaced only when the whole write succeeded.
// Returns false (and leaves any old file in place) when it could not be written.
bool WriteSetupFile(const GlobalParameter& g, const std::filesystem::path& programFolder,
                    char decimalSeparator = '.');

void CopySetupRecordToWorking(GlobalParameter& g);
void CopyWorkingToSetupRecord(GlobalParameter& g);

// Lines of a text file in Windows-1252, decoded to UTF-8, without their CR LF. A trailing line
// end does not make an extra empty line. False, with no lines, when the file cannot be read
// whole (missing, not a regular file, a failed read). Never throws.
bool ReadTextLines(const std::filesystem::path& file, std::vector<std::string>& lines);

} // namespace varnok
