/*
 * Checks how saved player data maps onto the preference store: which key and kind of value a
 * setter writes, what a getter makes of an empty, odd or out-of-range entry, and what is left
 * after the file is closed and reopened. The fixture provides one PlayerDataManager, and the tests
 * come at it from two sides: they write through the manager and look at the raw entries, or plant
 * raw entries and read through the manager. The store is static, so the table of setters wipes it
 * before each case. The last tests cover neighbours of the same data: the body record's JSON, the
 * saved collections and an icon lookup.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "economy/DataLuckyWheel.h"
#include "economy/DataUpgrade.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/DataSize.h"
#include "framework/DataTexture.h"
#include "framework/GameManager.h"
#include "framework/PlayerDataManager.h"
#include "framework/SaveData.h"
#include "gameplay/DataMuscleUp.h"
#include "tests/support/GameFixture.h"

namespace game::player_data_test {

using engine::PlayerPrefs;
using Value = std::variant<int, float, std::string>;

// Listed by hand, so a new kind has to be added here before the per-kind defaults are checked for
// it.
constexpr TypeEquipment kAllKinds[] = {TypeEquipment::Mask, TypeEquipment::Hat,  TypeEquipment::Skin,
                                       TypeEquipment::Pet,  TypeEquipment::SkinBalloon, TypeEquipment::Item,
                                       TypeEquipment::Wing};

// Returns the raw entry with its kind intact, so a comparison fails on a wrong kind as well as on
// a wrong value: an int 1 doesn't equal a float 1.0. A missing key gives nullopt, which equals no
// Value and so fails the check too.
std::optional<Value> Stored(const std::string& key) {
    for (const engine::PrefEntry& entry : PlayerPrefs::All()) {
        if (entry.key == key) return entry.value;
    }
    return std::nullopt;
}

class PlayerDataTest : public gametest::GameTest {
protected:
    void SetUp() override { data = AddPlayerData(); }

    // Not owned: the manager belongs to its game object. InstanceIsTheLatestLiveManager destroys
    // that object, and the pointer must not be used after that.
    PlayerDataManager* data = nullptr;
};

// The defaults live in the getters and not in a first-run write. A getter that saved its default
// while reading would be caught by the empty-store check that follows the reads.
TEST_F(PlayerDataTest, FreshStoreGivesEveryDefaultAndWritesNothing) {
    auto wheel = std::make_shared<DataLuckyWheel>();
    // The daily video count has no fixed default. With nothing saved it comes from this table, so
    // it reads 3 here and 0 once the table is removed at the end.
    wheel->NumberSpinDaily = 3;
    data->DataLuckyWheel = wheel;

    EXPECT_EQ(data->GetDataNameYou(), "Player");
    EXPECT_FALSE(data->IsSkinNoob());
    EXPECT_EQ(data->GetGold(), 0);
    EXPECT_EQ(data->GetMoney(), "0");
    EXPECT_EQ(data->GetKey(), 0);
    EXPECT_EQ(data->GetGem(), 0);
    EXPECT_EQ(data->GetCurrentIndexRewardEndGame(), 0);
    EXPECT_EQ(data->GetProcessReceiveRewardEndGame(), 0);
    EXPECT_EQ(data->GetNumberWatchDailyVideo(), 3);
    EXPECT_TRUE(data->GetFreeSpin());
    EXPECT_EQ(data->GetNumberWatchVideoSpin(), 0);
    EXPECT_EQ(data->GetTimeLoginSpinFreeWheel(), "");
    EXPECT_EQ(data->GetTimeLoginSpinVideo(), "");
    EXPECT_TRUE(data->GetSoundSetting());
    EXPECT_TRUE(data->GetMusicSetting());
    EXPECT_EQ(data->GetVibrationSetting(), 0);
    EXPECT_EQ(data->GetTimeLoginOpenGift(), "");
    EXPECT_EQ(data->GetDataIdItemUse(), 0);
    EXPECT_EQ(data->GetDataIdItemWeight(), 0);
    EXPECT_EQ(data->GetDataMuscle(), "0");
    EXPECT_EQ(data->GetDataSizeMuscle(), 1.5f);
    EXPECT_FALSE(data->GetDataSize());
    EXPECT_EQ(data->GetDataUpgrade("LiftingSpeed"), 0);
    EXPECT_EQ(data->GetLvSpeed(), 0);
    EXPECT_EQ(data->GetLvCoin(), 0);
    EXPECT_EQ(data->GetMoneyUpgrade(), "300|300");
    EXPECT_EQ(data->GetShowPopup(0), 0);
    EXPECT_EQ(data->GetTimeTutUpgrade(), 0);
    EXPECT_FALSE(data->IsIdTutLifting(0));
    EXPECT_EQ(data->GetDataNumberAiBattle(), 0);
    EXPECT_FALSE(data->GetDataOpponent());
    EXPECT_FALSE(data->GetDataRank());
    EXPECT_EQ(data->GetDataSttYou(), 50000);
    EXPECT_EQ(data->GetChestReward(), "0");
    EXPECT_EQ(data->GetTimeChest(), 0);
    // Nothing chosen reads as -1 and not 0, because 0 is itself passed as an item id, as in the
    // GetUnlockSkin call below.
    for (TypeEquipment kind : kAllKinds) {
        EXPECT_EQ(data->GetIdEquipSkin(kind), -1) << TypeEquipmentName(kind);
        EXPECT_EQ(data->GetIdItemGachaUse(kind), -1) << TypeEquipmentName(kind);
        EXPECT_FALSE(data->GetUnlockSkin(kind, 0)) << TypeEquipmentName(kind);
    }
    EXPECT_TRUE(PlayerPrefs::All().empty());

    data->DataLuckyWheel = nullptr;
    EXPECT_EQ(data->GetNumberWatchDailyVideo(), 0);
}

struct WriteCase {
    const char* what;
    std::function<void(PlayerDataManager&)> write;
    // The complete set of entries the write should leave, not a sample of them.
    std::vector<std::pair<std::string, Value>> stored;
};

// The keys are spelt out as literals because existing saves are found by them: with a renamed key,
// a player's saved value would read as the default.
TEST_F(PlayerDataTest, SettersWriteTheExactKeysAndKinds) {
    // Composite keys join a prefix with the kind's name, a number or both: Hat and 3 give
    // DataTypeSkinHat3. Some setters write two entries. Unlocking a hat also equips it, and for
    // Pet and Wing the gacha entry and the equip entry are kept equal, tried here from the gacha
    // side for Pet and from the equip side for Wing. SkinBalloon has no such twin, so its equip
    // writes one entry.
    const WriteCase cases[] = {
        {"name", [](auto& d) { d.SetDataNameYou("Zed"); }, {{"NameYou", "Zed"}}},
        {"noob skin", [](auto& d) { d.SetDataSkinNoob(1); }, {{"SkinNoob", 1}}},
        {"equip", [](auto& d) { d.SetIdEquipSkin(TypeEquipment::SkinBalloon, 2); }, {{"DataEquipSkinSkinBalloon", 2}}},
        {"unlock equips", [](auto& d) { d.SetUnlockSkin(TypeEquipment::Hat, 3); },
         {{"DataTypeSkinHat3", 1}, {"DataEquipSkinHat", 3}}},
        {"gold", [](auto& d) { d.SetGold(-4); }, {{"GOLD", -4}}},
        {"money", [](auto& d) { d.SetMoney("123456789012345678901234567890"); },
         {{"MONEY", "123456789012345678901234567890"}}},
        {"empty money", [](auto& d) { d.SetMoney(""); }, {{"MONEY", "0"}}},
        {"keys", [](auto& d) { d.SetKey(2); }, {{"KEY", 2}}},
        {"gems", [](auto& d) { d.SetGem(9); }, {{"GEM", 9}}},
        {"track", [](auto& d) { d.SetCurrentIndexRewardEndGame(4); }, {{"CurrentRewardEndGame", 4}}},
        {"track wins", [](auto& d) { d.SetProcessReceiveRewardEndGame(2); }, {{"ProcessReceiveEndGame", 2}}},
        {"daily videos", [](auto& d) { d.SetNumberWatchDailyVideo(1); }, {{"NumberWatchDailyVideo", 1}}},
        {"free spin", [](auto& d) { d.SetFreeSpin(false); }, {{"FreeSpin", 0}}},
        {"spins", [](auto& d) { d.SetNumberWatchVideoSpin(7); }, {{"NumberWatchVideoSpin", 7}}},
        {"free spin time", [](auto& d) { d.SetTimeLoginSpinFreeWheel("a"); }, {{"TimeSpinFreeWheel", "a"}}},
        {"video spin time", [](auto& d) { d.SetTimeLoginSpinVideo("b"); }, {{"TimeLoginSpinVideo", "b"}}},
        {"sound", [](auto& d) { d.SetSoundSetting(false); }, {{"SoundSetting", 0}}},
        {"music", [](auto& d) { d.SetMusicSetting(true); }, {{"MusicSetting", 1}}},
        {"vibration", [](auto& d) { d.SetVibrationSetting(1); }, {{"Vibration", 1}}},
        {"gift time", [](auto& d) { d.SetTimeLoginOpenGift("c"); }, {{"TimeLoginOpenGift", "c"}}},
        {"weight in use", [](auto& d) { d.SetDataIdItemWeightUse(5); }, {{"IdItemWeightUse", 5}}},
        {"best weight", [](auto& d) { d.SetDataIdItemWeight(6); }, {{"IdItemWeight", 6}}},
        {"muscle", [](auto& d) { d.SetDataMuscle("77"); }, {{"Muscle", "77"}}},
        {"body scale", [](auto& d) { d.SetDataSizeMuscle(2.25f); }, {{"SizeMuscle", 2.25f}}},
        {"body record", [](auto& d) { d.SetDataSize("{}"); }, {{"DataSize", "{}"}}},
        {"upgrade", [](auto& d) { d.SetDataUpgrade("Air", 2); }, {{"UpgradeAir", 2}}},
        {"race speed adds one", [](auto& d) { d.SetLvSpeed();
             // The setter takes no level: it stores the saved one plus one, so two calls on an
             // empty store give 2.
             d.SetLvSpeed(); }, {{"LvSpeed", 2}}},
        {"income adds one", [](auto& d) { d.SetLvCoin(); }, {{"LvCoin", 1}}},
        {"prices", [](auto& d) { d.SetMoneyUpgrade("400|500"); }, {{"MoneyUpgrade", "400|500"}}},
        {"popup", [](auto& d) { d.SetShowPopup(3, 1); }, {{"Popup3", 1}}},
        {"hint time", [](auto& d) { d.SetTimeTutUpgrade(12); }, {{"TimeTutUpgrade", 12}}},
        {"tutorial", [](auto& d) { d.SetIdTutLifting(13, 1); }, {{"IdTutLifting13", 1}}},
        {"walking hint", [](auto& d) { d.SetTutMove(1); }, {{"TutMove", 1}}},
        {"bots", [](auto& d) { d.SetDataNumberAiBattle(4); }, {{"NumberAi", 4}}},
        {"opponents", [](auto& d) { d.SetDataOpponent("null"); }, {{"DataOpponent", "null"}}},
        {"rank", [](auto& d) { d.SetDataRank("1|a?"); }, {{"DataRank", "1|a?"}}},
        {"place", [](auto& d) { d.SetDataSttYou(12); }, {{"DataSttYou", 12}}},
        {"distance", [](auto& d) { d.SetDataDistanceYou("250"); }, {{"DataDistanceYou", "250"}}},
        {"collection", [](auto& d) { d.SetDataSkinGame(TypeEquipment::Wing, "{}"); }, {{"DataSkinGameWing", "{}"}}},
        {"gacha item", [](auto& d) { d.SetIdItemGachaUse(TypeEquipment::Pet, 4); }, {{"ItemGachaPet", 4}, {"DataEquipSkinPet", 4}}},
        {"equipped wing", [](auto& d) { d.SetIdEquipSkin(TypeEquipment::Wing, 1); }, {{"ItemGachaWing", 1}, {"DataEquipSkinWing", 1}}},
        {"chest", [](auto& d) { d.SetChestReward("900"); }, {{"ChestReward", "900"}}},
        {"chest timer", [](auto& d) { d.SetTimeChest(30); }, {{"ChestRewardTime", 30}}},
    };
    for (const WriteCase& c : cases) {
        // Entries left by the previous case would spoil the count below.
        PlayerPrefs::DeleteAll();
        c.write(*data);
        // The count catches a setter that writes an extra key although the listed ones are right.
        EXPECT_EQ(PlayerPrefs::All().size(), c.stored.size()) << c.what;
        for (const auto& [key, value] : c.stored) EXPECT_EQ(Stored(key), value) << c.what << ": " << key;
    }
}

// The flags don't share one rule, so each is tried with values that tell the rules apart. A stored
// 2 is true for the free spin but false for sound, the noob skin and a tutorial step, while -1 is
// false for the free spin but true for an unlocked item. Making the rules uniform would change how
// existing saves read.
TEST_F(PlayerDataTest, GettersConvertStoredValues) {
    // The free spin goes by sign: 0 and -3 are both used up, and a positive number is available.
    PlayerPrefs::SetInt("FreeSpin", 0);
    EXPECT_FALSE(data->GetFreeSpin());
    PlayerPrefs::SetInt("FreeSpin", -3);
    EXPECT_FALSE(data->GetFreeSpin());
    PlayerPrefs::SetInt("FreeSpin", 2);
    EXPECT_TRUE(data->GetFreeSpin());

    PlayerPrefs::SetInt("SoundSetting", 2);  // only 1 means on
    EXPECT_FALSE(data->GetSoundSetting());
    PlayerPrefs::SetInt("SkinNoob", 2);
    EXPECT_FALSE(data->IsSkinNoob());
    PlayerPrefs::SetInt("IdTutLifting4", 2);
    EXPECT_FALSE(data->IsIdTutLifting(4));
    PlayerPrefs::SetInt("DataTypeSkinPet2", -1);  // anything but 0 is owned
    EXPECT_TRUE(data->GetUnlockSkin(TypeEquipment::Pet, 2));

    PlayerPrefs::SetString("DataOpponent", "{}|{}");
    EXPECT_EQ(data->GetDataOpponent(), "{}|{}");
    // The text null counts as no rank, the same answer as a missing entry gives, although the
    // setters store such text as it is.
    PlayerPrefs::SetString("DataRank", "null");
    EXPECT_FALSE(data->GetDataRank());

    PlayerPrefs::SetString("GOLD", "12");  // another kind reads as the default
    EXPECT_EQ(data->GetGold(), 0);
}

// A string, two ints and a float go through a close and a second open of one file, so every kind
// that Value can hold makes the trip.
TEST_F(PlayerDataTest, ValuesSurviveARestartOfTheStore) {
    // The process id keeps test processes that run at the same time out of each other's file. The
    // store gets a folder to itself, so the cleanup can delete the whole folder.
    const auto file = std::filesystem::temp_directory_path() /
                      ("player_data_test_" + std::to_string(getpid())) / "prefs.db";
    PlayerPrefs::Open(file);
    data->SetMoney("1000000");
    data->SetUnlockSkin(TypeEquipment::Skin, 15);
    data->SetDataSizeMuscle(3.5f);
    PlayerPrefs::Close();

    PlayerPrefs::Open(file);
    EXPECT_EQ(data->GetMoney(), "1000000");
    EXPECT_TRUE(data->GetUnlockSkin(TypeEquipment::Skin, 15));
    // No equip call was made: unlocking the skin saved this entry as well.
    EXPECT_EQ(data->GetIdEquipSkin(TypeEquipment::Skin), 15);
    EXPECT_EQ(data->GetDataSizeMuscle(), 3.5f);
    // Closed first, so that the folder isn't deleted under an open store.
    PlayerPrefs::Close();
    std::filesystem::remove_all(file.parent_path());
}

// The newest manager takes over Instance, and destroying an older one must leave it alone. If a
// manager cleared Instance without checking that it was still the current one, the second manager
// would be lost when the first goes.
TEST_F(PlayerDataTest, InstanceIsTheLatestLiveManager) {
    EXPECT_EQ(PlayerDataManager::Instance, data);
    auto* second = engine::GameObject::Create("Second")->AddComponent<PlayerDataManager>();
    EXPECT_EQ(PlayerDataManager::Instance, second);
    engine::Object::DestroyImmediate(data->gameObject());
    EXPECT_EQ(PlayerDataManager::Instance, second);
    engine::Object::DestroyImmediate(second->gameObject());
    // There is no older manager left to fall back on, so the pointer is cleared rather than left
    // dangling.
    EXPECT_EQ(PlayerDataManager::Instance, nullptr);
}

// Compares the exact text, so member order and number format count too: a whole float keeps its
// .0, and 5.38 is written short and not as the longer decimal the float really holds. The members
// not set here show the values of a new record.
TEST_F(PlayerDataTest, BodyRecordWritesFlatJsonAndReadsItBack) {
    DataSize record;
    record.size = 1.5f;
    record.indexModel = 1;
    record.idSkin = 15;
    record.idLevel = -1;
    const std::string text = record.ToJson();
    EXPECT_EQ(text,
              R"({"size":1.5,"valueBlend":0.0,"indexModel":1,"highScore":5.38,"highScoreTarget":5.53,"idSkin":15,"idLevel":-1})");

    data->SetDataSize(text);
    const std::optional<DataSize> back = data->GetDataSize();
    ASSERT_TRUE(back);
    // Comparing the text again covers all seven members in one check.
    EXPECT_EQ(back->ToJson(), text);

    // The members also come in another order here, and the float member accepts 2 written as an
    // integer.
    data->SetDataSize(R"({"idSkin":3,"size":2})");  // missing members keep the new-record values
    const std::optional<DataSize> partial = data->GetDataSize();
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->idSkin, 3);
    EXPECT_EQ(partial->size, 2.f);
    EXPECT_EQ(partial->highScore, 5.38f);
    EXPECT_EQ(partial->highScoreTarget, 5.53f);
}

// A bad record gives no record at all rather than one filled with defaults. Reading neither
// repairs nor deletes the text, so the entry must be found unchanged after each attempt.
TEST_F(PlayerDataTest, CorruptBodyRecordReadsAsNoneAndTouchesNothing) {
    data->SetGold(8);
    // Besides broken text, this covers JSON of the wrong shape (null, a list, a bare number), a
    // member of the wrong type, a fraction for an int, a level beyond the int's 2147483647 and a
    // missing closing brace. 1e39 is too large for a float, whose limit is about 3.4e38, but
    // 3.0e38 fits, so there it is the size limit that must refuse it. Zero is refused along with
    // negative sizes.
    for (const char* corrupt : {"", "garbage", "null", "[1,2]", "7", R"({"size":"big"})", R"({"idSkin":1.5})",
                                R"({"idLevel":99999999999})", R"({"size":1.5)", R"({"size":1e39})",
                                // Sizes no body has: they would show "inf.00ft" or a negative height.
                                R"({"size":3.0e38})", R"({"size":-1})", R"({"size":0})", R"({"size":1000001})"}) {
        PlayerPrefs::SetString("DataSize", corrupt);
        EXPECT_FALSE(data->GetDataSize()) << corrupt;
        EXPECT_EQ(Stored("DataSize"), Value(std::string(corrupt))) << corrupt;
    }
    EXPECT_EQ(data->GetGold(), 8);
    // The upper limit is inclusive: 1000000 reads, while 1000001 in the list above doesn't.
    PlayerPrefs::SetString("DataSize", R"({"size":1000000})");
    EXPECT_TRUE(data->GetDataSize()) << "the largest size read";
}

// JSON can't express infinity, so this record has no valid text. The write has to be dropped with
// an error, since storing the result would replace a good record with one that can't be read.
TEST_F(PlayerDataTest, ABodyRecordWithNoJsonFormLeavesTheSavedOne) {
    data->SetDataSize(R"({"size":2.0})");
    DataSize unwritable;
    unwritable.highScoreTarget = std::numeric_limits<float>::infinity();
    // Cleared just before the attempt, so the error found at the end belongs to it.
    engine::Debug::Clear();
    data->SetDataSize(unwritable.ToJson());
    EXPECT_EQ(Stored("DataSize"), Value(std::string(R"({"size":2.0})")));
    ASSERT_FALSE(engine::Debug::Entries().empty());
    EXPECT_EQ(engine::Debug::Entries().back().type, engine::LogType::Error);
}

// Each saved index and level reads 0 outside its table, whatever arithmetic the caller does next.
TEST_F(PlayerDataTest, SavedIndexesAndLevelsOutsideTheirTablesReadZero) {
    // The ends of the int matter because callers go on to do arithmetic with these values: adding
    // one to kMax would overflow.
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    auto* manager = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    manager->DataMuscleUp = std::make_shared<DataMuscleUp>();
    manager->DataMuscleUp->itemWeights.resize(3);  // weights 0 to 2
    manager->DataUpgrade = std::make_shared<DataUpgrade>();
    // Two entries in each list allow levels 0 to 2, one level more than there are entries, so 2 is
    // kept and 3 reads 0. The weights differ: they are plain indexes, and three of them end at 2.
    const UpgradeItem twoLevels{{"10", "20"}, {1.f, 2.f}, {1.5f, 2.f}};
    // The items are alike, so the limit is the same whichever one an upgrade's key is matched
    // with.
    manager->DataUpgrade->upgradeItems = {twoLevels, twoLevels, twoLevels};  // levels 0 to 2

    struct Case {
        const char* key;
        int stored;
        // What the getter should return, which is the stored number itself or 0. A bad number
        // isn't pulled to the nearest valid one.
        int read;
        std::function<int(PlayerDataManager&)> get;
    };
    const auto weight = [](PlayerDataManager& d) { return d.GetDataIdItemWeight(); };
    const auto inUse = [](PlayerDataManager& d) { return d.GetDataIdItemUse(); };
    const auto air = [](PlayerDataManager& d) { return d.GetDataUpgrade("Air"); };
    const auto speed = [](PlayerDataManager& d) { return d.GetDataUpgrade("LiftingSpeed"); };
    const auto balloon = [](PlayerDataManager& d) { return d.GetDataUpgrade("MaxSizeBalloon"); };
    const auto race = [](PlayerDataManager& d) { return d.GetLvSpeed(); };
    const auto coin = [](PlayerDataManager& d) { return d.GetLvCoin(); };
    // The race speed is bounded by the int alone in these cases: kMax - 1 is kept, because one
    // more still fits, while kMax reads 0. A negative number reads 0 with or without a table.
    const Case cases[] = {
        {"IdItemWeight", 2, 2, weight},           {"IdItemWeight", 3, 0, weight},
        {"IdItemWeight", kMax, 0, weight},        {"IdItemWeightUse", -1, 0, inUse},
        {"IdItemWeightUse", kMin, 0, inUse},      {"UpgradeAir", 2, 2, air},
        {"UpgradeAir", 3, 0, air},                {"UpgradeAir", kMin, 0, air},
        {"UpgradeLiftingSpeed", kMin, 0, speed},  {"UpgradeMaxSizeBalloon", kMax, 0, balloon},
        {"LvSpeed", kMax - 1, kMax - 1, race},    {"LvSpeed", kMax, 0, race},
        {"LvCoin", -1, 0, coin},
    };
    for (const Case& c : cases) {
        // Planted directly, since the level setters can only add one. Cases that share a key
        // overwrite each other, so no wipe is needed between them.
        PlayerPrefs::SetInt(c.key, c.stored);
        EXPECT_EQ(c.get(*data), c.read) << c.key << " " << c.stored;
    }

    PlayerPrefs::SetInt("LvCoin", kMax - 1);
    data->SetLvCoin();  // one more than the last level a count can take
    // Read from the store and not through the getter, because a level of kMax reads as 0 there, as
    // the LvSpeed case shows.
    EXPECT_EQ(PlayerPrefs::GetInt("LvCoin"), kMax);
    manager->DataMuscleUp = nullptr;  // without the table only the int's ends are out
    // With the three weights in place this would read 0.
    PlayerPrefs::SetInt("IdItemWeight", 999);
    EXPECT_EQ(data->GetDataIdItemWeight(), 999);
}

// A collection is turned into text by GetToJson, saved under its kind's key by the manager and
// found again by LoadFromJson. Both a missing entry and an empty text give no collection rather
// than an empty one, so callers must test the result before using it.
TEST_F(PlayerDataTest, SaveDataReadsCollectionsByKind) {
    EXPECT_FALSE(SaveData::LoadFromJson(TypeEquipment::Pet));
    MyDataObject owned;
    owned.AddItem(DataObject{TypeEquipment::Pet, 4, "Puppy", {}, 1, 2});
    data->SetDataSkinGame(TypeEquipment::Pet, SaveData::GetToJson(owned, TypeEquipment::Pet));
    const std::optional<MyDataObject> pets = SaveData::LoadFromJson(TypeEquipment::Pet);
    ASSERT_TRUE(pets);
    ASSERT_EQ(pets->dataObjects.size(), 1u);
    EXPECT_EQ(pets->dataObjects[0].id, 4);
    // The pets are saved by now, so this also shows that one kind's entry isn't read for another.
    EXPECT_FALSE(SaveData::LoadFromJson(TypeEquipment::Wing));
    data->SetDataSkinGame(TypeEquipment::Wing, "");
    EXPECT_FALSE(SaveData::LoadFromJson(TypeEquipment::Wing));
}

// Lit takes the first icon and unlit the second. With an empty list the lookup returns an empty
// name instead of reading past the end.
TEST(DataTextureTest, KeyIconsLitAndUnlit) {
    DataTexture texture;
    EXPECT_EQ(texture.GetIconKey(true), "");
    texture.ListIconSprKey = {"key_on", "key_off"};
    EXPECT_EQ(texture.GetIconKey(true), "key_on");
    EXPECT_EQ(texture.GetIconKey(false), "key_off");
}

}  // namespace game::player_data_test
