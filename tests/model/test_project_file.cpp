/*
 * Pins down the project format byte by byte and the behaviour of opening and saving around it. A
 * calculated state goes through RecordOf and SerializeProject to bytes, and OpenProjectFromBytes
 * brings it back; SaveProject and OpenProject do the same through a path. HandBuiltFile supplies
 * bytes put together without the writer, while OffsetsOf finds the fields of a written file so
 * that single ones can be damaged. A refused open must leave the whole state as it was. An
 * accepted open sets SuppressRecalc, which the next CalculateConnection clears.
 */
#include "Model.h"
#include "FileSizeLimit.h"
#include "ProjectBytes.h"
#include "ScratchFolder.h"
#include "StartedState.h"
#include "WholeFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <span>

using namespace varnok;
using namespace varnok::test;
namespace fs = std::filesystem;

namespace {

// The typed sizes in tension of UseTypedSizesInTension with connectors D95, and every other
// input away from its start value too.
void ChangeEveryInput(GlobalParameter& g) {
    UseTypedSizesInTension(g);
    g.LoadDurationClass = 3;
    g.ServiceClass = 2;
    g.UseConnectors = kTrue;
    // Has to be the opposite of UseConnectors: an open works BoltsOnly out from the fastener
    // system, so an inconsistent pair here would come back changed and break the comparison of
    // whole states after a round trip.
    g.BoltsOnly = kFalse;
    g.BoltSizeIndex = 2;
    g.ConnectorIndex = 3;
    // The open derives the diameter from ConnectorIndex, and index 3 gives 95. With another value
    // here the reopened state would not equal the saved one.
    g.ConnectorDiameter = 95;
    g.SpacingIndex = 2;
    g.MaterialIndex = 10;
    g.Profile1Index = 5;
    g.Profile2Index = 2;
}

// A fresh folder per test, removed afterwards.
class ProjectFileTest : public ::testing::Test {
protected:
    ScratchFolder scratch_{"varnok-project-test-"};
    // Members are initialised in the order they are declared, so scratch_ has to stay above
    // folder_, which takes its path from it.
    const fs::path folder_ = scratch_.path();
};

// One unfilled row of the strength table still takes 42 bytes: three text counts of 2 bytes each
// and nine floats of 4 bytes each.
void EmptyMaterial(FileBuilder& b) {
    for (int t = 0; t < 3; ++t)
        b.Text("");
    for (int f = 0; f < 9; ++f)
        b.F32(0);
}
// An unfilled section row takes 14 bytes, three 2-byte counts and two floats.
void EmptyProfile(FileBuilder& b) {
    for (int t = 0; t < 3; ++t)
        b.Text("");
    b.F32(0);
    b.F32(0);
}

// A project file with two strength classes and three sections, member 2 doubled, connectors
// D95 and typed sizes; `boltsOnly` is field 6 as it stands in the file.
Bytes HandBuiltFile(int boltsOnly = 0) {
    // Built field by field rather than with SerializeProject, so that a mistake the writer and the
    // reader have in common cannot cancel itself out. The order of the calls below is the order of
    // the items in the file.
    FileBuilder b;
    // Item 1: the setup record.
    b.Fixed("Eng", 3);
    b.Text("FileName:;Varnoksetup.csv;");
    b.Text("Language");
    b.Text("0;1;2;3");
    b.Text("gam_timb;gam_lam;gam_kerto;gam_k-bjelke");
    b.Text("");
    b.Text("");
    b.F32(1.3f);
    b.F32(1.25f);
    b.F32(1.2f);
    b.F32(1.35f);
    // Item 2: 101 strength classes, rows 2 and 3 filled.
    EmptyMaterial(b);
    EmptyMaterial(b);
    b.Text("C24");
    b.Text("T");
    b.Text("");
    for (float f : {24.0f, 21.0f, 2.5f, 4.0f, 11000.0f, 7400.0f, 0.0f, 350.0f, 0.0f})
        b.F32(f);
    b.Text("GL30c");
    b.Text("L");
    b.Text("S");
    for (float f : {30.0f, 24.5f, 2.5f, 3.5f, 13000.0f, 10800.0f, 650.0f, 390.0f, 1.5f})
        b.F32(f);
    // Rows 0 and 1 are empty, 2 and 3 are filled, and the 97 rows from 4 to 100 bring the table to
    // its full 101. The row count is not stored in front of the table, so one row too few or too
    // many would shift all that follows.
    for (int i = 4; i <= 100; ++i)
        EmptyMaterial(b);
    // Item 3: class 3 chosen, row 3 the last.
    b.I16(3);
    b.I16(3);
    // Item 4: 401 sections, rows 2 to 4 filled.
    EmptyProfile(b);
    EmptyProfile(b);
    const struct {
        const char* id;
        float b, h;
    } sections[] = {{"48x198", 48, 198}, {"Kj\xE6rbjelke 90x225", 90, 225}, {"36x148", 36, 148}};
    // The ids are given as Windows-1252 bytes, one per character: \xE6 is the æ that the opened
    // state holds as UTF-8.
    for (const auto& s : sections) {
        b.Text(s.id);
        b.Text("T");
        b.Text("");
        b.F32(s.b);
        b.F32(s.h);
    }
    for (int i = 5; i <= 400; ++i)
        EmptyProfile(b);
    // Items 5 and 6: the two section selections.
    b.I16(0);
    // A section selection is three 16-bit values: a leading 0, the chosen row and the last filled
    // row. The first one, 0, 2, 4, reads back as Profile1Index 2 and Profile1Last 4.
    b.I16(2);
    b.I16(4);
    b.I16(0);
    b.I16(4);
    b.I16(4);
    // Item 7: the input record, its fixed part checked against the offsets of the layout.
    b.Text("L\xE5ve p\xE5 \xC5s");
    b.Text("Knutepunkt 3");
    // Measured after the two project texts, so the offsets below stay the same whatever the length
    // of those texts.
    const std::size_t start = b.size();
    // In the lines below the comma operator runs this check before the write beside it, so each
    // offset is that of the field about to be written. A field of the wrong width is reported at
    // the next check.
    const auto at = [&](std::size_t offset) { EXPECT_EQ(b.size() - start, offset); };
    at(0), b.I16(3);                       // LoadDurationClass
    // The fields are packed with no padding: 15 characters from offset 2 put ServiceClass at the
    // odd offset 17, and the single letter at 65 puts SpacingIndex at 66.
    at(2), b.Fixed("Medium term act", 15); // LoadDurationText
    at(17), b.I16(2);                      // ServiceClass
    at(19), b.I16(boltsOnly);              // BoltsOnly
    at(21), b.I16(-1);                     // UseConnectors
    at(23), b.I16(5);                      // BoltSizeIndex: M16 grade 8.8
    at(25), b.I16(3);                      // ConnectorIndex: D95
    at(27), b.I16(3);                      // BoltCountIndex: four bolts
    at(29), b.I16(0);                      // StandardSections
    at(31), b.F32(48);                     // b1
    at(35), b.F32(198);                    // h1
    at(39), b.F32(36);                     // b2
    at(43), b.F32(148);                    // h2
    at(47), b.F32(-12.5f);                 // LoadP
    at(51), b.F32(30);                     // Alpha
    at(55), b.I16(2);                      // ConnectionType
    at(57), b.I16(0);                      // Member1Double
    at(59), b.I16(-1);                     // Member2Double
    at(61), b.I16(-1);                     // Member1Single
    at(63), b.I16(0);                      // Member2Single
    at(65), b.Fixed("a", 1);               // ArrangementLetter
    at(66), b.I16(4);                      // SpacingIndex
    at(68), b.I16(-1);                     // ManualHeOn
    at(70), b.F32(80.5f);                  // ManualHe
    at(74), b.Zeros(624);                  // Reserved
    at(698);
    // 101 empty texts are 101 counts of 2 bytes, 202 bytes in all, which leads from offset 698 to
    // 900.
    for (int i = 0; i <= 100; ++i)
        b.Text("");         // ReservedTexts
    at(900), b.Zeros(100);  // ReservedText1
    at(1000), b.Zeros(100); // ReservedText2
    at(1100);
    return b.bytes;
}

// Length of a text as the file stores it, without its count. It differs from the length of the
// UTF-8 string: "Kjærbjelke 90x225" has 18 bytes in memory and 17 in the file.
std::size_t TextBytes(const std::string& utf8) {
    return Utf8To1252(utf8).size();
}

// Where the items of a file written from `g` begin.
struct Offsets {
    std::size_t setupFactors; // gam_timb
    std::size_t materialTable;
    // The chosen row, followed 2 bytes later by the last filled row.
    std::size_t materialSelection;
    std::size_t profileTable;
    // Begins with the leading value; the chosen row is at +2 and the last filled row at +4. The
    // second selection has the same form.
    std::size_t profile1Selection;
    std::size_t profile2Selection;
    std::size_t record;      // the count of ProjectText
    std::size_t recordFixed; // LoadDurationClass, offset 0 of the fixed part
};

// Walks through the items in file order, adding the fixed size of each and the stored length of
// its texts. It measures the texts as they stand in `g`, so recordFixed holds only while both
// project texts fit their 16-bit counts and are written uncut.
Offsets OffsetsOf(const GlobalParameter& g) {
    Offsets o{};
    // The language code is three plain characters without a count, so the first setup line has its
    // count at offset 3.
    o.setupFactors = 3;
    for (const std::string& line : g.Setup.SetupLines)
        o.setupFactors += 2 + TextBytes(line);
    // Four partial factors of 4 bytes each lie between the setup lines and the strength table.
    o.materialTable = o.setupFactors + 16;
    std::size_t p = o.materialTable;
    for (const MaterialRecord& m : g.MaterialTable)
        p += 42 + TextBytes(m.Id) + TextBytes(m.Type) + TextBytes(m.Standard);
    o.materialSelection = p;
    o.profileTable = p + 4;
    p = o.profileTable;
    for (const ProfileRecord& s : g.ProfileTable)
        p += 14 + TextBytes(s.Id) + TextBytes(s.Type) + TextBytes(s.Standard);
    o.profile1Selection = p;
    o.profile2Selection = p + 6;
    o.record = p + 12;
    // The 4 bytes are the counts of the two project texts.
    o.recordFixed = o.record + 4 + TextBytes(g.ProjectText) + TextBytes(g.IdentificationText);
    return o;
}

} // namespace

