/*
 * Checks the text files of the program folder: the material and profile tables, the setup file,
 * and the number parser. A table read skips the heading lines, keeps the standard rows and records
 * the last index used. Setup values pass from the file into the Setup record and from there to the
 * working fields, and saving takes the same path backwards. The file tests work in a scratch
 * folder of their own, with either a copy of a shipped file or text written by the test.
 */
#include "Model.h"
#include "FileSizeLimit.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>

using namespace varnok;
namespace fs = std::filesystem;

namespace {

// A fresh program folder per test, removed afterwards.
class ProgramFolder : public ::testing::Test {
protected:
    void SetUp() override { g_ = std::make_unique<GlobalParameter>(); }

    // copy_file throws if the target already exists, so a name can be copied only once per test
    // unless it is removed first.
    void CopyShipped(std::string_view name) {
        fs::copy_file(fs::path(VARNOK_DATA_DIR) / name, folder_ / name);
    }
    // Binary mode keeps the line ends as given; text mode on Windows would turn \r\n into \r\r\n.
    // The temporary stream closes at the end of the statement, so the bytes are on file before the
    // next read. An existing file is replaced.
    void Write(std::string_view name, const std::string& bytes) {
        std::ofstream(folder_ / name, std::ios::binary) << bytes;
    }
    // A file that cannot be opened gives an empty string and no error.
    std::string Read(std::string_view name) {
        std::ifstream in(folder_ / name, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    // Must stay above folder_: members are initialised in the order of declaration, and folder_
    // takes its path from this one.
    test::ScratchFolder scratch_;
    const fs::path folder_ = scratch_.path();
    std::unique_ptr<GlobalParameter> g_;
};

// Both table files have seven lines before the first row. The contents of those lines do not
// matter here, only their number.
const std::string kHeader7 = "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n";

} // namespace

// ParseNumber also edits its argument: leading blanks go and commas become points, while inner
// blanks stay in the text but are skipped in the value. Reading stops at the first character that
// does not fit, so "1,2,3" becomes "1.2.3" and gives 1.2, and "1e" gives 1 because the exponent
// has no digits. Text without a leading number gives 0.
TEST(ParseNumber, Cases) {
    struct Case {
        const char* in;
        float value;
        const char* cleaned;
    };
    const Case cases[] = {
        {"  12,5", 12.5f, "12.5"}, {"1 000", 1000, "1 000"}, {"12.5kN", 12.5f, "12.5kN"},
        {"1,2,3", 1.2f, "1.2.3"}, {"-3", -3, "-3"},          {"abc", 0, "abc"},
        {"", 0, ""},               {"   ", 0, ""},           {"+4.5", 4.5f, "+4.5"},
        {"2e3", 2000, "2e3"},      {"2E-1", 0.2f, "2E-1"},   {"1e", 1, "1e"},
        {".5", 0.5f, ".5"},        {"-", 0, "-"},            {"1\t2", 12, "1\t2"},
        {"7 .5", 7.5f, "7 .5"},    {"e5", 0, "e5"},
    };
    for (const Case& c : cases) {
        std::string s = c.in;
        EXPECT_FLOAT_EQ(ParseNumber(s), c.value) << '"' << c.in << '"';
        EXPECT_EQ(s, c.cleaned) << '"' << c.in << '"';
    }
    std::string huge = "1e40"; // beyond a 32-bit float: an infinity that callers reject
    EXPECT_TRUE(std::isinf(ParseNumber(huge)));
    std::string tiny = "1e-60";
    EXPECT_FLOAT_EQ(ParseNumber(tiny), 0);
}

TEST_F(ProgramFolder, ShippedMaterialTable) {
    CopyShipped(kMaterialFileName);
    EXPECT_TRUE(ReadMaterialTable(*g_, folder_));
    // Rows are stored from index 2, so a last index of 38 means 37 materials; 0 and 1 stay empty.
    EXPECT_EQ(g_->MaterialLast, 38);
    EXPECT_EQ(g_->MaterialTable[0].Id, "");
    EXPECT_EQ(g_->MaterialTable[1].Id, "");
    EXPECT_EQ(g_->MaterialTable[2].Id, "C14");
    EXPECT_EQ(g_->MaterialTable[3].Id, "C16");
    EXPECT_EQ(g_->MaterialTable[7].Id, "C24");
    const MaterialRecord& c24 = g_->MaterialTable[7];
    EXPECT_EQ(c24.Type, "T");
    EXPECT_EQ(c24.Standard, ""); // not read
    EXPECT_FLOAT_EQ(c24.fmk, 24);
    EXPECT_FLOAT_EQ(c24.fc0k, 21);
    EXPECT_FLOAT_EQ(c24.fc90k, 2.5f);
    EXPECT_FLOAT_EQ(c24.fvk, 4);
    EXPECT_FLOAT_EQ(c24.E0_mean, 11000);
    EXPECT_FLOAT_EQ(c24.E0_05, 7400);
    EXPECT_FLOAT_EQ(c24.G, 0);     // not read
    EXPECT_FLOAT_EQ(c24.dens, 350);
    EXPECT_FLOAT_EQ(c24.s_fac, 0); // not read
    EXPECT_EQ(g_->MaterialTable[17].Id, "D35");
    EXPECT_FLOAT_EQ(g_->MaterialTable[17].dens, 540);
    EXPECT_EQ(g_->MaterialTable[36].Id, "CE L40c");
    EXPECT_EQ(g_->MaterialTable[37].Id, "Kerto-S");
    EXPECT_EQ(g_->MaterialTable[37].Type, "Ke");
    EXPECT_FLOAT_EQ(g_->MaterialTable[37].fc90k, 6);
    EXPECT_EQ(g_->MaterialTable[38].Id, "K-bjelke");
    EXPECT_EQ(g_->MaterialTable[38].Type, "K");
    EXPECT_FLOAT_EQ(g_->MaterialTable[38].dens, 460);
    EXPECT_EQ(g_->MaterialTable[39].Id, "");
}

TEST_F(ProgramFolder, ShippedProfileTable) {
    CopyShipped(kProfileFileName);
    EXPECT_TRUE(ReadProfileTable(*g_, folder_));
    // 220 sections in indices 2 to 221. One table serves both members, hence the two equal last
    // indices.
    EXPECT_EQ(g_->Profile1Last, 221);
    EXPECT_EQ(g_->Profile2Last, 221);
    EXPECT_EQ(g_->ProfileTable[2].Id, "T  28x70");
    EXPECT_EQ(g_->ProfileTable[3].Id, "T  28x95");
    EXPECT_EQ(g_->ProfileTable[6].Id, "T  34x120");
    EXPECT_FLOAT_EQ(g_->ProfileTable[6].b, 34);
    EXPECT_FLOAT_EQ(g_->ProfileTable[6].h, 120);
    EXPECT_EQ(g_->ProfileTable[221].Id, "K 48x300");
    // rfind with position 0 matches only at the start of the text. An Id must therefore begin with
    // its Type, followed by two blanks for "T" and by one for the others.
    for (int i = 2; i <= 221; ++i) {
        const ProfileRecord& r = g_->ProfileTable[i];
        EXPECT_GT(r.b, 0) << i;
        EXPECT_GT(r.h, 0) << i;
        // The not-standard Kerto rows of the file are passed over.
        EXPECT_EQ(r.Id.rfind(r.Type + (r.Type == "T" ? "  " : " "), 0), 0u) << r.Id;
    }
    // The glulam depth lists ascend (945 between 900 and 990).
    for (int i = 3; i <= 221; ++i) {
        const ProfileRecord& a = g_->ProfileTable[i - 1];
        const ProfileRecord& b = g_->ProfileTable[i];
        if (a.Type == "L" && b.Type == "L" && a.b == b.b) {
            EXPECT_LT(a.h, b.h) << b.Id;
        }
    }
}

// A last index of 1 lies just below the first row, so a loop from 2 to the last index does
// nothing.
TEST_F(ProgramFolder, MissingTableFilesGiveLastIndexOne) {
    EXPECT_FALSE(ReadMaterialTable(*g_, folder_));
    EXPECT_FALSE(ReadProfileTable(*g_, folder_));
    EXPECT_EQ(g_->MaterialLast, 1);
    EXPECT_EQ(g_->Profile1Last, 1);
    EXPECT_EQ(g_->Profile2Last, 1);
}

TEST_F(ProgramFolder, LongTableStoresWhatFits) {
    std::string material = kHeader7;
    std::string profile = kHeader7;
    // Row i lands at index i + 2, so the tables end with M98 at index 100 and P398 at index 400.
    // The height is i + 1, which makes it 399 for P398.
    for (int i = 0; i < 600; ++i) {
        material += "M" + std::to_string(i) + ";T;S;1;2;3;4;5;6;7;" + std::to_string(i) + ";0\r\n";
        profile += "P" + std::to_string(i) + ";T;S;10;" + std::to_string(i + 1) + "\r\n";
    }
    Write(kMaterialFileName, material);
    Write(kProfileFileName, profile);
    ReadMaterialTable(*g_, folder_);
    ReadProfileTable(*g_, folder_);
    EXPECT_EQ(g_->MaterialLast, 100);
    EXPECT_EQ(g_->MaterialTable[100].Id, "M98");
    EXPECT_EQ(g_->Profile1Last, 400);
    EXPECT_EQ(g_->ProfileTable[400].Id, "P398");
    EXPECT_FLOAT_EQ(g_->ProfileTable[400].h, 399);
}

TEST_F(ProgramFolder, RowsThatAreNotKeptOrBroken) {
    Write(kMaterialFileName, kHeader7 +
                                 "A;T;NS;1;2;3;4;5;6;7;8;9\r\n"   // not standard: passed over
                                 "\r\n"                           // empty line: not a row
                                 "B;L;S;1;2;3,5;4;5;6;7;x;9\r\n"  // "x" reads as 0, comma decimal
                                 "C;T\r\n"                        // too short to test: kept as is
                                 "D;T;s;1;2;3;4;5;6;7;8;9\r\n"    // lower-case s is not standard
                                 "E;T;S;1;2\r\n"                  // short row: missing fields stay 0
                                 "\r\n");
    ReadMaterialTable(*g_, folder_);
    // B, C and E take indices 2, 3 and 4 without gaps; a skipped row uses up no index.
    EXPECT_EQ(g_->MaterialLast, 4);
    EXPECT_EQ(g_->MaterialTable[2].Id, "B");
    EXPECT_FLOAT_EQ(g_->MaterialTable[2].fc90k, 3.5f);
    EXPECT_FLOAT_EQ(g_->MaterialTable[2].dens, 0);
    EXPECT_EQ(g_->MaterialTable[3].Id, "C");
    EXPECT_EQ(g_->MaterialTable[3].Type, "T");
    EXPECT_EQ(g_->MaterialTable[4].Id, "E");
    EXPECT_FLOAT_EQ(g_->MaterialTable[4].fc0k, 2);
    EXPECT_FLOAT_EQ(g_->MaterialTable[4].fc90k, 0);
}

// Section sizes accept only the decimal mark passed in, unlike the material numbers, where "3,5"
// is read without naming a mark. A size with the wrong mark becomes 0 and the row still keeps its
// place. Blanks around a number do no harm.
TEST_F(ProgramFolder, SectionSizesUseTheLocaleDecimalMark) {
    Write(kProfileFileName, kHeader7 + "A;T;S;45,5;200\r\nB;T;S;45.5;abc\r\nC;T;S; 36 ;98\r\n");
    ReadProfileTable(*g_, folder_, ',');
    EXPECT_FLOAT_EQ(g_->ProfileTable[2].b, 45.5f);
    EXPECT_FLOAT_EQ(g_->ProfileTable[3].b, 0); // rejected by the conversion: stays as it was
    EXPECT_FLOAT_EQ(g_->ProfileTable[3].h, 0);
    EXPECT_FLOAT_EQ(g_->ProfileTable[4].b, 36);
    // Row A held 45.5 from the first read and now gives 0, so a new read must not leave old values
    // behind in the table.
    ReadProfileTable(*g_, folder_, '.');
    EXPECT_FLOAT_EQ(g_->ProfileTable[2].b, 0);
    EXPECT_FLOAT_EQ(g_->ProfileTable[3].b, 45.5f);
}

TEST_F(ProgramFolder, ShippedSetupFile) {
    CopyShipped(kSetupFileName);
    EXPECT_TRUE(ReadSetupFile(*g_, folder_));
    CopySetupRecordToWorking(*g_);
    EXPECT_EQ(g_->LanguageCode.str(), "Eng");
    EXPECT_FLOAT_EQ(g_->gam_timb, 1.3f);
    EXPECT_FLOAT_EQ(g_->gam_lam, 1.25f);
    EXPECT_FLOAT_EQ(g_->gam_kerto, 1.2f);
    EXPECT_FLOAT_EQ(g_->gam_k_bjelke, 1.25f);
    EXPECT_EQ(g_->Setup.SetupLines[0], "FileName:;Varnoksetup.csv;");
    // Only the text before the semicolon is kept here; the language itself goes to Setup.Language.
    EXPECT_EQ(g_->Setup.SetupLines[1], "Language");
    EXPECT_EQ(g_->Setup.SetupLines[2], "0;1;2;3");
    EXPECT_EQ(g_->Setup.SetupLines[3], "gam_timb;gam_lam;gam_kerto;gam_k-bjelke");
}

TEST_F(ProgramFolder, MissingSetupFileGivesTheShippedValuesInNorwegian) {
    g_->LanguageCode = "Nor";
    // False reports the missing file, yet the record is filled with usable values, so copying it
    // to the working fields can follow as usual.
    EXPECT_FALSE(ReadSetupFile(*g_, folder_));
    CopySetupRecordToWorking(*g_);
    EXPECT_EQ(g_->LanguageCode.str(), "Nor");
    EXPECT_FLOAT_EQ(g_->gam_timb, 1.3f);
    EXPECT_FLOAT_EQ(g_->gam_lam, 1.25f);
    EXPECT_FLOAT_EQ(g_->gam_kerto, 1.2f);
    EXPECT_FLOAT_EQ(g_->gam_k_bjelke, 1.25f);
}

// The first three characters decide, so "English" counts as "Eng"; an unknown, short or empty
// field falls back to "Nor". The same g_ is read again for each case, which shows that "Deu" does
// not keep the "Eng" read just before it. Point and comma may be mixed within the line of factors.
TEST_F(ProgramFolder, SetupLanguageField) {
    struct Case {
        const char* field;
        const char* language;
    };
    const Case cases[] = {{"Nor", "Nor"}, {"Eng", "Eng"}, {"English", "Eng"}, {"Deu", "Nor"},
                          {"", "Nor"},    {"E", "Nor"}};
    for (const Case& c : cases) {
        Write(kSetupFileName, std::string("x\r\nLanguage;") + c.field + "\r\n0\r\nnames\r\n1,5;1.4;1.3;1.2;\r\n");
        ReadSetupFile(*g_, folder_);
        EXPECT_EQ(g_->Setup.Language.str(), c.language) << c.field;
        EXPECT_FLOAT_EQ(g_->Setup.gam_timb, 1.5f);
        EXPECT_FLOAT_EQ(g_->Setup.gam_k_bjelke, 1.2f);
    }
}

// The file ends before the line of factors, so these come from the shipped values while the
// language is taken from the file.
TEST_F(ProgramFolder, ShortSetupFileKeepsTheShippedRest) {
    Write(kSetupFileName, "first\r\nLanguage;Eng\r\n");
    ReadSetupFile(*g_, folder_);
    EXPECT_EQ(g_->Setup.Language.str(), "Eng");
    EXPECT_EQ(g_->Setup.SetupLines[0], "first");
    EXPECT_FLOAT_EQ(g_->Setup.gam_timb, 1.3f);
    EXPECT_FLOAT_EQ(g_->Setup.gam_k_bjelke, 1.25f);
}

TEST_F(ProgramFolder, SetupRoundTripsWithPointAndComma) {
    CopyShipped(kSetupFileName);
    const std::string shipped = Read(kSetupFileName);
    ReadSetupFile(*g_, folder_);

    // Writing with a point must give back the shipped file byte for byte, line ends and closing
    // semicolon included.
    ASSERT_TRUE(WriteSetupFile(*g_, folder_, '.'));
    EXPECT_EQ(Read(kSetupFileName), shipped);
    EXPECT_EQ(Read(kSetupFileName),
              "FileName:;Varnoksetup.csv;\r\nLanguage;Eng\r\n0;1;2;3\r\n"
              "gam_timb;gam_lam;gam_kerto;gam_k-bjelke\r\n1.3;1.25;1.2;1.25;\r\n");

    ASSERT_TRUE(WriteSetupFile(*g_, folder_, ','));
    EXPECT_NE(Read(kSetupFileName).find("\r\n1,3;1,25;1,2;1,25;\r\n"), std::string::npos);
    // A fresh object, so the values can only have come from the file. Reading is not told which
    // mark was used, and the semicolons keep 1,3 and 1,25 apart.
    auto back = std::make_unique<GlobalParameter>();
    ReadSetupFile(*back, folder_);
    EXPECT_FLOAT_EQ(back->Setup.gam_timb, 1.3f);
    EXPECT_FLOAT_EQ(back->Setup.gam_lam, 1.25f);
    EXPECT_FLOAT_EQ(back->Setup.gam_kerto, 1.2f);
    EXPECT_FLOAT_EQ(back->Setup.gam_k_bjelke, 1.25f);
    EXPECT_EQ(back->Setup.Language.str(), "Eng");
}

TEST_F(ProgramFolder, WorkingValuesGoBackIntoTheSetupRecord) {
    g_->LanguageCode = "Nor";
    g_->gam_timb = 1.35f;
    g_->gam_lam = 1.2f;
    g_->gam_kerto = 1.1f;
    g_->gam_k_bjelke = 1.0f;
    // The record needs its heading lines before it is written, and these come from the shipped
    // record. The copy then brings in the working language and factors; 1.0 is written as "1",
    // without trailing zeros.
    g_->Setup = ShippedSetupRecord();
    CopyWorkingToSetupRecord(*g_);
    ASSERT_TRUE(WriteSetupFile(*g_, folder_));
    EXPECT_EQ(Read(kSetupFileName),
              "FileName:;Varnoksetup.csv;\r\nLanguage;Nor\r\n0;1;2;3\r\n"
              "gam_timb;gam_lam;gam_kerto;gam_k-bjelke\r\n1.35;1.2;1.1;1;\r\n");
}

TEST_F(ProgramFolder, FailedSetupWriteIsReportedAndKeepsTheOldFile) {
    const fs::path missing = folder_ / "no-such-folder";
    g_->Setup = ShippedSetupRecord();
    EXPECT_FALSE(WriteSetupFile(*g_, missing));
    // A folder where the file should be: it stays, and nothing is left beside it.
    fs::create_directories(folder_ / kSetupFileName / "x");
    EXPECT_FALSE(WriteSetupFile(*g_, folder_));
    EXPECT_EQ(test::NamesIn(folder_), std::set<std::string>{std::string(kSetupFileName)});
    // A disk that takes only part of the file: the earlier file stays whole.
    fs::remove_all(folder_ / kSetupFileName);
    Write(kSetupFileName, "the earlier file");
    {
        // The inner block ends the limit before the checks below, and the earlier file was written
        // before the limit began. Ten bytes hold no more than "FileName:;", so the write breaks
        // off within the first line.
        const test::FileSizeLimit limit(10);
        EXPECT_FALSE(WriteSetupFile(*g_, folder_));
    }
    EXPECT_EQ(Read(kSetupFileName), "the earlier file");
    EXPECT_EQ(test::NamesIn(folder_), std::set<std::string>{std::string(kSetupFileName)});
}
