// Table and setup files that a user has edited by hand or that the disk has spoilt. Each of them
// must start the model without an exception, leave no value in the state that is not a finite
// number, and the project saved from that state must open again to the same state.
#include "Model.h"
#include "ScratchFolder.h"
#include "StartedState.h"
#include "StateNumbers.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

using namespace varnok;
namespace fs = std::filesystem;

namespace {

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string Shipped(std::string_view name) {
    return ReadBytes(test::ShippedDataFolder() / name);
}

// The shipped file with field `column` of line `line` (0-based, CR LF kept) replaced by `text`.
std::string WithField(std::string_view name, std::size_t line, std::size_t column, const std::string& text) {
    const std::string file = Shipped(name);
    std::size_t start = 0;
    for (std::size_t n = 0; n < line; ++n)
        start = file.find('\n', start) + 1;
    for (std::size_t c = 0; c < column; ++c)
        start = file.find(';', start) + 1;
    const std::size_t end = file.find_first_of(";\r\n", start);
    return file.substr(0, start) + text + file.substr(end);
}

// Every byte value, the line and field separators among them, then a run of random bytes.
std::string BinaryBytes() {
    std::string bytes;
    for (int b = 0; b < 256; ++b)
        bytes += static_cast<char>(b);
    std::mt19937 random(1995);
    for (int k = 0; k < 4000; ++k)
        bytes += static_cast<char>(random() & 0xFF);
    return bytes;
}

// The line of the C16 row, which the start values choose (table index 3), and of "T  28x95"
// (index 3 of the sections, member 1 at the start).
constexpr std::size_t kC16Line = 8;
constexpr std::size_t kT28x95Line = 8;

struct Expected {
    RunOutcome outcome = RunOutcome::Complete;
    NotValidCause cause = NotValidCause::None;
    std::function<void(const GlobalParameter&)> check; // what the reader stored, worked out by hand
};

// What stands where the data file should be.
enum class Entry { File, Folder, Pipe };

struct MalformedCase {
    std::string what;
    std::string_view file;
    Entry entry = Entry::File;
    std::string bytes;
    Expected expected;
};

constexpr const char* kMaterialColumns[] = {"",    "",        "",      "fmk", "fc0k", "fc90k",
                                            "fvk", "E0_mean", "E0_05", "G",   "dens", "s_fac"};

float MaterialField(const MaterialRecord& m, std::size_t column) {
    const float values[] = {0, 0, 0, m.fmk, m.fc0k, m.fc90k, m.fvk, m.E0_mean, m.E0_05, m.G, m.dens, m.s_fac};
    return values[column];
}

std::vector<MalformedCase> Cases() {
    std::vector<MalformedCase> cases;
    const std::string_view files[] = {kMaterialFileName, kProfileFileName, kSetupFileName};
    // Without a material row or a section row the start-up connection has no material or size;
    // without a setup file the shipped factors hold and the start-up run completes.
    const Expected noFile[] = {
        {RunOutcome::NotValid, NotValidCause::Material,
         [](const GlobalParameter& g) { EXPECT_EQ(g.MaterialLast, 1); }},
        {RunOutcome::NotValid, NotValidCause::MemberSize,
         [](const GlobalParameter& g) { EXPECT_EQ(g.Profile1Last, 1); }},
        {RunOutcome::Complete, NotValidCause::None,
         [](const GlobalParameter& g) { EXPECT_TRUE(g.Setup == ShippedSetupRecord()); }},
    };
    for (int f = 0; f < 3; ++f) {
        cases.push_back({std::string(files[f]) + " is a folder", files[f], Entry::Folder, {}, noFile[f]});
        // A pipe that nothing writes to: the start must not wait on it.
        cases.push_back({std::string(files[f]) + " is a pipe", files[f], Entry::Pipe, {}, noFile[f]});
        cases.push_back({std::string(files[f]) + " is empty", files[f], Entry::File, "", noFile[f]});
        // Whatever the reader makes of it, it must not throw and must store only finite numbers.
        cases.push_back({std::string(files[f]) + " holds binary bytes", files[f], Entry::File, BinaryBytes(), {}});
    }

    const char* bad[] = {"1e39", "-1e39", "inf", "nan", "1e400"};
    for (std::size_t column = 3; column <= 11; ++column) {
        for (const char* text : bad) {
            // The reader skips G and s_fac, which stay 0 whatever they hold; the density and fc90k
            // are the only columns the calculation uses, so only they stop it.
            const bool used = column == 5 || column == 10;
            Expected e{used ? RunOutcome::NotValid : RunOutcome::Complete,
                       used ? NotValidCause::Material : NotValidCause::None,
                       [column](const GlobalParameter& g) {
                           const MaterialRecord& c16 = g.MaterialTable[3];
                           EXPECT_EQ(c16.Id, "C16");
                           EXPECT_FLOAT_EQ(MaterialField(c16, column), 0);
                           // The rest of the row as shipped: 16, 17, 2.2, 3.2, 8000, 5400, then G unread,
                           // the density 310 and s_fac unread.
                           const float shipped[] = {0, 0, 0, 16, 17, 2.2f, 3.2f, 8000, 5400, 0, 310, 0};
                           for (std::size_t k = 3; k <= 11; ++k) {
                               if (k == column) continue;
                               EXPECT_FLOAT_EQ(MaterialField(c16, k), shipped[k]) << k;
                           }
                       }};
            cases.push_back({std::string(kMaterialColumns[column]) + " = " + text, kMaterialFileName, Entry::File,
                             WithField(kMaterialFileName, kC16Line, column, text), e});
        }
    }
    for (std::size_t column = 3; column <= 4; ++column) {
        for (const char* text : bad) {
            Expected e{RunOutcome::NotValid, NotValidCause::MemberSize, [column](const GlobalParameter& g) {
                           const ProfileRecord& s = g.ProfileTable[3];
                           EXPECT_EQ(s.Id, "T  28x95");
                           EXPECT_FLOAT_EQ(column == 3 ? s.b : s.h, 0);
                           EXPECT_FLOAT_EQ(column == 3 ? s.h : s.b, column == 3 ? 95 : 28);
                       }};
            cases.push_back({std::string(column == 3 ? "b" : "h") + " = " + text, kProfileFileName, Entry::File,
                             WithField(kProfileFileName, kT28x95Line, column, text), e});
        }
    }

    const char* badFactor[] = {"inf", "-inf", "1e39", "nan", "", "x"};
    for (int k = 0; k < 4; ++k) {
        for (const char* text : badFactor) {
            // The other three factors are read; the spoilt one keeps its shipped value.
            std::string factors[] = {"1.5", "1.4", "1.35", "1.3"};
            factors[k] = text;
            const std::string line5 =
                factors[0] + ";" + factors[1] + ";" + factors[2] + ";" + factors[3] + ";";
            Expected e{RunOutcome::Complete, NotValidCause::None, [k](const GlobalParameter& g) {
                           const float read[] = {1.5f, 1.4f, 1.35f, 1.3f};
                           const float shipped[] = {1.3f, 1.25f, 1.2f, 1.25f};
                           const float stored[] = {g.gam_timb, g.gam_lam, g.gam_kerto, g.gam_k_bjelke};
                           for (int j = 0; j < 4; ++j)
                               EXPECT_FLOAT_EQ(stored[j], j == k ? shipped[j] : read[j]) << j;
                       }};
            cases.push_back({"factor " + std::to_string(k + 1) + " = \"" + text + "\"", kSetupFileName, Entry::File,
                             "FileName:;Varnoksetup.csv;\r\nLanguage;Eng\r\n0;1;2;3\r\n"
                             "gam_timb;gam_lam;gam_kerto;gam_k-bjelke\r\n" +
                                 line5 + "\r\n",
                             e});
        }
    }
    return cases;
}

bool TablesAndFactorsFinite(const GlobalParameter& g) {
    for (const MaterialRecord& m : g.MaterialTable)
        for (float f : {m.fmk, m.fc0k, m.fc90k, m.fvk, m.E0_mean, m.E0_05, m.G, m.dens, m.s_fac})
            if (!std::isfinite(f)) return false;
    for (const ProfileRecord& p : g.ProfileTable)
        if (!std::isfinite(p.b) || !std::isfinite(p.h)) return false;
    for (float f : {g.gam_timb, g.gam_lam, g.gam_kerto, g.gam_k_bjelke, g.Setup.gam_timb, g.Setup.gam_lam,
                    g.Setup.gam_kerto, g.Setup.gam_k_bjelke})
        if (!std::isfinite(f)) return false;
    return true;
}


class MalformedDataFiles : public ::testing::Test {
protected:
    // The shipped files, with one of them replaced as the case says.
    void Lay(const MalformedCase& c) {
        for (const auto& entry : fs::directory_iterator(folder_))
            fs::remove_all(entry.path());
        for (std::string_view name : {kMaterialFileName, kProfileFileName, kSetupFileName}) {
            if (name != c.file) fs::copy_file(test::ShippedDataFolder() / name, folder_ / name);
        }
        switch (c.entry) {
        case Entry::Folder:
            fs::create_directories(folder_ / c.file / "inside");
            break;
        case Entry::Pipe:
            ASSERT_EQ(mkfifo((folder_ / c.file).c_str(), 0600), 0);
            break;
        case Entry::File:
            std::ofstream(folder_ / c.file, std::ios::binary) << c.bytes;
            break;
        }
    }