TEST(ProjectFileLayout, AHandBuiltFileOpensToItsState) {
    const Bytes file = HandBuiltFile();
    // Stored lengths of the texts that are not empty, in file order, 145 bytes in all. The base
    // size therefore has to cover the fixed fields and the count of each text, empty ones
    // included: 11007 bytes here, for a file of 11152.
    const std::size_t texts = 26 + 8 + 7 + 39 + 3 + 1 + 5 + 1 + 1 + 6 + 1 + 17 + 1 + 6 + 1 + 10 + 12;
    EXPECT_EQ(file.size(), kProjectFileBaseSize + texts);

    // Starts in the other language, so that the "Eng" expected below can only have come from the
    // file.
    auto g = CalculatedStart("Nor");
    ASSERT_EQ(OpenProjectFromBytes(*g, file), ProjectReadResult::Ok);

    EXPECT_EQ(g->LanguageCode, "Eng");
    EXPECT_EQ(g->Setup.Language, "Eng");
    EXPECT_EQ(g->Setup.SetupLines[3], "gam_timb;gam_lam;gam_kerto;gam_k-bjelke");
    EXPECT_EQ(g->gam_timb, 1.3f);
    EXPECT_EQ(g->gam_lam, 1.25f);
    EXPECT_EQ(g->gam_kerto, 1.2f);
    EXPECT_EQ(g->gam_k_bjelke, 1.35f);

    EXPECT_EQ(g->MaterialTable[1], MaterialRecord{});
    EXPECT_EQ(g->MaterialTable[2].Id, "C24");
    EXPECT_EQ(g->MaterialTable[2].fc90k, 2.5f);
    EXPECT_EQ(g->MaterialTable[2].dens, 350.0f);
    const MaterialRecord gl30c{"GL30c", "L", "S", 30, 24.5f, 2.5f, 3.5f, 13000, 10800, 650, 390, 1.5f};
    EXPECT_EQ(g->MaterialTable[3], gl30c);
    EXPECT_EQ(g->MaterialTable[4], MaterialRecord{}); // the shipped rows are gone
    EXPECT_EQ(g->MaterialIndex, 3);
    EXPECT_EQ(g->MaterialLast, 3);

    const ProfileRecord glulam{"Kjærbjelke 90x225", "T", "", 90, 225};
    EXPECT_EQ(g->ProfileTable[3], glulam);
    EXPECT_EQ(g->ProfileTable[4].Id, "36x148");
    EXPECT_EQ(g->ProfileTable[5], ProfileRecord{});
    EXPECT_EQ(g->Profile1Index, 2);
    EXPECT_EQ(g->Profile1Last, 4);
    EXPECT_EQ(g->Profile2Index, 4);
    EXPECT_EQ(g->Profile2Last, 4);

    EXPECT_EQ(g->ProjectText, "Låve på Ås");
    EXPECT_EQ(g->IdentificationText, "Knutepunkt 3");
    EXPECT_EQ(g->LoadDurationClass, 3);
    EXPECT_EQ(g->LoadDurationText, "Medium term act     "); // the 15 saved characters, padded to 20
    EXPECT_EQ(g->ServiceClass, 2);
    EXPECT_EQ(g->UseConnectors, kTrue);
    EXPECT_EQ(g->BoltsOnly, kFalse);
    EXPECT_EQ(g->BoltSizeIndex, 5);
    EXPECT_EQ(g->ConnectorIndex, 3);
    EXPECT_EQ(g->ConnectorDiameter, 95.0f); // set by the open, not by the guarded list handler
    EXPECT_EQ(g->BoltCountIndex, 3);
    EXPECT_EQ(g->StandardSections, kFalse);
    EXPECT_EQ(g->b1, 48.0f);
    EXPECT_EQ(g->h1, 198.0f);
    EXPECT_EQ(g->b2, 36.0f);
    EXPECT_EQ(g->h2, 148.0f);
    EXPECT_EQ(g->LoadP, -12.5f);
    EXPECT_EQ(g->Alpha, 30.0f);
    EXPECT_EQ(g->ConnectionType, 2);
    EXPECT_EQ(g->Member1Double, kFalse);
    EXPECT_EQ(g->Member2Double, kTrue);
    EXPECT_EQ(g->Member1Single, kTrue);
    EXPECT_EQ(g->Member2Single, kFalse);
    EXPECT_EQ(g->ArrangementLetter, "a");
    EXPECT_EQ(g->SpacingIndex, 4);
    EXPECT_EQ(g->ManualHeOn, kTrue);
    EXPECT_EQ(g->ManualHe, 80.5f);
    EXPECT_EQ(g->SuppressRecalc, kTrue); // for the window's controls; the recalculation clears it

    // Our writer puts the same state back into the same bytes.
    EXPECT_EQ(SerializeProject(*g, RecordOf(*g)), file);
}

