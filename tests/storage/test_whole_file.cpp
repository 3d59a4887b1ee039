/*
 * Exercises ReplaceFile and ReadFileBytes against real entries in a temporary folder: plain files,
 * links, pipes, sockets and folders. Each test runs on a fresh fixture and so in a scratch folder
 * of its own, which goes with everything in it when the test ends. Files are seeded and checked
 * through the fixture's plain streams, so a result never rests on the functions under test alone.
 * Tests of failed writes compare the folder's names before and after, which would show a leftover
 * temporary file.
 */
#include "WholeFile.h"

#include "FileSizeLimit.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace varnok;
using namespace varnok::test;
namespace fs = std::filesystem;

namespace {

class WholeFileTest : public ::testing::Test {
protected:
    fs::path Path(const std::string& name) const { return scratch_.path() / name; }
    static void Write(const fs::path& path, const std::string& bytes) {
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement, before the caller goes on.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    ScratchFolder scratch_;
};

} // namespace

TEST_F(WholeFileTest, AWriteThatDoesNotFitLeavesTheEarlierFileAndNothingBeside) {
    const std::string good = "%PDF-1.4 a good report\n";
    const std::string large(64 * 1024, 'x');
    for (const bool existing : {false, true}) {
        SCOPED_TRACE(existing ? "existing target" : "new target");
        const fs::path target = Path(existing ? "old.pdf" : "new.pdf");
        if (existing) Write(target, good);
        // Taken after the seeding. In the second round it also holds new.pdf, which the first
        // round left in the same folder.
        const std::set<std::string> before = NamesIn(scratch_.path());
        {
            // The 65536 bytes of `large` pass this limit of 4096. The block ends the limit before
            // the checks below and before the larger one is set.
            const FileSizeLimit limit(4096);
            EXPECT_FALSE(ReplaceFile(target, large));
        }
        EXPECT_EQ(NamesIn(scratch_.path()), before);
        if (existing) {
            EXPECT_EQ(Read(target), good);
        }
        // Within the limit the same call succeeds.
        {
            const FileSizeLimit limit(1 << 20);
            EXPECT_TRUE(ReplaceFile(target, large));
        }
        EXPECT_EQ(Read(target), large);
    }
}

TEST_F(WholeFileTest, ANewFileTakesTheUmaskAndAReplacedOneKeepsItsMode) {
    for (const mode_t mask : {mode_t{022}, mode_t{077}, mode_t{002}}) {
        // Lives for one round, so the caller's mask is back before the next is set. Mask 022 gives
        // 0666 & ~022 = 0644, 077 gives 0600 and 002 gives 0664.
        const Umask umaskForTest(mask);
        const fs::path target = Path("new-" + std::to_string(mask));
        ASSERT_TRUE(ReplaceFile(target, "a"));
        EXPECT_EQ(ModeOf(target), 0666 & ~mask) << std::oct << mask;
    }
    const fs::path kept = Path("kept");
    Write(kept, "old");
    chmod(kept.c_str(), 0640);
    // Under this mask a newly created file would come out as 0600, so finding 0640 shows that the
    // mode was carried over.
    const Umask umaskForTest(077);
    ASSERT_TRUE(ReplaceFile(kept, "new"));
    EXPECT_EQ(ModeOf(kept), 0640u);
    EXPECT_EQ(Read(kept), "new");
}

TEST_F(WholeFileTest, ALinkKeepsPointingWhereItDidAndItsFileGetsTheBytes) {
    fs::create_directories(Path("elsewhere"));
    struct Case {
        const char* what;
        fs::path link;
        fs::path pointsTo; // as written in the link
        fs::path file;     // the file it names
        bool fileExists;
    };
    // The order matters: the last case goes through abs.pdf, which the first one creates. A
    // relative target is resolved from the link's own folder, not from the working directory.
    const Case cases[] = {
        {"absolute", Path("abs.pdf"), Path("elsewhere/a.pdf"), Path("elsewhere/a.pdf"), true},
        {"relative", Path("rel.pdf"), "elsewhere/r.pdf", Path("elsewhere/r.pdf"), true},
        {"dangling", Path("dangling.pdf"), "elsewhere/d.pdf", Path("elsewhere/d.pdf"), false},
        {"a link to a link", Path("chain.pdf"), "abs.pdf", Path("elsewhere/a.pdf"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The dangling case gets no file here, so ReplaceFile has to create it. The chained case
        // finds a.pdf already holding "new absolute".
        if (c.fileExists && !fs::exists(c.file)) Write(c.file, "old");
        fs::create_symlink(c.pointsTo, c.link);
        ASSERT_TRUE(ReplaceFile(c.link, std::string("new ") + c.what));
        ASSERT_TRUE(fs::is_symlink(c.link));
        EXPECT_EQ(fs::read_symlink(c.link), c.pointsTo);
        EXPECT_EQ(Read(c.file), std::string("new ") + c.what);
    }
    // A loop of links names no file: refused, and the links stay.
    fs::create_symlink("loop-b", Path("loop-a"));
    // Making a link does not require its target to exist, so the two can name each other.
    fs::create_symlink("loop-a", Path("loop-b"));
    EXPECT_FALSE(ReplaceFile(Path("loop-a"), "x"));
    EXPECT_TRUE(fs::is_symlink(Path("loop-a")));
}

TEST_F(WholeFileTest, ANameAsLongAsTheFolderTakesIsWrittenAndReplaced) {
    for (const std::size_t length : {240u, 250u, 255u}) {
        // The extension takes four of the characters: 255 is 251 times 'n' and ".pdf". At that
        // length, the usual maximum for one name on Linux, a temporary name made by adding to the
        // target's would not fit.
        const fs::path target = Path(std::string(length - 4, 'n') + ".pdf");
        ASSERT_TRUE(ReplaceFile(target, "first")) << length;
        ASSERT_TRUE(ReplaceFile(target, "second")) << length;
        EXPECT_EQ(Read(target), "second");
    }
    EXPECT_EQ(NamesIn(scratch_.path()).size(), 3u);
}

TEST_F(WholeFileTest, OnlyARegularFileIsReplaced) {
    const fs::path folder = Path("folder.pdf");
    fs::create_directories(folder / "inside");
    const fs::path fifo = Path("pipe.pdf");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::set<std::string> before = NamesIn(scratch_.path());
    EXPECT_FALSE(ReplaceFile(folder, "x"));
    EXPECT_FALSE(ReplaceFile(fifo, "x"));
    EXPECT_FALSE(ReplaceFile(Path("no such folder") / "a.pdf", "x"));
    EXPECT_EQ(NamesIn(scratch_.path()), before);
    // NamesIn lists only the top level, so the folder's content is checked separately.
    EXPECT_TRUE(fs::is_directory(folder / "inside"));
    EXPECT_TRUE(fs::is_fifo(fifo));
}

TEST_F(WholeFileTest, ReadsARegularFileUpToItsLimit) {
    const fs::path file = Path("p.vrnkp");
    const std::string content(200000, 'p');
    Write(file, content);
    std::string bytes;
    ASSERT_TRUE(ReadFileBytes(file, bytes));
    EXPECT_EQ(bytes, content);
    // A limit below the file's size shortens the result and is no failure.
    ASSERT_TRUE(ReadFileBytes(file, bytes, 70000));
    EXPECT_EQ(bytes.size(), 70000u);
    Write(Path("empty"), "");
    // `bytes` still holds the 70000 from the read above, so an empty result shows that old content
    // is dropped.
    ASSERT_TRUE(ReadFileBytes(Path("empty"), bytes));
    EXPECT_TRUE(bytes.empty());
    // Through a link, as the user may give a project.
    fs::create_symlink(file, Path("link.vrnkp"));
    ASSERT_TRUE(ReadFileBytes(Path("link.vrnkp"), bytes));
    EXPECT_EQ(bytes.size(), content.size());
}

TEST_F(WholeFileTest, WhatIsNotARegularFileIsRefusedAtOnce) {
    const fs::path fifo = Path("pipe.vrnkp");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const fs::path socketPath = Path("socket.vrnkp");
    const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A socket address holds its path in a small fixed array; a temporary folder with too long a
    // path stops the test here instead of binding a shortened name.
    ASSERT_LT(socketPath.string().size(), sizeof address.sun_path);
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socketPath.c_str());
    ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    fs::create_directories(Path("folder.vrnkp"));
    for (const fs::path& file : {fifo, socketPath, Path("folder.vrnkp"), fs::path("/dev/zero"),
                                 fs::path("/dev/null"), Path("missing.vrnkp")}) {
        SCOPED_TRACE(file.string());
        // A read that waited would never end: run it aside and give it a few seconds.
        auto read = std::async(std::launch::async, [file] {
            // Filled beforehand, so that a refusal must also empty the output: the task yields
            // true if the read succeeds or any bytes remain.
            std::string bytes = "left over";
            const bool ok = ReadFileBytes(file, bytes, 1000);
            return ok || !bytes.empty();
        });
        ASSERT_EQ(read.wait_for(std::chrono::seconds(5)), std::future_status::ready);
        EXPECT_FALSE(read.get());
    }
    close(sock);
}
