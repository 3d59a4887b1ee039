/*
 * Puts two settings stores, a fake one in memory and one that keeps its values in a folder,
 * through the same sequence of saves and reads. A value is found by program, section and key
 * together. RoundTripsASection holds the shared expectations, and the tests after it add what
 * concerns one store alone: that values outlive the store object, and the order in which they are
 * listed.
 */
#include "FakePlatform.h"
#include "QtPlatform.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace varnok;

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// What the recent-files list relies on, for any store.
void RoundTripsASection(SettingsStore& store) {
    // The store must be empty when it is passed in. A missing key gives the empty text, or the
    // default if the caller names one.
    EXPECT_EQ(store.GetSetting("Varnok", "Recent Files", "RecentFile1"), "");
    EXPECT_EQ(store.GetSetting("Varnok", "Recent Files", "RecentFile1", "none"), "none");
    EXPECT_TRUE(store.GetAllSettings("Varnok", "Recent Files").empty());

    store.SaveSetting("Varnok", "Recent Files", "RecentFile1", "/home/kari/Prosjekt 1.vrnkp");
    store.SaveSetting("Varnok", "Recent Files", "RecentFile2", "/home/kari/bjelke-søyle.vrnkp");
    store.SaveSetting("Varnok", "Recent Files", "RecentFile3", "C:\\Tre\\Åsen æøå.vrnkp");
    // The same key under another section, and on the next line under another program, must neither
    // overwrite the first value nor appear in its section's list.
    store.SaveSetting("Varnok", "Other", "RecentFile1", "elsewhere");
    store.SaveSetting("Another", "Recent Files", "RecentFile1", "another program");
    store.SaveSetting("Varnok", "Recent Files", "RecentFile1", "/home/kari/nyest.vrnkp"); // replaces

    EXPECT_EQ(store.GetSetting("Varnok", "Recent Files", "RecentFile2"), "/home/kari/bjelke-søyle.vrnkp");
    EXPECT_EQ(store.GetSetting("Varnok", "Other", "RecentFile1"), "elsewhere");
    EXPECT_EQ(store.GetSetting("Another", "Recent Files", "RecentFile1"), "another program");
    const Pairs expected = {
        {"RecentFile1", "/home/kari/nyest.vrnkp"},
        {"RecentFile2", "/home/kari/bjelke-søyle.vrnkp"},
        {"RecentFile3", "C:\\Tre\\Åsen æøå.vrnkp"},
    };
    // The key that was saved twice appears once, with its later value, and still stands first.
    EXPECT_EQ(store.GetAllSettings("Varnok", "Recent Files"), expected);
    store.SaveSetting("Varnok", "Recent Files", "RecentFile4", "");
    // The default is for a key that is absent. A key saved with an empty text exists, so "default"
    // is not returned.
    EXPECT_EQ(store.GetSetting("Varnok", "Recent Files", "RecentFile4", "default"), ""); // stored empty text
}

} // namespace

TEST(SettingsStore, TheFakeRoundTripsASection) {
    FakeSettingsStore store;
    RoundTripsASection(store);
}

TEST(SettingsStore, QSettingsRoundTripsASectionInAFolder) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    {
        // The store goes out of scope before the folder is examined and a second store is opened
        // on it.
        QtSettingsStore store(dir.path());
        RoundTripsASection(store);
    }
    EXPECT_TRUE(QDir(dir.path()).exists("Varnok.ini"));
    // A later run of the program reads what this one wrote.
    QtSettingsStore later(dir.path());
    // Backslashes and Norwegian letters must come back from the file unchanged, or the path would
    // no longer name the same project.
    EXPECT_EQ(later.GetSetting("Varnok", "Recent Files", "RecentFile3"), "C:\\Tre\\Åsen æøå.vrnkp");
    // Three paths and the empty RecentFile4, which counts as an entry.
    EXPECT_EQ(later.GetAllSettings("Varnok", "Recent Files").size(), 4u);
}

TEST(SettingsStore, TheFakeKeepsTheOrderOfCreation) {
    FakeSettingsStore store;
    store.SaveSetting("Varnok", "Recent Files", "RecentFile2", "b");
    store.SaveSetting("Varnok", "Recent Files", "RecentFile1", "a");
    const Pairs expected = {{"RecentFile2", "b"}, {"RecentFile1", "a"}};
    // The order is that of the first save, not of the key names: RecentFile2 comes before
    // RecentFile1.
    EXPECT_EQ(store.GetAllSettings("Varnok", "Recent Files"), expected);
}