TEST(ProjectFileLayout, BoltsOnlyFollowsTheFastenerSystemWhateverTheFileHeld) {
    auto g = CalculatedStart();
    // The file has both UseConnectors and BoltsOnly at -1, which contradict each other. The open
    // accepts this and sets BoltsOnly from UseConnectors instead of refusing the file; only a
    // value that is no flag at all, such as 1, is refused.
    ASSERT_EQ(OpenProjectFromBytes(*g, HandBuiltFile(-1)), ProjectReadResult::Ok);
    EXPECT_EQ(g->UseConnectors, kTrue);
    EXPECT_EQ(g->BoltsOnly, kFalse);
}

TEST(ProjectFileLayout, TheRecordHoldsTheFirst15CharactersOfTheLoadDurationText) {
    auto g = CalculatedStart("Eng");
    g->LoadDurationClass = 3;
    // The text follows the class only through a recalculation, so it has to run before the text is
    // checked or saved.
    CalculateConnection(*g);
    ASSERT_EQ(g->LoadDurationText, "Medium term action  ");
    EXPECT_EQ(RecordOf(*g).LoadDurationText, "Medium term act");

    auto opened = CalculatedStart("Nor");
    ASSERT_EQ(OpenProjectFromBytes(*opened, SerializeProject(*g, RecordOf(*g))), ProjectReadResult::Ok);
    EXPECT_EQ(opened->LoadDurationText, "Medium term act     ");
    CalculateConnection(*opened); // writes the whole name again
    EXPECT_EQ(opened->LoadDurationText, "Medium term action  ");
}

