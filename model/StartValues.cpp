/*
 * Fills the shared state with one complete starting case: three texts chosen by language, then
 * inputs that are the same in every language.
 */
#include "StartValues.h"

#include "NorwegianEnglish.h"

namespace varnok {

void SetStartValues(GlobalParameter& g) {
    const std::optional<Language> language = EnglishOrNorwegianOnly(g.LanguageCode);
    // A language code that yields neither language leaves these three texts as they were; the
    // inputs further down are still set.
    if (language == Language::English) {
        g.ProjectFileName = "New File";
        g.ProjectText = "Project 1";
        g.IdentificationText = "Bolt Connections -1";
    } else if (language == Language::Norwegian) {
        g.ProjectFileName = "Ny Fil";
        g.ProjectText = "Prosjekt 1";
        g.IdentificationText = "Bolteforbindelse - 1";
    }

    g.LoadDurationClass = 1;
    g.ServiceClass = 1;

    g.UseConnectors = kFalse;
    // Index and diameter describe the same connector, so change them together; both are set even
    // though connectors start switched off.
    g.ConnectorIndex = 1; // D62
    g.ConnectorDiameter = 62;
    g.BoltsOnly = kTrue;

    g.BoltSizeIndex = 6; // M20, grade 8.8
    g.Profile2Index = 6;
    g.BoltCountIndex = 1; // two bolts
    g.MaterialIndex = 3;
    g.Profile1Index = 3;
    g.StandardSections = kTrue;

    g.LoadP = 10; // kN, compression
    g.Alpha = 25; // degrees
    g.ConnectionType = 1;
    g.Member1Single = kTrue;
    g.Member2Single = kTrue;

    g.ManualHeOn = kFalse;
    g.ArrangementLetter = "b";
    g.SpacingIndex = 0;
}

} // namespace varnok
