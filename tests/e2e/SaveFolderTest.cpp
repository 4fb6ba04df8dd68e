// The save folder through the program: a folder the store cannot use is said once on standard
// error and the game still runs, and a folder another gymgame holds is refused.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "tests/e2e/GymgameRun.h"

namespace {
using testing::HasSubstr;
using testing::Not;

constexpr const char* kNotSaved = "this game's progress will not be saved";

// Counts occurrences, moving on by one character after each match, so overlapping ones count too:
// "aa" occurs twice in "aaa".
int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// Binary mode and stream iterators return the bytes unchanged, whitespace included.
std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SaveFolder, AFolderTheStoreCannotUseIsSaidOnceAndTheGameStillRuns) {
    e2e::TempFolder scratch("save-unusable");
    const std::filesystem::path base = scratch.path();
    const std::filesystem::path damaged = base / "damaged";
    // Each case prepares its folder only when the loop calls `make`. The first three leave nothing
    // a folder could be opened at: a plain file, a link to a missing target, and a 5000-character
    // name, far above the usual limit of 255.
    struct Case {
        const char* name;
        std::function<std::filesystem::path()> make;  // the folder given to --data-dir
    } cases[] = {
        {"a file", [&] { std::ofstream(base / "file") << "not a folder"; return base / "file"; }},
        {"a dangling link", [&] { std::filesystem::create_symlink(base / "nowhere", base / "link"); return base / "link"; }},
        {"a path too long", [&] { return base / std::string(5000, 'x'); }},
        {"a damaged store",
         [&] {
             std::filesystem::create_directories(damaged);
             std::ofstream(damaged / "prefs.sqlite") << std::string(8192, '\x5a');
             return damaged;
         }},
    };
    for (const Case& c : cases) {
        const std::filesystem::path folder = c.make();
        // Setting Gold and reading it back in the same run shows that preferences still work while
        // nothing can be saved.
        const e2e::RunResult run = e2e::RunGymgame("pref set Gold int 5\nframes 2\nexpect prefs.Gold == 5\n", folder.string());
        EXPECT_EQ(run.exitCode, 0) << c.name << ": " << run.err;
        // Counting, rather than searching, also catches a message that is printed twice.
        EXPECT_EQ(Count(run.err, kNotSaved), 1) << c.name << ": " << run.err;
        EXPECT_THAT(run.err, HasSubstr("the save folder '" + folder.string() + "' cannot be used")) << c.name;
    }
    // All 8192 bytes must be unchanged, so a store that cannot be read is neither repaired nor
    // replaced.
    EXPECT_EQ(Contents(damaged / "prefs.sqlite"), std::string(8192, '\x5a')) << "the damaged store is left as it was";
}

TEST(SaveFolder, AReadOnlyFolderIsSaid) {
    // Permission bits do not stop root, so the folder would be usable and no message would come.
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    e2e::TempFolder folder("save-read-only");
    // Read and execute stay on, so the folder can be listed and entered but no file can be created
    // in it.
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const e2e::RunResult run = e2e::RunGymgame("frames 1\n", folder.path());
    // Write permission returns before the checks, so the folder is back to normal for the cleanup
    // in TempFolder, whichever check fails.
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_all);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Count(run.err, kNotSaved), 1) << run.err;
}

TEST(SaveFolder, AUsableFolderSaysNothing) {
    e2e::TempFolder folder("save-usable");
    const e2e::RunResult run = e2e::RunGymgame("frames 1\n", folder.path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The counterpart of the failure tests: on a good folder even one stray line on standard error
    // fails.
    EXPECT_EQ(run.err, "");
}

// The test holds the folder's lock as a running gymgame would.
TEST(SaveFolder, ASecondGameOnAFolderInUseIsRefusedAndWritesNothing) {
    e2e::TempFolder folder("save-in-use");
    // O_CREAT is needed because the folder is still empty. O_CLOEXEC keeps the descriptor out of
    // the programs started from here, so the lock belongs to the test alone.
    const int lock = ::open((folder.path() + "/gymgame.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(lock, 0);
    // LOCK_NB makes a lock that is already held fail at once instead of blocking the test.
    ASSERT_EQ(::flock(lock, LOCK_EX | LOCK_NB), 0);
    const std::string refused = "the save folder '" + folder.path() + "' is in use by another gymgame";

    const e2e::RunResult run = e2e::RunGymgame("pref set Gold int 5\n", folder.path());
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_THAT(run.err, HasSubstr(refused));
    // `play` is a separate way into the program, so the refusal is checked there as well as for
    // `run`.
    const e2e::RunResult play = e2e::PlayGymgame("pref set Gold int 5\nquit\n", folder.path());
    EXPECT_EQ(play.exitCode, 2);
    EXPECT_THAT(play.err, HasSubstr(refused));
    ::close(lock);

    // The lock ended with the close, though the test never deletes gymgame.lock, so this run must
    // succeed: a held lock blocks the folder, not the file's presence.
    const e2e::RunResult after = e2e::RunGymgame("dump prefs\n", folder.path());
    EXPECT_EQ(after.exitCode, 0) << after.err;
    // Gold would show up here if either refused game had reached the store.
    EXPECT_THAT(after.out, Not(HasSubstr("Gold"))) << "the refused games wrote nothing";
}

}  // namespace