TEST(ProjectFileLayout, TheRecordTakesTheProjectTextsFromTheBoxes) {
    auto g = CalculatedStart();
    InputRecord record;
    // The two texts come from the arguments and not from `g`, so what stands in a box is saved
    // even when the state has not taken it over yet.
    FillInputRecord(*g, "Typed, not yet left", "Id box", record);
    EXPECT_EQ(record.ProjectText, "Typed, not yet left");
    EXPECT_EQ(record.IdentificationText, "Id box");
    EXPECT_EQ(record.Reserved, (std::array<std::uint8_t, 624>{}));
    EXPECT_EQ(record.ReservedText1, FixedText<100>{});
}

TEST(ProjectFileLayout, ATextTooLongForItsCountIsCutToFit) {
    auto g = CalculatedStart();
    g->ProjectText = std::string(70000, 'x');
    g->IdentificationText.clear();
    for (int i = 0; i < 40000; ++i)
        g->IdentificationText += "æ"; // 80 000 bytes in UTF-8, 40 000 in the file
    // The limit is 65535 bytes after conversion, not before it. The 70000 x are cut to 65535,
    // while the 40000 æ stay whole, although their 80000 bytes of UTF-8 are over the limit.
    const Bytes file = SerializeProject(*g, RecordOf(*g));
    // Only o.record may be used from this result. recordFixed would count all 70000 characters of
    // the uncut text.
    const Offsets o = OffsetsOf(*g);
    // Read16 gives a signed value, so the mask is needed for counts above 32767: 40000 would
    // otherwise compare as -25536.
    EXPECT_EQ(Read16(file, o.record) & 0xFFFF, 0xFFFF);
    // Skips the first count and the 65535 characters kept, which leads to the count of the second
    // text. A cut that left the old count in place would fail here.
    EXPECT_EQ(Read16(file, o.record + 2 + 0xFFFF) & 0xFFFF, 40000);

    auto opened = CalculatedStart();
    ASSERT_EQ(OpenProjectFromBytes(*opened, file), ProjectReadResult::Ok);
    EXPECT_EQ(opened->ProjectText, std::string(0xFFFF, 'x'));
    EXPECT_EQ(opened->IdentificationText, g->IdentificationText);
}

