/*
 * Assembles a connection state by running the program's own reading, copying and start-value steps
 * in a fixed order, with the language overrides placed between them. CalculatedStart adds the
 * calculation, and the remaining helpers change a state or turn it into an input record.
 */
#include "StartedState.h"

#include "Calculate.h"
#include "Files.h"
#include "StartValues.h"

namespace varnok::test {

std::filesystem::path ShippedDataFolder() {
    return VARNOK_DATA_DIR;
}

std::unique_ptr<GlobalParameter> StartedState(const StartOptions& options, bool* filesRead) {
    auto g = std::make_unique<GlobalParameter>();
    const std::filesystem::path& data = options.dataFolder;
    g->LanguageCode = "Nor";
    bool read = ReadSetupFile(*g, data);
    // Must come before the copy below, which carries the setup record's language into the working
    // values.
    if (!options.setupLanguage.empty()) g->Setup.Language = options.setupLanguage;
    CopySetupRecordToWorking(*g);
    if (!options.language.empty()) g->LanguageCode = options.language;
    // The call stands before `&& read`, so the tables are read even after an earlier failure, and
    // one failure keeps the result false.
    read = ReadMaterialTable(*g, data) && read;
    read = ReadProfileTable(*g, data) && read;
    SetStartValues(*g);
    if (filesRead) *filesRead = read;
    return g;
}

std::unique_ptr<GlobalParameter> CalculatedStart(std::string_view setupLanguage) {
    auto g = StartedState({.setupLanguage = setupLanguage});
    CalculateConnection(*g);
    return g;
}

void UseTypedSizesInTension(GlobalParameter& g) {
    g.ProjectText = "Låve på Ås, 2 × bjelke €";
    g.IdentificationText = "Knutepunkt Ø-3";
    g.StandardSections = kFalse;
    g.b1 = 73;
    g.h1 = 223;
    g.b2 = 48.5f;
    g.h2 = 248;
    g.LoadP = -12.5f;
    g.ConnectionType = 4;
    g.Alpha = 90;
    g.BoltCountIndex = 4;
    g.ArrangementLetter = "a";
    g.Member1Single = kTrue;
    g.Member1Double = kFalse;
    g.Member2Single = kFalse;
    g.Member2Double = kTrue;
    g.ManualHeOn = kTrue;
    g.ManualHe = 120;
}

InputRecord RecordOf(const GlobalParameter& g) {
    // Starts from a default record, which FillInputRecord then fills from the state.
    InputRecord record;
    FillInputRecord(g, g.ProjectText, g.IdentificationText, record);
    return record;
}

} // namespace varnok::test
