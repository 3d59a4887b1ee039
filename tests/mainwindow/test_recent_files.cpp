/*
 * Checks the list of at most four recent files in the store, in memory and as menu items. One
 * table of cases runs against two kinds of store, a fake one and the Qt one on a temporary folder,
 * so both must behave alike. Each case fills a store, reads the list, runs one command and reads
 * the list again. The remaining tests cover a store without a first entry and the choice of menu
 * entries.
 */
#include "FakePlatform.h"
#include "QtPlatform.h"
#include "RecentFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace varnok;

namespace {

using Paths = std::vector<std::string>;

// The keys count from 1 and the vector from 0, so paths[0] goes under the key for 1.
void Store(SettingsStore& store, const Paths& paths) {
    for (std::size_t k = 0; k < paths.size(); ++k)
        store.SaveSetting("Varnok", "Recent Files", RecentFileKey(static_cast<int>(k) + 1), paths[k]);
}

Paths Stored(SettingsStore& store) {
    Paths paths;
    for (int k = 1; k <= 4; ++k) {
        const std::string value = store.GetSetting("Varnok", "Recent Files", RecentFileKey(k), "<none>");
        if (value != "<none>") paths.push_back(value);
    }
    return paths;
}

// Leaves out the empty places, so a list with two files compares equal to a vector of two.
Paths Shown(const RecentFiles& shown) {
    Paths paths;
    for (const std::string& p : shown.paths)
        if (!p.empty()) paths.push_back(p);
    return paths;
}

// The two commands differ in what they are given: Open passes the shown list along with the store,
// SaveAs only the store.
enum class Command { Open, SaveAs };

// The expected list applies to the store and to the shown list alike, and its first element must
// be the path of the command.
struct ListCase {
    const char* name;
    Paths before;
    Command command;
    std::string path;
    Paths after;
};

// Opening moves a path that is already listed, while saving under it inserts it without removing
// the old place: B saved over A, B, C gives B, A, B, C. With four places taken, a new path pushes
// out the last one.
const ListCase kListCases[] = {
    {"first save as of a new user", {}, Command::SaveAs, "/p/A.vrnkp", {"/p/A.vrnkp"}},
    {"first open of a new user", {}, Command::Open, "/p/A.vrnkp", {"/p/A.vrnkp"}},
    {"open a second file", {"/p/A.vrnkp"}, Command::Open, "/p/B.vrnkp", {"/p/B.vrnkp", "/p/A.vrnkp"}},
    {"open the first entry",
     {"/p/A.vrnkp", "/p/B.vrnkp"},
     Command::Open,
     "/p/A.vrnkp",
     {"/p/A.vrnkp", "/p/B.vrnkp"}},
    {"open the third of three",
     {"/p/A.vrnkp", "/p/B.vrnkp", "/p/C.vrnkp"},
     Command::Open,
     "/p/C.vrnkp",
     {"/p/C.vrnkp", "/p/A.vrnkp", "/p/B.vrnkp"}},
    {"open the fourth of four",
     {"/p/A.vrnkp", "/p/B.vrnkp", "/p/C.vrnkp", "/p/D.vrnkp"},
     Command::Open,
     "/p/D.vrnkp",
     {"/p/D.vrnkp", "/p/A.vrnkp", "/p/B.vrnkp", "/p/C.vrnkp"}},
    {"a fifth file drops the fourth",
     {"/p/A.vrnkp", "/p/B.vrnkp", "/p/C.vrnkp", "/p/D.vrnkp"},
     Command::Open,
     "/p/E.vrnkp",
     {"/p/E.vrnkp", "/p/A.vrnkp", "/p/B.vrnkp", "/p/C.vrnkp"}},
    {"save as a name already second puts it on top twice",
     {"/p/A.vrnkp", "/p/B.vrnkp", "/p/C.vrnkp"},
     Command::SaveAs,
     "/p/B.vrnkp",
     {"/p/B.vrnkp", "/p/A.vrnkp", "/p/B.vrnkp", "/p/C.vrnkp"}},
    {"paths that differ in case are different files",
     {"/p/a.vrnkp"},
     Command::Open,
     "/p/A.vrnkp",
     {"/p/A.vrnkp", "/p/a.vrnkp"}},
    {"letters outside ASCII",
     {"C:\\Tre\\Åsen.vrnkp"},
     Command::Open,
     "C:\\Tre\\Låve.vrnkp",
     {"C:\\Tre\\Låve.vrnkp", "C:\\Tre\\Åsen.vrnkp"}},
};

void RunListCases(const std::function<std::unique_ptr<SettingsStore>()>& makeStore) {
    for (const ListCase& c : kListCases) {
        SCOPED_TRACE(c.name);
        // A new store for each case, so no case sees the list of the one before.
        const auto store = makeStore();
        Store(*store, c.before);
        RecentFiles shown;
        GetRecentFiles(*store, shown);
        // Confirms the starting point. Being fatal, it leaves this function at once, and the
        // remaining cases are not run.
        ASSERT_EQ(Shown(shown), c.before);
        if (c.command == Command::Open)
            UpdateRecentFiles(*store, shown, c.path);
        else
            WriteRecentFiles(*store, c.path);
        // SaveAs has changed only the store, so the shown list is read again before the two are
        // compared.
        GetRecentFiles(*store, shown);
        EXPECT_EQ(Stored(*store), c.after);
        EXPECT_EQ(Shown(shown), c.after);
        EXPECT_EQ(shown.paths[0], c.path);
    }
}

} // namespace