TEST(ProjectFileLayout, ConnectorDiameterByConnector) {
    const float expected_mm[] = {48, 62, 75, 95, 117}; // 48 for the D50 in the spacing rules
    for (int index = 0; index < 5; ++index) {
        auto g = CalculatedStart();
        InputRecord record = RecordOf(*g);
        record.ConnectorIndex = static_cast<std::int16_t>(index);
        // Goes through the record rather than a file, as the diameter is not stored in the file
        // and has to be derived when the record is applied.
        ApplyInputRecord(record, *g);
        EXPECT_EQ(g->ConnectorDiameter, expected_mm[index]) << index;
    }
}

TEST(ProjectFileLayout, BytesAfterTheLastItemAreIgnored) {
    auto g = CalculatedStart();
    Bytes file = HandBuiltFile();
    file.insert(file.end(), {0xFF, 0xFF, 0x01, 0x02, 0x03});
    EXPECT_EQ(OpenProjectFromBytes(*g, file), ProjectReadResult::Ok);
}

TEST(ProjectFileLayout, ALanguageNeverSetIsKept) {
    auto g = CalculatedStart();
    g->Setup.Language = FixedText<3>{}; // three NUL characters, as without a setup file
    auto opened = CalculatedStart("Eng");
    ASSERT_EQ(OpenProjectFromBytes(*opened, SerializeProject(*g, RecordOf(*g))), ProjectReadResult::Ok);
    EXPECT_EQ(opened->LanguageCode, std::string(3, '\0'));
    EXPECT_FALSE(opened->LanguageCode == "Eng");
    EXPECT_FALSE(opened->LanguageCode == "Nor");
}

