/*
 * Checks what SetStartValues puts into a fresh GlobalParameter. The language code must be in place
 * before the call, because it selects the three texts; the remaining values are compared by one
 * shared helper, whatever the language.
 */
#include "Model.h"

#include <gtest/gtest.h>

#include <memory>

using namespace varnok;

namespace {

// Called after each SetStartValues run, so a value that came to depend on the language would fail
// in at least one case.
void ExpectLanguageIndependentStartValues(const GlobalParameter& g) {
    EXPECT_EQ(g.LoadDurationClass, 1);
    EXPECT_EQ(g.ServiceClass, 1);
    EXPECT_EQ(g.UseConnectors, kFalse);
    EXPECT_EQ(g.BoltsOnly, kTrue);
    EXPECT_EQ(g.ConnectorIndex, 1);
    EXPECT_FLOAT_EQ(g.ConnectorDiameter, 62);
    EXPECT_EQ(g.BoltSizeIndex, 6);
    EXPECT_EQ(g.BoltCountIndex, 1);
    EXPECT_EQ(g.MaterialIndex, 3);
    EXPECT_EQ(g.Profile1Index, 3);
    EXPECT_EQ(g.Profile2Index, 6);
    EXPECT_EQ(g.StandardSections, kTrue);
    EXPECT_FLOAT_EQ(g.LoadP, 10);
    EXPECT_FLOAT_EQ(g.Alpha, 25);
    EXPECT_EQ(g.ConnectionType, 1);
    EXPECT_EQ(g.Member1Single, kTrue);
    EXPECT_EQ(g.Member2Single, kTrue);
    EXPECT_EQ(g.Member1Double, kFalse);
    EXPECT_EQ(g.Member2Double, kFalse);
    EXPECT_EQ(g.ManualHeOn, kFalse);
    // The letter is lower case, and the comparison is case-sensitive.
    EXPECT_EQ(g.ArrangementLetter.str(), "b");
    EXPECT_EQ(g.SpacingIndex, 0);
}

} // namespace

TEST(StartValues, TextsFollowTheLanguage) {
    struct Case {
        const char* language;
        const char* fileName;
        const char* project;
        const char* identification;
    };
    const Case cases[] = {
        {"Eng", "New File", "Project 1", "Bolt Connections -1"},
        {"Nor", "Ny Fil", "Prosjekt 1", "Bolteforbindelse - 1"},
    };
    for (const Case& c : cases) {
        auto g = std::make_unique<GlobalParameter>();
        // A new object per language, so no text can remain from the previous case.
        g->LanguageCode = c.language;
        SetStartValues(*g);
        EXPECT_EQ(g->ProjectFileName, c.fileName);
        EXPECT_EQ(g->ProjectText, c.project);
        EXPECT_EQ(g->IdentificationText, c.identification);
        ExpectLanguageIndependentStartValues(*g);
    }
}

// LanguageCode is deliberately not set: the texts stay empty, while the numeric start values must
// still be filled in.
TEST(StartValues, UnassignedLanguageLeavesTheTextsEmpty) {
    auto g = std::make_unique<GlobalParameter>();
    SetStartValues(*g);
    EXPECT_EQ(g->ProjectFileName, "");
    EXPECT_EQ(g->ProjectText, "");
    EXPECT_EQ(g->IdentificationText, "");
    ExpectLanguageIndependentStartValues(*g);
}