    test::ScratchFolder scratch_{"varnok-malformed-"};
    const fs::path folder_ = scratch_.path();
};

} // namespace

TEST_F(MalformedDataFiles, StartWithoutExceptionLeaveOnlyFiniteValuesAndSaveOpenRoundTrips) {
    for (const MalformedCase& c : Cases()) {
        SCOPED_TRACE(c.what);
        Lay(c);
        std::unique_ptr<GlobalParameter> g;
        RunResult run;
        try {
            // The program's start on the folder and its first recalculation.
            g = test::StartedState({.dataFolder = folder_});
            g->SuppressRecalc = kTrue;
            run = CalculateConnection(*g);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "the start threw: " << e.what();
            continue;
        }
        EXPECT_EQ(test::NotFiniteNumber(*g), std::nullopt);
        EXPECT_TRUE(TablesAndFactorsFinite(*g));
        if (c.expected.check) {
            EXPECT_EQ(run.outcome, c.expected.outcome);
            EXPECT_EQ(run.cause, c.expected.cause);
            c.expected.check(*g);
        }

        const fs::path project = folder_ / "saved.vrnkp";
        ASSERT_TRUE(SaveProject(*g, test::RecordOf(*g), project));
        auto opened = std::make_unique<GlobalParameter>();
        ASSERT_EQ(OpenProject(*opened, project), ProjectReadResult::Ok);
        const RunResult again = CalculateConnection(*opened);
        EXPECT_EQ(again.outcome, run.outcome);
        EXPECT_EQ(again.cause, run.cause);
        opened->ProjectFileName = g->ProjectFileName; // kept by the window, not in the file
        EXPECT_TRUE(*opened == *g);
    }
}

TEST_F(MalformedDataFiles, AFolderReadsAsNoFileAndReportsIt) {
    fs::create_directories(folder_ / kMaterialFileName);
    std::vector<std::string> lines = {"left from before"};
    bool read = true;
    ASSERT_NO_THROW(read = ReadTextLines(folder_ / kMaterialFileName, lines));
    EXPECT_FALSE(read);
    EXPECT_TRUE(lines.empty());
    auto g = std::make_unique<GlobalParameter>();
    g->MaterialTable[5].Id = "from an earlier table";
    EXPECT_FALSE(ReadMaterialTable(*g, folder_));
    EXPECT_EQ(g->MaterialLast, 1);
    EXPECT_EQ(g->MaterialTable[5].Id, "");
}