TEST(RecentFiles, OpenAndSaveAsOnTheFakeStore) {
    RunListCases([] { return std::make_unique<FakeSettingsStore>(); });
}

TEST(RecentFiles, OpenAndSaveAsOnTheQtStoreInATemporaryFolder) {
    // Keeps the folders alive for the whole test. A temporary folder deletes itself when
    // destroyed, and the last one is still read after the cases have run.
    std::vector<std::unique_ptr<QTemporaryDir>> folders;
    RunListCases([&] {
        folders.push_back(std::make_unique<QTemporaryDir>());
        EXPECT_TRUE(folders.back()->isValid());
        return std::make_unique<QtSettingsStore>(folders.back()->path());
    });
    // A later run reads the list the last case left.
    QtSettingsStore later(folders.back()->path());
    RecentFiles shown;
    GetRecentFiles(later, shown);
    // Refers to the last case by position, so a case appended to the table is picked up here
    // without a change.
    EXPECT_EQ(Shown(shown), kListCases[std::size(kListCases) - 1].after);
}

TEST(RecentFiles, AStoreWithoutAFirstFileLeavesTheListAsItWas) {
    FakeSettingsStore store;
    store.SaveSetting("Varnok", "Recent Files", "RecentFile2", "/p/B.vrnkp");
    RecentFiles shown;
    // The first key decides: it is missing, so the second key is not used and the path already
    // shown stays.
    shown.paths[0] = "/p/shown.vrnkp";
    GetRecentFiles(store, shown);
    EXPECT_EQ(Shown(shown), Paths{"/p/shown.vrnkp"});
}

TEST(RecentFiles, OnlyEntriesThatHoldAFileAreShownAndCanBeChosen) {
    struct Case {
        const char* name;
        RecentFiles shown;
        std::vector<RecentMenuItem> items;
    };
    // An item holds its entry number, whether it is a separator, and its caption. The lines have
    // the numbers 0 and 4, and with four files number 4 is the fourth file instead. A gap keeps
    // the numbering: with place 2 empty, number 3 follows number 1.
    const Case cases[] = {
        {"no file yet", {}, {{0, true, ""}}},
        {"two files",
         {{"/p/A.vrnkp", "/p/B.vrnkp", "", ""}},
         {{0, true, ""}, {1, false, "1. /p/A.vrnkp"}, {2, false, "2. /p/B.vrnkp"}, {4, true, ""}}},
        {"an empty value between two files",
         {{"/p/A.vrnkp", "", "/p/C.vrnkp", ""}},
         {{0, true, ""}, {1, false, "1. /p/A.vrnkp"}, {3, false, "3. /p/C.vrnkp"}, {4, true, ""}}},
        {"four files: the fourth takes the lower line's place",
         {{"/p/A.vrnkp", "/p/B.vrnkp", "/p/C.vrnkp", "/p/D & E.vrnkp"}},
         {{0, true, ""},
          {1, false, "1. /p/A.vrnkp"},
          {2, false, "2. /p/B.vrnkp"},
          {3, false, "3. /p/C.vrnkp"},
          {4, false, "4. /p/D & E.vrnkp"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RecentFilesMenuItems(c.shown), c.items);
        // Runs one step past the valid range at both ends, so 0 and 5 must give no path.
        for (int entry = 0; entry <= 5; ++entry) {
            // The range is tested first, because entry 0 would otherwise read paths[-1].
            const bool holdsFile = entry >= 1 && entry <= 4 && !c.shown.paths[entry - 1].empty();
            const std::optional<std::string> path = RecentFileToOpen(c.shown, entry);
            EXPECT_EQ(path.has_value(), holdsFile) << entry;
            if (holdsFile) {
                EXPECT_EQ(*path, c.shown.paths[entry - 1]);
            }
        }
    }
}
