#pragma once
// The connection as the program has it right after its start, for the model suites, the window
// suites and the seed maker of the project-file fuzz target alike.

#include "GlobalParameter.h"
#include "ProjectFile.h"

#include <filesystem>
#include <memory>
#include <string_view>

namespace varnok::test {

// The shipped tables and setup file in the source tree (data/).
std::filesystem::path ShippedDataFolder();

struct StartOptions {
    std::filesystem::path dataFolder = ShippedDataFolder();
    // Replaces the setup file's language before the setup record is copied to the working values,
    // as a setup file in that language would: the setup record, and a file saved from the state,
    // hold it too. Empty: the setup file's own.
    std::string_view setupLanguage = {};
    // Replaces only the working language after that copy; the setup record keeps the file's.
    // Empty: the setup record's.
    std::string_view language = {};
};

// The program's start on a data folder: the setup file read while the language is Norwegian,
// the setup record copied to the working language and factors, both tables read and the start
// values set. No recalculation: a test runs it, or changes inputs first. `filesRead`, when
// given, tells whether all three files could be read.
std::unique_ptr<GlobalParameter> StartedState(const StartOptions& options = {}, bool* filesRead = nullptr);

// The state as the main window leaves it after the start: StartedState from the shipped files,
// `setupLanguage` standing in the setup file when given, and the first recalculation.
std::unique_ptr<GlobalParameter> CalculatedStart(std::string_view setupLanguage = {});

// A connection far from the start values: type 4 at 90 degrees with member 2 doubled, six bolts
// in pattern a, typed sizes 73 x 223 and 48.5 x 248, 12.5 kN of tension, he typed as 120 mm, and
// project texts with Norwegian letters, a times sign and the euro sign (all beyond ASCII, one
// outside Windows-1252).
void UseTypedSizesInTension(GlobalParameter& g);

// The input record that saving the state writes, with the two texts taken from the state.
InputRecord RecordOf(const GlobalParameter& g);

} // namespace varnok::test
