/*
 * Runs the open, save and save-as commands without a window, on real files in a scratch folder and
 * a fake settings store. Each command works on up to three things that must stay in step: the
 * program state, the stored list of recent files and the list that is shown. A success changes
 * them together, and a failed open or save-as leaves all three as they were. Plain save differs,
 * as it does not touch the list.
 */
#include "FakePlatform.h"
#include "Model.h"
#include "ProjectCommands.h"
#include "ScratchFolder.h"
#include "StartedState.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

using namespace varnok;
namespace fs = std::filesystem;

namespace {

// Returns the values in the order in which the store lists them, so the comparisons below check
// the order of the files as well as their presence.
std::vector<std::string> Stored(SettingsStore& store) {
    std::vector<std::string> paths;
    for (const auto& [key, value] : store.GetAllSettings("Varnok", "Recent Files"))
        paths.push_back(value);
    return paths;
}

// A folder per test with one project file in it, saved in English with tension and 3 bolts;
// the program itself runs in Norwegian with the start values and two recent files.
class ProjectCommands : public ::testing::Test {
protected:
    // The saved project differs from the running state in language, load and bolt count, so an
    // open that skips one of them is noticed. The file stands second in the recent list, which
    // makes a move to the top visible.
    void SetUp() override {
        project_ = (folder_ / "Bjelke æøå.vrnkp").string();
        auto saved = test::CalculatedStart("Eng");
        saved->LoadP = -30;
        saved->BoltCountIndex = 2;
        // The file name has letters outside ASCII, so the UTF-8 text is converted to a path
        // explicitly. If the save fails, the check is fatal and the test body does not run.
        ASSERT_TRUE(SaveProject(*saved, test::RecordOf(*saved), PathFromUtf8(project_)));

        g_ = test::CalculatedStart("Nor");
        store_.SaveSetting("Varnok", "Recent Files", "RecentFile1", "/p/A.vrnkp");
        store_.SaveSetting("Varnok", "Recent Files", "RecentFile2", project_);
        // Brings the shown list in line with the store, the condition the commands start from.
        GetRecentFiles(store_, shown_);
    }

    // Nothing of the state, the list or the store moved.
    void ExpectNothingChanged(const GlobalParameter& before) {
        EXPECT_TRUE(*g_ == before);
        EXPECT_EQ(Stored(store_), (std::vector<std::string>{"/p/A.vrnkp", project_}));
        EXPECT_EQ(shown_.paths[0], "/p/A.vrnkp");
        EXPECT_EQ(shown_.paths[1], project_);
    }

    // Must stay above folder_, because members are initialised in the order of declaration and
    // folder_ reads its path. It is also destroyed after the members below it.
    test::ScratchFolder scratch_{"varnok-commands-test-"};
    const fs::path folder_ = scratch_.path();
    std::string project_;
    std::unique_ptr<GlobalParameter> g_;
    FakeSettingsStore store_;
    RecentFiles shown_;
};

} // namespace

TEST_F(ProjectCommands, OpeningAFileMakesItTheCurrentOneAndTheFirstRecent) {
    EXPECT_EQ(OpenProjectFile(*g_, store_, shown_, project_), ProjectReadResult::Ok);
    EXPECT_EQ(g_->ProjectFileName, project_);
    EXPECT_EQ(g_->LanguageCode, "Eng");
    EXPECT_EQ(g_->LoadP, -30.0f);
    EXPECT_EQ(g_->BoltCountIndex, 2);
    EXPECT_EQ(Stored(store_), (std::vector<std::string>{project_, "/p/A.vrnkp"}));
    // Item 0 of the menu is a separator line, so the first file is at position 1.
    EXPECT_EQ(RecentFilesMenuItems(shown_)[1].caption, "1. " + project_);
}

