/*
 * Plays wins on the level record and checks what ends up in memory and in the store. A record is
 * read from the "DataLevel" text in PlayerPrefs through PlayerDataManager and then given its
 * constraint; IncreaseLevel advances it and saves it back through the same manager. Reading again
 * after a win therefore shows what was really stored. The number of levels comes from the
 * constraint's start indexes and the registered scenes, so the suite sets up the scenes before any
 * test runs.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/LevelConstraint.h"
#include "framework/PlayerDataManager.h"
#include "framework/ZephyrDataLevel.h"
#include "tests/support/GameFixture.h"

namespace game::level_record_test {

using engine::PlayerPrefs;

// The text is compared character by character, so the order of the members counts. Both the
// lower-case fields and the capitalised properties are written, and the constraint goes out as an
// empty object.
constexpr const char* kFirstWin =
    R"({"levelType":0,"displayLevel":2,"isKeyCollected":false,)"
    R"("levelTypesIndex":{"Normal":{"levelType":0,"currentLevel":2,"maxLevel":2}},)"
    R"("LevelConstraint":{},"LevelType":0,"DisplayLevel":2})";

// Counts errors whose whole text equals the message; a message that merely contains it is not
// counted.
int ErrorCount(std::string_view message) {
    int count = 0;
    for (const engine::LogEntry& entry : engine::Debug::Entries()) {
        if (entry.type == engine::LogType::Error && entry.message == message) ++count;
    }
    return count;
}

// A game of six scenes (build indexes 0 to 5), as the level counts assume.
class LevelRecordTest : public gametest::GameTest {
protected:
    static void SetUpTestSuite() {
        for (int index = 0; index < 6; ++index) {
            // Indexes already registered are left alone. The scenes can be empty because the level
            // count depends on how many there are, not on what they hold.
            if (!engine::SceneManager::HasScene(index)) engine::SceneManager::RegisterScene(index, "Scene", [](engine::Scene&) {});
        }
    }
    void SetUp() override { data = AddPlayerData(); }

    // The record as the game manager reads it: then given its constraint.
    ZephyrDataLevel Read(std::vector<int> startIndexes) {
        auto constraint = std::make_shared<LevelConstraint>();
        constraint->startIndexes = std::move(startIndexes);
        ZephyrDataLevel record = data->GetDataLevel(*constraint);
        // GetDataLevel uses the constraint but doesn't attach it to the record. Without this call
        // the record would log an error and make a default constraint at its first use.
        record.SetLevelConstraint(constraint);
        return record;
    }

    PlayerDataManager* data = nullptr;
};

TEST_F(LevelRecordTest, FreshStoreStartsAtLevelOneWithoutWriting) {
    ZephyrDataLevel record = Read({2});
    EXPECT_EQ(record.DisplayLevel(), 1);
    EXPECT_EQ(record.GetCurrentLevel(), 1);
    EXPECT_EQ(record.GetLevelType(), LevelType::Normal);
    EXPECT_FALSE(record.IsKeyCollected());
    ASSERT_EQ(record.LevelTypesIndex().size(), 1u);
    // INT_MIN marks a type that has not been won yet.
    EXPECT_EQ(record.LevelTypesIndex().at(LevelType::Normal).MaxLevel(), INT_MIN);
    EXPECT_FALSE(PlayerPrefs::HasKey("DataLevel"));
}

TEST_F(LevelRecordTest, FirstWinWritesTheExactRecord) {
    ZephyrDataLevel record = Read({2});
    record.IncreaseLevel();
    EXPECT_EQ(PlayerPrefs::GetString("DataLevel"), kFirstWin);
    EXPECT_TRUE(engine::Debug::Entries().empty());
}

struct ProgressCase {
    const char* what;
    std::vector<int> startIndexes;
    std::vector<int> currentLevels, maxLevels;  // after each win
};

TEST_F(LevelRecordTest, WinsRunTheCurrentLevelRoundTheLevelCount) {
    // With six scenes, start 2 leaves 6 - 2 = 4 levels, so the current level runs 2, 3, 4 and then
    // back to 1. Starts 3 and 5 leave 5 - 3 = 2 levels. A start of -1 gives no levels and keeps
    // the current level at 1. MaxLevel follows the current level down at the wrap: after the
    // fourth win of the first case it is 1, not 4.
    const ProgressCase cases[] = {
        {"last type: scenes in the build minus start (4)", {2}, {2, 3, 4, 1, 2}, {2, 3, 4, 1, 2}},
        {"next type's start minus start (2)", {3, 5}, {2, 1, 2, 1, 2}, {2, 1, 2, 1, 2}},
        {"a type without levels", {-1}, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}},
    };
    for (const ProgressCase& c : cases) {
        // An empty store puts each case back at level 1; otherwise it would go on from the wins of
        // the case before.
        PlayerPrefs::DeleteAll();
        for (std::size_t win = 0; win < c.currentLevels.size(); ++win) {
            ZephyrDataLevel record = Read(c.startIndexes);  // every win on a fresh read of the store
            record.IncreaseLevel();
            // The display level doesn't wrap: after the fifth win it is 6, while the current level
            // of the first case is 2.
            EXPECT_EQ(record.DisplayLevel(), static_cast<int>(win) + 2) << c.what;
            EXPECT_EQ(record.GetCurrentLevel(), c.currentLevels[win]) << c.what << ", win " << win + 1;
            EXPECT_EQ(record.LevelTypesIndex().at(LevelType::Normal).MaxLevel(), c.maxLevels[win]) << c.what;
            EXPECT_EQ(record.GetLevelType(), LevelType::Normal);
        }
    }
}

TEST_F(LevelRecordTest, ConstraintLackingTheTypeCountsAsNoLevels) {
    ZephyrDataLevel record = Read({});
    record.IncreaseLevel();
    record.IncreaseLevel();
    EXPECT_EQ(ErrorCount("startIndexes lacks a value for Normal"), 2);
    EXPECT_EQ(record.DisplayLevel(), 3);
    EXPECT_EQ(record.GetCurrentLevel(), 1);
    // The wins are saved even though the constraint had no entry for the type.
    EXPECT_EQ(Read({2}).DisplayLevel(), 3);
}

TEST_F(LevelRecordTest, UnsetConstraintIsLoggedOnceAndKept) {
    ZephyrDataLevel record = data->GetDataLevel(LevelConstraint{});
    LevelConstraint& made = record.GetLevelConstraint();
    // Comparing addresses shows that the second call returns the default constraint made by the
    // first instead of building another.
    EXPECT_EQ(&record.GetLevelConstraint(), &made);
    EXPECT_EQ(made.bonusStep, std::vector<int>{5});
    EXPECT_EQ(made.startIndex, -1);
    EXPECT_EQ(ErrorCount("levelConstraint is not set, using default values!"), 1);

    record.IncreaseLevel();  // no start indexes: logged, the level starts again
    EXPECT_EQ(record.GetCurrentLevel(), 1);
    EXPECT_EQ(ErrorCount("levelConstraint is not set, using default values!"), 1);
}

TEST_F(LevelRecordTest, StoredRecordReadsBack) {
    ZephyrDataLevel record = Read({2});
    for (int win = 0; win < 3; ++win) record.IncreaseLevel();
    const std::string stored = PlayerPrefs::GetString("DataLevel");

    ZephyrDataLevel back = Read({2});
    EXPECT_EQ(back.DisplayLevel(), 4);
    EXPECT_EQ(back.GetCurrentLevel(), 4);
    EXPECT_EQ(back.LevelTypesIndex().at(LevelType::Normal).MaxLevel(), 4);
    // Writing the record out again gives the same text, so nothing is lost between saving and
    // reading.
    EXPECT_EQ(back.ToJson(), stored);
}

TEST_F(LevelRecordTest, ReadBackIgnoresThePropertiesAndCompletesTheTypes) {
    // The field and the property disagree on purpose: displayLevel says 7 and DisplayLevel says
    // 99, and the field must win. The empty type index has to be filled with a new Normal entry.
    PlayerPrefs::SetString("DataLevel",
                           R"({"levelType":0,"displayLevel":7,"isKeyCollected":true,"levelTypesIndex":{},)"
                           R"("LevelConstraint":{"startIndexes":[1]},"LevelType":0,"DisplayLevel":99})");
    ZephyrDataLevel record = Read({2});
    EXPECT_EQ(record.DisplayLevel(), 7);
    EXPECT_TRUE(record.IsKeyCollected());
    ASSERT_EQ(record.LevelTypesIndex().size(), 1u);
    EXPECT_EQ(record.GetCurrentLevel(), 1);
    EXPECT_EQ(record.LevelTypesIndex().at(LevelType::Normal).MaxLevel(), INT_MIN);

    record.IncreaseLevel();
    // A win clears the collected key.
    EXPECT_FALSE(record.IsKeyCollected());
    EXPECT_EQ(record.DisplayLevel(), 8);
    EXPECT_EQ(record.GetCurrentLevel(), 2);

    PlayerPrefs::SetString("DataLevel", R"({"displayLevel":5})");  // missing members keep the new values
    ZephyrDataLevel partial = Read({2});
    EXPECT_EQ(partial.DisplayLevel(), 5);
    EXPECT_EQ(partial.GetCurrentLevel(), 1);
}

TEST_F(LevelRecordTest, CorruptRecordStartsANewOneAndWipesNothing) {
    // Covers text that isn't complete JSON, top-level values that aren't objects, members of the
    // wrong type, a number too large for an int, and unknown level types. One bad member discards
    // the whole record, even when the rest could be read.
    const char* corrupt[] = {
        "garbage",
        "null",
        "[]",
        "5",
        R"({"displayLevel":2)",
        R"({"displayLevel":"two"})",
        R"({"displayLevel":1e40})",
        R"({"isKeyCollected":1})",
        R"({"levelType":3})",
        R"({"levelTypesIndex":null})",
        R"({"levelTypesIndex":{"Hard":{"levelType":0,"currentLevel":2,"maxLevel":2}}})",
        R"({"levelTypesIndex":{"Normal":"abc"}})",
        R"({"levelTypesIndex":{"Normal":{"currentLevel":"2"}}})",
        R"({"levelTypesIndex":{"Normal":{"levelType":9}}})",
    };
    // An unrelated key, to show that a bad level record doesn't cost the player the other stored
    // data.
    PlayerPrefs::SetInt("GOLD", 11);
    for (const char* text : corrupt) {
        PlayerPrefs::SetString("DataLevel", text);
        ZephyrDataLevel record = Read({2});
        EXPECT_EQ(record.DisplayLevel(), 1) << text;
        EXPECT_EQ(record.GetCurrentLevel(), 1) << text;
        // Reading leaves the bad text where it is; the new record exists in memory alone until
        // something saves it.
        EXPECT_EQ(PlayerPrefs::GetString("DataLevel"), text);
    }
    EXPECT_EQ(PlayerPrefs::GetInt("GOLD"), 11);
}

TEST_F(LevelRecordTest, SavingWithoutTheGatewayIsLogged) {
    ZephyrDataLevel record = Read({2});
    // The record must be read first, since data can't be used once its object is destroyed.
    engine::Object::DestroyImmediate(data->gameObject());
    record.IncreaseLevel();
    EXPECT_EQ(record.DisplayLevel(), 2);
    // One win reports the error twice, because it tries to save twice; the level in memory still
    // advances.
    EXPECT_EQ(ErrorCount("PlayerDataManager is not created: the level record is not saved"), 2);
    EXPECT_FALSE(PlayerPrefs::HasKey("DataLevel"));
}

}  // namespace game::level_record_test
