/*
 * Checks a typed key-value store, in memory and on disk: reads and defaults, exact floats,
 * batches, odd keys, damaged files and processes killed while writing. The fixture opens an
 * in-memory store before each test, and file cases replace it by calling Open on a path in the
 * test's own folder. The store is reached through static calls, so opening another one closes the
 * current one. What has really been committed is read from the file through committed_prefs, apart
 * from the open store. Errors show up as log entries, which are cleared before a step whose own
 * error matters.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <bit>
#include <csignal>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "engine/CommittedPrefs.h"
#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"

namespace engine::prefs_test {

namespace fs = std::filesystem;

// Looks at the entries recorded since the last Debug::Clear, so a test that expects an error from
// one particular call has to clear first.
bool LoggedError() {
    for (const LogEntry& entry : Debug::Entries()) {
        if (entry.type == LogType::Error) return true;
    }
    return false;
}

// Binary mode keeps the bytes as they are, which the comparison before and after a failed open
// needs. A file that cannot be opened reads as empty.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A fresh in-memory store and a private folder for file-backed cases.
class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Debug::SetLogEnabled(true);
        Debug::Clear();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps test processes that run at the same time apart, and the test name
        // keeps tests apart. The folder is only named and emptied here, so a test that writes a
        // file by itself must create it first.
        folder = fs::temp_directory_path() / ("prefs_test_" + std::to_string(getpid())) / info->name();
        fs::remove_all(folder);
        PlayerPrefs::OpenInMemory();
    }
    void TearDown() override {
        // The store is closed before its files are removed. The parent path is the folder of the
        // whole process, so nothing of this run stays behind.
        PlayerPrefs::Close();
        fs::remove_all(folder.parent_path());
    }
    fs::path folder;
};

TEST_F(PlayerPrefsTest, MissingKeysGiveTheDefaultAndSetValuesReadBack) {
    EXPECT_EQ(PlayerPrefs::GetInt("GOLD"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("GOLD", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetFloat("SizeMuscle", 1.5f), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetString("NameYou", "Player"), "Player");
    // Reading with a default must not store that default.
    EXPECT_FALSE(PlayerPrefs::HasKey("GOLD"));

    PlayerPrefs::SetInt("GOLD", -42);
    PlayerPrefs::SetFloat("SizeMuscle", 2.25f);
    PlayerPrefs::SetString("NameYou", "Zoë");
    PlayerPrefs::SetString("MONEY", "");
    EXPECT_EQ(PlayerPrefs::GetInt("GOLD", 7), -42);
    EXPECT_EQ(PlayerPrefs::GetFloat("SizeMuscle", 1.5f), 2.25f);
    EXPECT_EQ(PlayerPrefs::GetString("NameYou", "Player"), "Zoë");
    EXPECT_EQ(PlayerPrefs::GetString("MONEY", "0"), "");  // an empty text is a value, not a missing key
    EXPECT_TRUE(PlayerPrefs::HasKey("MONEY"));
}

TEST_F(PlayerPrefsTest, AKeyStoredWithAnotherTypeReadsAsTheDefault) {
    PlayerPrefs::SetInt("i", 5);
    PlayerPrefs::SetFloat("f", 5.5f);
    PlayerPrefs::SetString("s", "5");
    // There is no conversion between types: the integer 5 is not read as 5.0, and the text "5" is
    // not parsed as a number.
    EXPECT_EQ(PlayerPrefs::GetFloat("i", -1.f), -1.f);
    EXPECT_EQ(PlayerPrefs::GetString("i", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetInt("f", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("f", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetInt("s", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("s", -1.f), -1.f);

    PlayerPrefs::SetString("i", "now text");  // a set replaces the type too
    EXPECT_EQ(PlayerPrefs::GetInt("i", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("i"), "now text");
}

TEST_F(PlayerPrefsTest, FloatsReadBackBitExact) {
    // Values that a detour through text or a careless conversion could change: negative zero, the
    // smallest subnormal and normal floats, and both ends of the range. 16777217 is 2^24 + 1,
    // which a float cannot hold, so the literal is already 16777216.
    const std::vector<float> values = {0.1f, 5.38f, -0.0f, 1e-45f, 1.17549435e-38f,
                                       std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest(),
                                       16777217.0f, 1.0f / 3.0f};
    for (float value : values) {
        PlayerPrefs::SetFloat("f", value);
        // Bits are compared because -0.0f == 0.0f is true and would hide a lost sign.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(PlayerPrefs::GetFloat("f")), std::bit_cast<std::uint32_t>(value))
            << value;
    }
    EXPECT_FALSE(LoggedError());
}

TEST_F(PlayerPrefsTest, AFloatThatIsNotFiniteIsRefusedAndTheOldValueStays) {
    PlayerPrefs::SetFloat("SizeMuscle", 2.5f);
    for (float value : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                        std::numeric_limits<float>::quiet_NaN()}) {
        // Cleared for each value, so that every refusal has to log its own error.
        Debug::Clear();
        PlayerPrefs::SetFloat("SizeMuscle", value);
        EXPECT_TRUE(LoggedError()) << value;
        EXPECT_EQ(PlayerPrefs::GetFloat("SizeMuscle"), 2.5f) << value;
    }
    // A refused first write must not leave the key behind.
    PlayerPrefs::SetFloat("never-set", std::numeric_limits<float>::infinity());
    EXPECT_FALSE(PlayerPrefs::HasKey("never-set"));
}

TEST_F(PlayerPrefsTest, ABatchCommitsItsWritesTogetherWhenTheOutermostOneEnds) {
    fs::path file = folder / "prefs.db";
    PlayerPrefs::Open(file);
    PlayerPrefs::SetString("MONEY", "100");
    PlayerPrefs::SetString("Muscle", "50");
    {
        // The batch lasts as long as this object: the end of the scope commits the writes.
        PlayerPrefs::Batch sale;
        PlayerPrefs::SetString("MONEY", "150");
        EXPECT_EQ(PlayerPrefs::GetString("MONEY"), "150");  // the batch reads its own writes
        {
            // The end of an inner batch commits nothing. The checks after this scope still find
            // the old values in the file, although the store already returns the new ones.
            PlayerPrefs::Batch body;
            PlayerPrefs::SetString("Muscle", "0");
            PlayerPrefs::DeleteKey("SizeMuscle");
        }
        // Another process (a start after a kill) still sees the state before the batch.
        EXPECT_EQ(committed_prefs::Committed(file, "MONEY"), "100");
        EXPECT_EQ(committed_prefs::Committed(file, "Muscle"), "50");
    }
    EXPECT_EQ(committed_prefs::Committed(file, "MONEY"), "150");
    EXPECT_EQ(committed_prefs::Committed(file, "Muscle"), "0");
    PlayerPrefs::SetInt("GOLD", 3);  // after the batch, a set commits on its own again
    EXPECT_EQ(committed_prefs::Committed(file, "GOLD"), "3");
    EXPECT_FALSE(LoggedError());
}

TEST_F(PlayerPrefsTest, ClosingTheStoreInsideABatchRollsItBackAndLeavesTheNextStoreAlone) {
    fs::path file = folder / "prefs.db";
    PlayerPrefs::Open(file);
    PlayerPrefs::SetString("MONEY", "100");
    {
        PlayerPrefs::Batch sale;
        PlayerPrefs::SetString("MONEY", "150");
        // The same file is opened again while the batch object is still alive. Its write of 150
        // was never committed, so the new store reads 100.
        PlayerPrefs::Open(file);  // closes the batch's store
        EXPECT_EQ(PlayerPrefs::GetString("MONEY"), "100");
        // Must commit at once, because the open batch belongs to the closed store. When that batch
        // object ends below, it must neither commit nor roll back anything in the new store.
        PlayerPrefs::SetString("GOLD", "7");
    }
    EXPECT_EQ(committed_prefs::Committed(file, "GOLD"), "7");
    PlayerPrefs::Batch next;  // the old batch's end did not disturb the count of the new store
    PlayerPrefs::SetString("GOLD", "8");
    // The new batch holds back the 8, so the file still has 7. This would fail if the old batch's
    // end had left the new store's count wrong.
    EXPECT_EQ(committed_prefs::Committed(file, "GOLD"), "7");
}

TEST_F(PlayerPrefsTest, DeleteKeyDeleteAllAndAllSortedByKey) {
    PlayerPrefs::SetString("b", "two");
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetFloat("c", 3.5f);
    PlayerPrefs::SetInt("B", 0);

    std::vector<PrefEntry> all = PlayerPrefs::All();
    ASSERT_EQ(all.size(), 4u);
    // Keys sort by byte value and not by alphabet, so the capital "B" comes before "a".
    EXPECT_EQ(all[0].key, "B");
    EXPECT_EQ(all[1].key, "a");
    EXPECT_EQ(all[1].type, PrefType::Int);
    EXPECT_EQ(std::get<int>(all[1].value), 1);
    EXPECT_EQ(all[2].key, "b");
    EXPECT_EQ(all[2].type, PrefType::String);
    EXPECT_EQ(std::get<std::string>(all[2].value), "two");
    EXPECT_EQ(all[3].key, "c");
    EXPECT_EQ(all[3].type, PrefType::Float);
    EXPECT_EQ(std::get<float>(all[3].value), 3.5f);

    PlayerPrefs::DeleteKey("a");
    // Deleting a key that does not exist is allowed and logs no error, as the last check confirms.
    PlayerPrefs::DeleteKey("never-set");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("a", 9), 9);
    EXPECT_TRUE(PlayerPrefs::HasKey("b"));

    PlayerPrefs::DeleteAll();
    EXPECT_TRUE(PlayerPrefs::All().empty());
    EXPECT_FALSE(LoggedError());
}

TEST_F(PlayerPrefsTest, KeysWithQuotesAndSqlAreStoredAsPlainText) {
    // The length is passed for the last key because building a string from the bare literal would
    // stop at the zero byte.
    const std::vector<std::string> keys = {"it's", "say \"hi\"", "x'); DROP TABLE prefs; --", "%", "_", "", "a\nb",
                                           std::string("nul\0key", 7)};
    fs::path file = folder / "prefs.db";
    PlayerPrefs::Open(file);
    // Values start at 1, since 0 is what GetInt returns for a missing key and would hide a loss.
    for (std::size_t i = 0; i < keys.size(); ++i) PlayerPrefs::SetInt(keys[i], static_cast<int>(i) + 1);
    PlayerPrefs::Close();

    PlayerPrefs::Open(file);
    EXPECT_EQ(PlayerPrefs::All().size(), keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(PlayerPrefs::GetInt(keys[i]), static_cast<int>(i) + 1) << i;
    // Would be true if the key with the zero byte had been cut short at that byte.
    EXPECT_FALSE(PlayerPrefs::HasKey("nul"));
    PlayerPrefs::DeleteKey("%");  // no pattern matching: only that key goes
    EXPECT_EQ(PlayerPrefs::All().size(), keys.size() - 1);
    EXPECT_FALSE(LoggedError());
}

TEST_F(PlayerPrefsTest, ValuesSurviveCloseAndOpenWithTheirTypes) {
    fs::path file = folder / "nested" / "save" / "prefs.db";
    PlayerPrefs::Open(file);
    EXPECT_TRUE(fs::exists(file));  // folders created
    PlayerPrefs::SetInt("SkinNoob", 1);
    // The lowest int is a limit where a wrong width or a lost sign would show.
    PlayerPrefs::SetInt("low", std::numeric_limits<int>::min());
    PlayerPrefs::SetFloat("SizeMuscle", 5.53f);
    PlayerPrefs::SetString("DataSize", R"({"size":1.0,"valueBlend":0.0})");
    PlayerPrefs::Close();
    EXPECT_FALSE(PlayerPrefs::IsOpen());

    PlayerPrefs::Open(file);
    EXPECT_EQ(PlayerPrefs::GetInt("SkinNoob"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("low"), std::numeric_limits<int>::min());
    EXPECT_EQ(PlayerPrefs::GetFloat("SizeMuscle"), 5.53f);
    EXPECT_EQ(PlayerPrefs::GetString("DataSize"), R"({"size":1.0,"valueBlend":0.0})");
    EXPECT_EQ(PlayerPrefs::GetString("SizeMuscle", "d"), "d");  // the type came back too
    EXPECT_FALSE(LoggedError());

    PlayerPrefs::OpenInMemory();  // a fresh in-memory store sees nothing of the file
    EXPECT_FALSE(PlayerPrefs::HasKey("SkinNoob"));
}

using PlayerPrefsDeathTest = PlayerPrefsTest;

TEST_F(PlayerPrefsDeathTest, AKilledProcessLosesNothingAlreadySet) {
    fs::path file = folder / "prefs.db";
    PlayerPrefs::Close();  // the child opens its own connection
    // The statement runs in a child process. SIGKILL cannot be caught, so neither Close nor any
    // destructor runs there, and what the parent finds afterwards was already committed by the set
    // calls.
    EXPECT_EXIT(
        {
            PlayerPrefs::Open(file);
            PlayerPrefs::SetInt("GOLD", 120);
            PlayerPrefs::SetString("MONEY", "99999999999999999999");
            std::raise(SIGKILL);
        },
        ::testing::KilledBySignal(SIGKILL), "");
    PlayerPrefs::Open(file);
    EXPECT_EQ(PlayerPrefs::GetInt("GOLD"), 120);
    // Twenty digits do not fit in a 64-bit integer, so this also shows that numeric text stays
    // text.
    EXPECT_EQ(PlayerPrefs::GetString("MONEY"), "99999999999999999999");
}

// A kill at each moment of a two-write step: inside the batch the file keeps the state before it,
// after the batch the state after it.
TEST_F(PlayerPrefsDeathTest, AKillInsideABatchLeavesTheStateBeforeIt) {
    struct Case {
        const char* moment;
        bool killInside;
        const char* money;
        const char* muscle;
    };
    for (const Case& c : {Case{"between the writes", true, "100", "50"}, Case{"after the batch", false, "150", "0"}}) {
        SCOPED_TRACE(c.moment);
        // Each case gets its own file, so the second does not start from data the first one left.
        fs::path file = folder / (std::string(c.moment) + ".db");
        PlayerPrefs::Close();  // the child opens its own connection
        // The first two sets commit on their own and form the state before the batch. If the kill
        // comes inside, the 150 is lost with it and the file keeps 100 and 50. If it comes after
        // the scope has ended, both new values are there.
        EXPECT_EXIT(
            {
                PlayerPrefs::Open(file);
                PlayerPrefs::SetString("MONEY", "100");
                PlayerPrefs::SetString("Muscle", "50");
                {
                    PlayerPrefs::Batch sale;
                    PlayerPrefs::SetString("MONEY", "150");
                    if (c.killInside) std::raise(SIGKILL);
                    PlayerPrefs::SetString("Muscle", "0");
                }
                std::raise(SIGKILL);
            },
            ::testing::KilledBySignal(SIGKILL), "");
        PlayerPrefs::Open(file);
        EXPECT_EQ(PlayerPrefs::GetString("MONEY"), c.money);
        EXPECT_EQ(PlayerPrefs::GetString("Muscle"), c.muscle);
    }
}

// Opening a bad file logs an error, works on in memory and leaves the file as it was.
void ExpectFallbackKeepsFile(const fs::path& file) {
    // The contents are read before the store touches the file, and the log is cleared so that the
    // error must come from Open.
    const std::string contents = ReadFile(file);
    Debug::Clear();
    PlayerPrefs::Open(file);
    EXPECT_TRUE(LoggedError());
    EXPECT_TRUE(PlayerPrefs::IsOpen());
    PlayerPrefs::SetInt("GOLD", 5);
    EXPECT_EQ(PlayerPrefs::GetInt("GOLD"), 5);
    PlayerPrefs::Close();
    // Compared after Close, so a late write on closing would be noticed as well.
    EXPECT_EQ(ReadFile(file), contents);
}

TEST_F(PlayerPrefsTest, AFileThatIsNotADatabaseIsKeptAndAMemoryStoreUsed) {
    fs::path file = folder / "prefs.db";
    // An output stream does not create missing folders, so this has to come first.
    fs::create_directories(folder);
    // The temporary stream is closed at the end of the statement, so the bytes are on disk before
    // the store opens the file.
    std::ofstream(file, std::ios::binary) << "these are not the pages of a database, but someone's data all the same\n";
    ExpectFallbackKeepsFile(file);
}

TEST_F(PlayerPrefsTest, ADatabaseWithADamagedPageIsKeptAndAMemoryStoreUsed) {
    fs::path file = folder / "prefs.db";
    PlayerPrefs::Open(file);
    // The rows make a real database whose first page stays intact, so the damage below cannot be
    // noticed from the start of the file alone.
    for (int i = 0; i < 50; ++i) PlayerPrefs::SetInt("key" + std::to_string(i), i);
    PlayerPrefs::Close();
    {
        // Page 2 holds the table; a page-type byte of 0 is no b-tree page at all.
        std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
        // Pages count from 1 and are 4096 bytes long here, so this offset is the first byte of
        // page 2. Opening for both reading and writing keeps the rest of the file, where writing
        // alone would empty it. The scope closes the stream before the store opens the file.
        out.seekp(4096);
        out.put('\0');
    }
    ExpectFallbackKeepsFile(file);
}

TEST_F(PlayerPrefsTest, AnUnusableFolderFallsBackToAMemoryStore) {
    fs::create_directories(folder);
    // A plain file stands where a folder is needed, so the folders below it cannot be created.
    std::ofstream(folder / "plain-file") << "x";
    PlayerPrefs::Open(folder / "plain-file" / "save" / "prefs.db");
    EXPECT_TRUE(LoggedError());
    PlayerPrefs::SetFloat("SizeMuscle", 2.f);
    EXPECT_EQ(PlayerPrefs::GetFloat("SizeMuscle"), 2.f);
}

TEST_F(PlayerPrefsTest, CallsWithoutAnOpenStoreUseAMemoryStore) {
    PlayerPrefs::Close();
    // After Close a read does not fail: it gives the default, and the following set goes to a
    // store that is open again.
    EXPECT_EQ(PlayerPrefs::GetInt("GOLD", 3), 3);
    PlayerPrefs::SetInt("GOLD", 4);
    EXPECT_TRUE(PlayerPrefs::IsOpen());
    EXPECT_EQ(PlayerPrefs::GetInt("GOLD"), 4);
    // Save on a memory store keeps the values and logs no error.
    PlayerPrefs::Save();
    EXPECT_EQ(PlayerPrefs::GetInt("GOLD"), 4);
    EXPECT_FALSE(LoggedError());
}

}  // namespace engine::prefs_test