TEST_F(ProjectCommands, ReopeningARecentEntryOpensItsFile) {
    // Entries count from 1 as in the menu: entry 2 is paths[1], the project of this test.
    const auto result = OpenRecentFile(*g_, store_, shown_, 2);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, ProjectReadResult::Ok);
    EXPECT_EQ(g_->ProjectFileName, project_);
    EXPECT_EQ(shown_.paths[0], project_);
}

TEST_F(ProjectCommands, AFailedOpenChangesNothing) {
    const fs::path text = folder_ / "notes.vrnkp";
    // The temporary stream is closed at the end of the statement, so the text is on disk before a
    // case reads it.
    std::ofstream(text) << "not a project";
    struct Case {
        const char* name;
        std::function<std::optional<ProjectReadResult>()> run;
        std::optional<ProjectReadResult> result;
        std::string_view message;
    };
    // The lambdas run only in the loop, in this order. The first deletes the project file for
    // good, so a case placed after it cannot rely on that file.
    const Case cases[] = {
        {"a recent file that was deleted",
         [this] {
             fs::remove(PathFromUtf8(project_));
             return OpenRecentFile(*g_, store_, shown_, 2);
         },
         ProjectReadResult::FileNotFound, " Can't find file "},
        {"a file that is not a project", [&] { return OpenProjectFile(*g_, store_, shown_, text.string()); },
         ProjectReadResult::Incompatible, "Input file not compatible with Varnok Version  1.2.0"},
        {"a folder that does not exist",
         [this] { return OpenProjectFile(*g_, store_, shown_, (folder_ / "gone" / "x.vrnkp").string()); },
         ProjectReadResult::PathNotFound, " Path not found "},
        {"a recent entry that holds no file", [this] { return OpenRecentFile(*g_, store_, shown_, 3); },
         std::nullopt, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken anew for each case, right before its command runs.
        const GlobalParameter before = *g_;
        const std::optional<ProjectReadResult> result = c.run();
        EXPECT_EQ(result, c.result);
        // An entry without a file gives no result at all, and so there is no message to compare.
        if (result) {
            EXPECT_EQ(ProjectReadMessage(*result), c.message);
        }
        ExpectNothingChanged(before);
    }
}

TEST_F(ProjectCommands, SaveAsNamesTheFileAndPutsItOnTop) {
    const std::string path = (folder_ / "Ny.vrnkp").string();
    EXPECT_TRUE(SaveProjectAs(*g_, store_, shown_, test::RecordOf(*g_), path));
    EXPECT_EQ(g_->ProjectFileName, path);
    // The new file pushes both earlier ones down by one; with three files nothing drops out.
    EXPECT_EQ(Stored(store_), (std::vector<std::string>{path, "/p/A.vrnkp", project_}));
    EXPECT_EQ(shown_.paths[0], path);
    EXPECT_TRUE(fs::exists(path));
}

TEST_F(ProjectCommands, AFailedSaveAsChangesNothing) {
    const GlobalParameter before = *g_;
    EXPECT_FALSE(SaveProjectAs(*g_, store_, shown_, test::RecordOf(*g_), (folder_ / "gone" / "x.vrnkp").string()));
    ExpectNothingChanged(before);
}

TEST_F(ProjectCommands, SaveBeforeAnyNameWritesTheStartNameIntoTheCurrentFolder) {
    const fs::path previous = fs::current_path();
    // The start name has no folder, so the save resolves it against the current one. That setting
    // belongs to the whole process, so it is put back before the checks.
    fs::current_path(folder_);
    const bool saved = SaveProjectFile(*g_, test::RecordOf(*g_));
    fs::current_path(previous);
    EXPECT_TRUE(saved);
    // The state keeps the plain name, without the folder and without an extension.
    EXPECT_EQ(g_->ProjectFileName, "Ny Fil");
    EXPECT_TRUE(fs::is_regular_file(folder_ / "Ny Fil"));
    EXPECT_EQ(Stored(store_).size(), 2u); // Save leaves the list alone
}