TEST_F(ProjectFileTest, SaveOpenSaveGivesTheSameBytesAndTheSameConnection) {
    struct Case {
        const char* name;
        const char* language;
        bool changeInputs;
    };
    const Case cases[] = {
        {"start state, Norwegian", "Nor", false},
        {"start state, English", "Eng", false},
        {"every input changed", "Eng", true},
        {"every input changed, Norwegian", "Nor", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto g = CalculatedStart(c.language);
        if (c.changeInputs) {
            ChangeEveryInput(*g);
            // The states are compared whole at the end, results included, so the results of `g`
            // have to belong to the changed inputs first.
            ASSERT_TRUE(CalculateConnection(*g).complete());
        }
        const fs::path first = folder_ / "first.vrnkp";
        const fs::path second = folder_ / "second.vrnkp";
        ASSERT_TRUE(SaveProject(*g, RecordOf(*g), first));

        // Opened into a state that differs in language and inputs.
        auto opened = CalculatedStart(std::string_view(c.language) == "Eng" ? "Nor" : "Eng");
        // In the start-state cases only the language would differ otherwise. These two values make
        // sure that the open really overwrites inputs and does not just find them equal already.
        opened->LoadP = 99;
        opened->ConnectionType = 3;
        ASSERT_EQ(OpenProject(*opened, first), ProjectReadResult::Ok);
        ASSERT_TRUE(SaveProject(*opened, RecordOf(*opened), second));
        EXPECT_EQ(ReadFileBytes(first), ReadFileBytes(second));

        // Has to come before the comparison: the open leaves SuppressRecalc set and the
        // load-duration text cut to 15 characters, and the recalculation puts both right.
        EXPECT_TRUE(CalculateConnection(*opened).complete());
        opened->ProjectFileName = g->ProjectFileName; // not part of the file
        EXPECT_TRUE(*opened == *g);
    }
}

TEST_F(ProjectFileTest, EveryCutOfAValidFileIsRefusedAndChangesNothing) {
    auto saved = CalculatedStart("Eng");
    ChangeEveryInput(*saved);
    const Bytes file = SerializeProject(*saved, RecordOf(*saved));

    // "Nor" against a file in "Eng" makes the first three bytes matter: an open that stored the
    // language as soon as it was read would change the state on almost every cut.
    auto g = CalculatedStart("Nor");
    const GlobalParameter before = *g;
    // Runs from the empty file to one byte short of the whole, so the end falls inside counts,
    // texts and numbers alike. ASSERT stops at the first bad length instead of reporting
    // thousands.
    for (std::size_t size = 0; size < file.size(); ++size) {
        const std::span<const unsigned char> cut(file.data(), size);
        ASSERT_EQ(OpenProjectFromBytes(*g, cut), ProjectReadResult::Incompatible) << size;
        ASSERT_TRUE(*g == before) << size;
    }
    // And through a file on disk, cut inside the last item.
    const fs::path path = folder_ / "cut.vrnkp";
    WriteFileBytes(path, Bytes(file.begin(), file.end() - 1));
    EXPECT_EQ(OpenProject(*g, path), ProjectReadResult::Incompatible);
    EXPECT_TRUE(*g == before);
    EXPECT_EQ(OpenProjectFromBytes(*g, file), ProjectReadResult::Ok);
}

TEST(ProjectFileRead, CorruptedFieldsAreRefusedAndChangeNothing) {
    auto saved = CalculatedStart("Eng");
    const Bytes file = SerializeProject(*saved, RecordOf(*saved));
    const Offsets o = OffsetsOf(*saved);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();

    // An integer field at `at`, which holds `was` in the valid file, set to `value`.
    struct IntCase {
        const char* name;
        std::size_t at;
        int was;
        int value;
    };
    // Numbers added to this are the offsets that HandBuiltFile checks for the fixed part. At f +
    // 898 lies the count of the last of the 101 reserved texts, 698 + 100 * 2; a count of 255
    // there runs to offset 1155, past the end at 1100.
    const std::size_t f = o.recordFixed;
    // Values lie just outside their range where there is one: the strength table has rows 0 to
    // 100, so 101 is refused, and the section table ends at 400. The last two cases write values
    // that are allowed for a flag but contradict the other flag of the same member.
    const IntCase intCases[] = {
        {"huge count of the first setup line", 3, 26, 0xFFFF},
        {"huge count of the project text", o.record, static_cast<int>(TextBytes(saved->ProjectText)), 0xFFFF},
        {"count of the last reserved text past the end", f + 898, 0, 0x00FF},
        {"material selection past the table", o.materialSelection, 3, 101},
        {"material selection negative", o.materialSelection, 3, -1},
        {"last material row past the table", o.materialSelection + 2, saved->MaterialLast, 101},
        {"section 1 past the table", o.profile1Selection + 2, 3, 401},
        {"last section row past the table", o.profile1Selection + 4, saved->Profile1Last, 401},
        {"section 2 negative", o.profile2Selection + 2, 6, -1},
        {"second last section row past the table", o.profile2Selection + 4, saved->Profile2Last, 32767},
        {"load-duration class 0", f + 0, 1, 0},
        {"load-duration class 6", f + 0, 1, 6},
        {"service class 4", f + 17, 1, 4},
        {"bolts-only flag 1", f + 19, -1, 1},
        {"connectors flag 2", f + 21, 0, 2},
        {"bolt size 8", f + 23, 6, 8},
        {"connector 5", f + 25, 1, 5},
        {"bolt count -1", f + 27, 1, -1},
        {"standard-sections flag 1", f + 29, -1, 1},
        {"connection type 0", f + 55, 1, 0},
        {"connection type 6", f + 55, 1, 6},
        {"member 1 doubled flag 7", f + 57, 0, 7},
        {"member 2 single flag -2", f + 63, -1, -2},
        {"spacing 16", f + 66, 0, 16},
        {"manual-he flag 1", f + 68, 0, 1},
        {"member 1 single and doubled", f + 57, 0, -1},
        {"member 2 neither single nor doubled", f + 63, -1, 0},
    };
    auto g = CalculatedStart("Nor");
    const GlobalParameter before = *g;
    for (const IntCase& c : intCases) {
        Bytes bad = file;
        // Confirms that the offset really hits the intended field. Without it a shift in the
        // layout could damage something else and the refusal would still look right.
        ASSERT_EQ(Read16(bad, c.at), static_cast<std::int16_t>(c.was)) << c.name;
        Write16(bad, c.at, c.value);
        EXPECT_EQ(OpenProjectFromBytes(*g, bad), ProjectReadResult::Incompatible) << c.name;
        EXPECT_TRUE(*g == before) << c.name;
    }

    struct FloatCase {
        const char* name;
        std::size_t at;
        float value;
    };
    // The table offsets point into row 0 and rely on its texts being empty: 6 bytes of counts lead
    // to its first float, and 4 more to the section depth. Numbers in unfilled rows are checked as
    // well.
    const FloatCase floatCases[] = {
        {"partial factor NaN", o.setupFactors, nan},
        {"strength of an empty class infinite", o.materialTable + 6, inf},
        {"section depth NaN", o.profileTable + 10, nan},
        {"b1 NaN", f + 31, nan},
        {"h2 infinite", f + 43, inf},
        {"load minus infinity", f + 47, -inf},
        {"angle NaN", f + 51, nan},
        {"typed he infinite", f + 70, inf},
    };
    for (const FloatCase& c : floatCases) {
        Bytes bad = file;
        ASSERT_TRUE(std::isfinite(ReadFloat(bad, c.at))) << c.name;
        WriteFloat(bad, c.at, c.value);
        EXPECT_EQ(OpenProjectFromBytes(*g, bad), ProjectReadResult::Incompatible) << c.name;
        EXPECT_TRUE(*g == before) << c.name;
    }

    // Both members doubled: each flag pair is consistent on its own, the pair of members is not.
    Bytes bothDoubled = file;
    Write16(bothDoubled, f + 57, -1);
    Write16(bothDoubled, f + 59, -1);
    Write16(bothDoubled, f + 61, 0);
    Write16(bothDoubled, f + 63, 0);
    EXPECT_EQ(OpenProjectFromBytes(*g, bothDoubled), ProjectReadResult::Incompatible);
    EXPECT_TRUE(*g == before);

    // Only the exact letters a and b are taken, so a capital, a blank and a NUL are refused like
    // any other letter.
    for (unsigned char letter : {'c', 'A', '\0', ' '}) {
        Bytes bad = file;
        ASSERT_EQ(bad[f + 65], 'b');
        bad[f + 65] = letter;
        EXPECT_EQ(OpenProjectFromBytes(*g, bad), ProjectReadResult::Incompatible) << int(letter);
        EXPECT_TRUE(*g == before);
    }

    // The unchanged file opens: the cases above fail for their field alone.
    EXPECT_EQ(OpenProjectFromBytes(*g, file), ProjectReadResult::Ok);
}

TEST_F(ProjectFileTest, OpenReportsWhyAFileCouldNotBeRead) {
    struct Case {
        const char* name;
        fs::path path;
        ProjectReadResult result;
        std::string_view message;
    };
    const fs::path incompatible = folder_ / "text.vrnkp";
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the file is opened below.
    std::ofstream(incompatible) << "not a project\r\n";
    fs::create_directories(folder_ / "folder.vrnkp");
    // Opening a pipe for reading normally waits until a writer appears. The open has to turn it
    // down without waiting, or the test would hang here; /dev/zero in turn would never reach an
    // end.
    ASSERT_EQ(mkfifo((folder_ / "pipe.vrnkp").c_str(), 0600), 0); // nothing ever writes to it
    const Case cases[] = {
        {"no such file", folder_ / "missing.vrnkp", ProjectReadResult::FileNotFound, " Can't find file "},
        {"no such folder", folder_ / "gone" / "a.vrnkp", ProjectReadResult::PathNotFound, " Path not found "},
        {"a text file", incompatible, ProjectReadResult::Incompatible,
         "Input file not compatible with Varnok Version  1.2.0"},
        {"an empty name", fs::path(), ProjectReadResult::FileNotFound, " Can't find file "},
        {"a folder", folder_ / "folder.vrnkp", ProjectReadResult::ReadFailed, ""},
        {"a pipe", folder_ / "pipe.vrnkp", ProjectReadResult::ReadFailed, ""},
        {"a device", "/dev/zero", ProjectReadResult::ReadFailed, ""},
    };
    auto g = CalculatedStart();
    const GlobalParameter before = *g;
    for (const Case& c : cases) {
        const ProjectReadResult result = OpenProject(*g, c.path);
        EXPECT_EQ(result, c.result) << c.name;
        EXPECT_EQ(ProjectReadMessage(result), c.message) << c.name;
        EXPECT_TRUE(*g == before) << c.name;
    }
    EXPECT_EQ(ProjectReadMessage(ProjectReadResult::Ok), "");
}

TEST_F(ProjectFileTest, TheRecalculationAfterAnOpenClearsSuppressRecalcEvenWhenItStops) {
    auto saved = CalculatedStart();
    saved->StandardSections = kFalse;
    // Zero is a finite number, so the file is valid and opens; it is the recalculation that
    // refuses it. That gives a run that stops early right after a successful open.
    saved->b1 = 0; // a typed size of 0 stops the run before its end
    const fs::path path = folder_ / "zero.vrnkp";
    ASSERT_TRUE(SaveProject(*saved, RecordOf(*saved), path));

    auto g = CalculatedStart();
    ASSERT_EQ(OpenProject(*g, path), ProjectReadResult::Ok);
    EXPECT_EQ(g->SuppressRecalc, kTrue);
    EXPECT_FALSE(CalculateConnection(*g).complete());
    EXPECT_EQ(g->SuppressRecalc, kFalse);
}

TEST_F(ProjectFileTest, SavingReplacesTheWholeFileAndLeavesNoTemporary) {
    auto g = CalculatedStart();
    const fs::path path = folder_ / "p.vrnkp";
    WriteFileBytes(path, Bytes(30000, 0xAA)); // an older, longer file
    ASSERT_TRUE(SaveProject(*g, RecordOf(*g), path));
    // Compares the bytes because reopening would prove too little: an open ignores what follows
    // the last item, so a leftover tail of the older file would go unnoticed.
    EXPECT_EQ(ReadFileBytes(path), SerializeProject(*g, RecordOf(*g)));
    EXPECT_EQ(test::NamesIn(folder_), std::set<std::string>{"p.vrnkp"});
}

TEST_F(ProjectFileTest, AFailedSaveIsReportedAndLeavesTheOldFile) {
    auto g = CalculatedStart();
    const Bytes old = {1, 2, 3};

    // The disk takes only part of the file, as a full one does.
    const fs::path full = folder_ / "full.vrnkp";
    WriteFileBytes(full, old);
    {
        // A project takes at least 11007 bytes, so the save cannot finish within 1000. The inner
        // block ends the object's life before the checks and the later saves.
        const test::FileSizeLimit limit(1000);
        EXPECT_FALSE(SaveProject(*g, RecordOf(*g), full));
    }
    EXPECT_EQ(ReadFileBytes(full), old);
    EXPECT_EQ(test::NamesIn(folder_), std::set<std::string>{"full.vrnkp"});

    // The target is a folder: it stays, and nothing is left beside it.
    const fs::path folderTarget = folder_ / "folder.vrnkp";
    // The subfolder shows that the contents of the target survive too, not only its name.
    fs::create_directories(folderTarget / "inside");
    EXPECT_FALSE(SaveProject(*g, RecordOf(*g), folderTarget));
    EXPECT_TRUE(fs::is_directory(folderTarget / "inside"));
    EXPECT_EQ(test::NamesIn(folder_), (std::set<std::string>{"folder.vrnkp", "full.vrnkp"}));

    EXPECT_FALSE(SaveProject(*g, RecordOf(*g), folder_ / "no such folder" / "p.vrnkp"));
    EXPECT_FALSE(fs::exists(folder_ / "no such folder"));
}

// A file-size limit from the user's shell (`ulimit -f`) leaves its signal at the default, which
// ends a process at the limit: the program with its unsaved work, and a cut temporary file
// beside the target. A program that ignores the signal from its start gets a failed save instead,
// with the earlier file byte for byte and nothing beside it. Each save runs in a child process,
// so that the limit and the signal are the child's alone.
TEST_F(ProjectFileTest, UnderAShellFileSizeLimitASaveFailsAndTheProgramGoesOn) {
    auto g = CalculatedStart();
    const Bytes old = {1, 2, 3};
    for (const bool ignored : {false, true}) {
        for (const bool existing : {false, true}) {
            SCOPED_TRACE(std::string(ignored ? "the signal ignored" : "the signal at its default") +
                         (existing ? ", over an earlier file" : ", as a new file"));
            const fs::path path = folder_ / "limited.vrnkp";
            // Each round starts without the target, as an earlier one may have left it; a missing
            // file is no error for this call.
            fs::remove(path);
            if (existing) WriteFileBytes(path, old);
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                LimitFileSizeWithDefaultSignal(1000);
                if (ignored) IgnoreFileSizeSignal();
                // _exit skips destructors, so the child does not remove the scratch folder that
                // the parent still needs. The exit code is 0 when the save failed, as it should
                // here, and 1 when it claimed success.
                _exit(SaveProject(*g, RecordOf(*g), path) ? 1 : 0);
            }
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            if (!ignored) {
                // What the limit does to a program that leaves the signal alone.
                EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ);
                // A child ended in the middle of a save may leave its temporary file. It is
                // cleared away so that the folder listing in later rounds shows only what their
                // own save left.
                for (const auto& entry : fs::directory_iterator(folder_))
                    if (entry.path() != path) fs::remove(entry.path());
                continue;
            }
            ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
            EXPECT_EQ(WEXITSTATUS(status), 0) << "the save reported success";
            if (existing) {
                EXPECT_EQ(ReadFileBytes(path), old);
            } else {
                EXPECT_FALSE(fs::exists(path));
            }
            EXPECT_EQ(test::NamesIn(folder_),
                      existing ? std::set<std::string>{"limited.vrnkp"} : std::set<std::string>{});
        }
    }
}

TEST(ProjectFileSeeds, TheCommittedFilesStillOpenAndSaveToTheSameBytes) {
    int count = 0;
    // Takes each entry of the folder as a project file, so anything else put there fails the test.
    for (const auto& entry : fs::directory_iterator(VARNOK_PROJECT_SEEDS)) {
        SCOPED_TRACE(entry.path().filename().string());
        const Bytes file = ReadFileBytes(entry.path());
        auto g = CalculatedStart();
        ASSERT_EQ(OpenProjectFromBytes(*g, file), ProjectReadResult::Ok);
        // Done before the recalculation, so the bytes depend on the opened state alone.
        EXPECT_EQ(SerializeProject(*g, RecordOf(*g)), file);
        EXPECT_TRUE(CalculateConnection(*g).complete());
        ++count;
    }
    // Without a lower limit an empty folder would pass, as the loop would have checked nothing.
    EXPECT_GE(count, 3);
}
