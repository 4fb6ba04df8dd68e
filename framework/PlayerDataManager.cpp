/*
 * Translates typed calls into reads and writes of string-keyed preferences. Index and level
 * setters store what they are given; the range check comes on reading, where ReadIndex and InTable
 * compare the value with the size of its table. Those sizes come from GameManager's tables or from
 * the assets set on this component, and a bound whose table is not there yet counts as open-ended.
 * A get never repairs the store: a value it rejects stays saved until the next set. Pets and wings
 * are the special case, since their equipped id is kept under two keys that SetIdItemGachaUse
 * writes together.
 */
#include "framework/PlayerDataManager.h"

#include <limits>

#include <fmt/format.h>

#include "economy/DataGacha.h"
#include "economy/DataLuckyWheel.h"
#include "economy/DataUpgrade.h"
#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/GameManager.h"
#include "framework/SaveData.h"
#include "gameplay/DataMuscleUp.h"
#include "screens/DataRewardEndGame.h"

namespace game {
namespace {

using engine::PlayerPrefs;

// The kind's name becomes part of the saved key, so changing what TypeEquipmentName returns would
// cut existing saves off from their values.
std::string KindKey(std::string_view prefix, TypeEquipment kind) { return std::string(prefix).append(TypeEquipmentName(kind)); }

// The number follows the prefix with no separator: "Popup" and 2 give "Popup2". A new prefix that
// itself ends in a digit could run into another key.
std::string NumberKey(std::string_view prefix, int number) { return std::string(prefix) + std::to_string(number); }

// "null" is how the store says that no record is pending.
std::optional<std::string> NullableText(std::string_view key) {
    // The default is the same word, so a key never written and a stored "null" both give nullopt,
    // and a caller clears a record by storing "null". An empty stored text is not "null" and comes
    // back as an empty string.
    std::string text = PlayerPrefs::GetString(key, "null");
    if (text == "null") return std::nullopt;
    return text;
}

// The count of an open-ended level: any stored value but the int's last can take one more.
constexpr int kOpenEnded = std::numeric_limits<int>::max();

// The one check of every saved index and level: the value when it lies in [0, count), else 0, the
// default of each such key. Callers add to the result, never to the raw value.
int InTable(std::string_view key, int value, int count) {
    // With a count of 5, the values 0 to 4 pass, while 5 and -1 read as 0. A count of 0 lets
    // nothing pass and still returns 0, so a caller must not take the result as proof that the
    // table has an entry. The warning repeats on each read until a valid value is saved.
    if (value >= 0 && value < count) return value;
    engine::Debug::LogWarning(fmt::format("Saved {} is {}, outside 0..{}: reading 0", key, value, count - 1));
    return 0;
}

bool IsGachaKind(TypeEquipment kind) { return kind == TypeEquipment::Pet || kind == TypeEquipment::Wing; }

int ReadIndex(std::string_view key, int count) { return InTable(key, PlayerPrefs::GetInt(key, 0), count); }

// Without the manager or its table, a saved index must not be mistaken for a bad one, so the bound
// is lifted. An index read that early has not been compared with the weights table.
int WeightCount() {
    const GameManager* manager = GameManager::Instance;
    return manager && manager->DataMuscleUp ? manager->DataMuscleUp->Count() : kOpenEnded;
}

// Levels 0 to N of a table upgrade with N levels; open-ended without the table.
int UpgradeLevelCount(std::string_view name) {
    const GameManager* manager = GameManager::Instance;
    const DataUpgrade* table = manager ? manager->DataUpgrade.get() : nullptr;
    // The rows below add 1 because level 0 is also valid: a row with 10 levels gives 11, so a
    // saved 10 passes and a saved 11 reads as 0. The names must match the ones callers pass to
    // GetDataUpgrade; another name falls through to open-ended without a warning.
    if (!table) return kOpenEnded;
    if (name == "LiftingSpeed") return table->GetCountLiftingSpeed() + 1;
    if (name == "Air") return table->GetCountXAir() + 1;
    if (name == "MaxSizeBalloon") return table->GetCountMaxSizeBalloon() + 1;
    return kOpenEnded;
}

}  // namespace

void PlayerDataManager::Awake() { Instance = this; }

void PlayerDataManager::OnDestroy() {
    // A later manager may already have replaced this one in Awake. Clearing without the comparison
    // would then drop the reference to the one still in use.
    if (Instance.get() == this) Instance = nullptr;
}

std::string PlayerDataManager::GetDataNameYou() { return PlayerPrefs::GetString("NameYou", "Player"); }
void PlayerDataManager::SetDataNameYou(std::string_view name) { PlayerPrefs::SetString("NameYou", name); }
bool PlayerDataManager::IsSkinNoob() { return PlayerPrefs::GetInt("SkinNoob", 0) == 1; }
void PlayerDataManager::SetDataSkinNoob(int value) { PlayerPrefs::SetInt("SkinNoob", value); }

int PlayerDataManager::GetIdEquipSkin(TypeEquipment kind) { return PlayerPrefs::GetInt(KindKey("DataEquipSkin", kind), -1); }
void PlayerDataManager::SetIdEquipSkin(TypeEquipment kind, int id) {
    // Pets and wings go through the gacha setter so that both of their keys change. That setter
    // writes the preferences directly and does not call back here, so the two cannot loop.
    if (IsGachaKind(kind)) return SetIdItemGachaUse(kind, id);
    PlayerPrefs::SetInt(KindKey("DataEquipSkin", kind), id);
}
bool PlayerDataManager::GetUnlockSkin(TypeEquipment kind, int id) {
    return PlayerPrefs::GetInt(NumberKey(KindKey("DataTypeSkin", kind), id), 0) != 0;
}
// Ownership is written before wearing, so an item is not marked as worn ahead of being owned.
// These are two separate writes; a caller that needs them to land together holds a Group around
// the call.
void PlayerDataManager::SetUnlockSkin(TypeEquipment kind, int id) {
    SetOwnedSkin(kind, id);
    SetIdEquipSkin(kind, id);  // a granted item is worn at once
}
void PlayerDataManager::SetOwnedSkin(TypeEquipment kind, int id) { PlayerPrefs::SetInt(NumberKey(KindKey("DataTypeSkin", kind), id), 1); }

int PlayerDataManager::GetGold() { return PlayerPrefs::GetInt("GOLD", 0); }
void PlayerDataManager::SetGold(int value) { PlayerPrefs::SetInt("GOLD", value); }
std::string PlayerDataManager::GetMoney() { return PlayerPrefs::GetString("MONEY", "0"); }
void PlayerDataManager::SetMoney(std::string_view value) { PlayerPrefs::SetString("MONEY", value.empty() ? "0" : value); }
int PlayerDataManager::GetKey() { return PlayerPrefs::GetInt("KEY", 0); }
void PlayerDataManager::SetKey(int value) { PlayerPrefs::SetInt("KEY", value); }
int PlayerDataManager::GetGem() { return PlayerPrefs::GetInt("GEM", 0); }
void PlayerDataManager::SetGem(int value) { PlayerPrefs::SetInt("GEM", value); }

// A position outside the track reads as its first reward.
int PlayerDataManager::GetCurrentIndexRewardEndGame() {
    const int count = DataRewardEndGame ? static_cast<int>(DataRewardEndGame->Datas.size()) : kOpenEnded;
    return ReadIndex("CurrentRewardEndGame", count);
}
void PlayerDataManager::SetCurrentIndexRewardEndGame(int index) { PlayerPrefs::SetInt("CurrentRewardEndGame", index); }
int PlayerDataManager::GetProcessReceiveRewardEndGame() { return PlayerPrefs::GetInt("ProcessReceiveEndGame", 0); }
void PlayerDataManager::SetProcessReceiveRewardEndGame(int value) { PlayerPrefs::SetInt("ProcessReceiveEndGame", value); }

// The default follows the wheel asset and is not saved by reading: until the first set, a wheel
// with 5 daily spins reads as 5. Once a value is stored, the asset no longer matters here.
int PlayerDataManager::GetNumberWatchDailyVideo() {
    const int spinsPerDay = DataLuckyWheel ? DataLuckyWheel->NumberSpinDaily : 0;
    return PlayerPrefs::GetInt("NumberWatchDailyVideo", spinsPerDay);
}
void PlayerDataManager::SetNumberWatchDailyVideo(int value) { PlayerPrefs::SetInt("NumberWatchDailyVideo", value); }
bool PlayerDataManager::GetFreeSpin() { return PlayerPrefs::GetInt("FreeSpin", 1) > 0; }
void PlayerDataManager::SetFreeSpin(bool value) { PlayerPrefs::SetInt("FreeSpin", value ? 1 : 0); }
int PlayerDataManager::GetNumberWatchVideoSpin() { return PlayerPrefs::GetInt("NumberWatchVideoSpin", 0); }
void PlayerDataManager::SetNumberWatchVideoSpin(int value) { PlayerPrefs::SetInt("NumberWatchVideoSpin", value); }
std::string PlayerDataManager::GetTimeLoginSpinFreeWheel() { return PlayerPrefs::GetString("TimeSpinFreeWheel", ""); }
void PlayerDataManager::SetTimeLoginSpinFreeWheel(std::string_view time) { PlayerPrefs::SetString("TimeSpinFreeWheel", time); }
std::string PlayerDataManager::GetTimeLoginSpinVideo() { return PlayerPrefs::GetString("TimeLoginSpinVideo", ""); }
void PlayerDataManager::SetTimeLoginSpinVideo(std::string_view time) { PlayerPrefs::SetString("TimeLoginSpinVideo", time); }
// Does not use ReadIndex, because its fallback of 0 is a real slot and would turn a damaged value
// into a prize. Without the wheel asset there are 0 slots, so even a valid pending slot reads as
// -1; it stays stored and shows up once the asset is set.
int PlayerDataManager::GetLuckyWheelPrize() {
    const int slot = PlayerPrefs::GetInt("LuckyWheelPrize", -1);
    const int slots = DataLuckyWheel ? static_cast<int>(DataLuckyWheel->ListDataRewrds.size()) : 0;
    return slot >= 0 && slot < slots ? slot : -1;
}
void PlayerDataManager::SetLuckyWheelPrize(int slot) { PlayerPrefs::SetInt("LuckyWheelPrize", slot); }

bool PlayerDataManager::GetSoundSetting() { return PlayerPrefs::GetInt("SoundSetting", 1) == 1; }
void PlayerDataManager::SetSoundSetting(bool value) { PlayerPrefs::SetInt("SoundSetting", value ? 1 : 0); }
bool PlayerDataManager::GetMusicSetting() { return PlayerPrefs::GetInt("MusicSetting", 1) == 1; }
void PlayerDataManager::SetMusicSetting(bool value) { PlayerPrefs::SetInt("MusicSetting", value ? 1 : 0); }
int PlayerDataManager::GetVibrationSetting() { return PlayerPrefs::GetInt("Vibration", 0); }
void PlayerDataManager::SetVibrationSetting(int value) { PlayerPrefs::SetInt("Vibration", value); }

std::string PlayerDataManager::GetTimeLoginOpenGift() { return PlayerPrefs::GetString("TimeLoginOpenGift", ""); }
void PlayerDataManager::SetTimeLoginOpenGift(std::string_view time) { PlayerPrefs::SetString("TimeLoginOpenGift", time); }

int PlayerDataManager::GetDataIdItemUse() { return ReadIndex("IdItemWeightUse", WeightCount()); }
void PlayerDataManager::SetDataIdItemWeightUse(int id) { PlayerPrefs::SetInt("IdItemWeightUse", id); }
int PlayerDataManager::GetDataIdItemWeight() { return ReadIndex("IdItemWeight", WeightCount()); }
void PlayerDataManager::SetDataIdItemWeight(int id) { PlayerPrefs::SetInt("IdItemWeight", id); }
std::string PlayerDataManager::GetDataMuscle() { return PlayerPrefs::GetString("Muscle", "0"); }
void PlayerDataManager::SetDataMuscle(std::string_view value) { PlayerPrefs::SetString("Muscle", value); }
float PlayerDataManager::GetDataSizeMuscle() { return PlayerPrefs::GetFloat("SizeMuscle", 1.5f); }
void PlayerDataManager::SetDataSizeMuscle(float value) { PlayerPrefs::SetFloat("SizeMuscle", value); }

std::optional<DataSize> PlayerDataManager::GetDataSize() {
    // Separates a player with no saved body, which is normal and silent, from a saved text that
    // cannot be parsed, which is logged. Both return nullopt.
    if (!PlayerPrefs::HasKey("DataSize")) return std::nullopt;
    std::optional<game::DataSize> record = DataSize::FromJson(PlayerPrefs::GetString("DataSize", ""));
    if (!record) engine::Debug::LogWarning("DataSize is unreadable: using no body record");
    return record;
}
void PlayerDataManager::SetDataSize(std::string_view json) {
    // Returning before the write keeps the last good record, which an empty text would otherwise
    // replace.
    if (json.empty()) {
        engine::Debug::LogError("DataSize not saved: the body record has no JSON form; the saved one stays");
        return;
    }
    PlayerPrefs::SetString("DataSize", json);
}

int PlayerDataManager::GetDataUpgrade(std::string_view name) {
    // The name picks both the key and the bound: "Air" reads "UpgradeAir" and is checked against
    // the GetCountXAir row.
    return ReadIndex(std::string("Upgrade").append(name), UpgradeLevelCount(name));
}
void PlayerDataManager::SetDataUpgrade(std::string_view name, int level) {
    PlayerPrefs::SetInt(std::string("Upgrade").append(name), level);
}
int PlayerDataManager::GetLvSpeed() { return ReadIndex("LvSpeed", kOpenEnded); }
// Adds to the checked value, so a stored -3 reads as 0 and becomes 1. At the top, 2147483646 still
// passes and is stored as 2147483647, which the next read rejects and returns as 0; the addition
// itself never overflows. SetLvCoin works the same way.
void PlayerDataManager::SetLvSpeed() { PlayerPrefs::SetInt("LvSpeed", GetLvSpeed() + 1); }
int PlayerDataManager::GetLvCoin() { return ReadIndex("LvCoin", kOpenEnded); }
void PlayerDataManager::SetLvCoin() { PlayerPrefs::SetInt("LvCoin", GetLvCoin() + 1); }
std::string PlayerDataManager::GetMoneyUpgrade() { return PlayerPrefs::GetString("MoneyUpgrade", "300|300"); }
void PlayerDataManager::SetMoneyUpgrade(std::string_view value) { PlayerPrefs::SetString("MoneyUpgrade", value); }

int PlayerDataManager::GetShowPopup(int index) { return PlayerPrefs::GetInt(NumberKey("Popup", index), 0); }
void PlayerDataManager::SetShowPopup(int index, int value) { PlayerPrefs::SetInt(NumberKey("Popup", index), value); }
int PlayerDataManager::GetTimeTutUpgrade() { return PlayerPrefs::GetInt("TimeTutUpgrade", 0); }
void PlayerDataManager::SetTimeTutUpgrade(int value) { PlayerPrefs::SetInt("TimeTutUpgrade", value); }
bool PlayerDataManager::IsIdTutLifting(int id) { return PlayerPrefs::GetInt(NumberKey("IdTutLifting", id), 0) == 1; }
void PlayerDataManager::SetIdTutLifting(int id, int value) { PlayerPrefs::SetInt(NumberKey("IdTutLifting", id), value); }
void PlayerDataManager::SetTutMove(int value) { PlayerPrefs::SetInt("TutMove", value); }
int PlayerDataManager::GetTutGacha() { return PlayerPrefs::GetInt("TutGacha", 0); }
void PlayerDataManager::SetTutGacha(int value) { PlayerPrefs::SetInt("TutGacha", value); }

int PlayerDataManager::GetDataNumberAiBattle() { return PlayerPrefs::GetInt("NumberAi", 0); }
void PlayerDataManager::SetDataNumberAiBattle(int value) { PlayerPrefs::SetInt("NumberAi", value); }
std::optional<std::string> PlayerDataManager::GetDataOpponent() { return NullableText("DataOpponent"); }
void PlayerDataManager::SetDataOpponent(std::string_view text) { PlayerPrefs::SetString("DataOpponent", text); }
std::optional<std::string> PlayerDataManager::GetDataRank() { return NullableText("DataRank"); }
void PlayerDataManager::SetDataRank(std::string_view text) { PlayerPrefs::SetString("DataRank", text); }
int PlayerDataManager::GetDataSttYou() { return PlayerPrefs::GetInt("DataSttYou", 50000); }
void PlayerDataManager::SetDataSttYou(int value) { PlayerPrefs::SetInt("DataSttYou", value); }
void PlayerDataManager::SetDataDistanceYou(std::string_view text) { PlayerPrefs::SetString("DataDistanceYou", text); }

// SaveData builds this key, not KindKey, so a change to the key there moves this write too.
void PlayerDataManager::SetDataSkinGame(TypeEquipment kind, std::string_view json) {
    PlayerPrefs::SetString(SaveData::DataSkinGameKey(kind), json);
}
// An id outside the catalogue (a damaged save, a shorter catalogue) reads as none.
int PlayerDataManager::GetIdItemGachaUse(TypeEquipment kind) {
    const std::string key = KindKey("ItemGacha", kind);
    const int id = PlayerPrefs::GetInt(key, -1);
    const GameManager* manager = GameManager::Instance;
    const DataGacha* gacha = manager ? manager->DataGacha.get() : nullptr;
    // -1 means nothing is equipped and needs no lookup. Without a catalogue the id cannot be
    // judged, so it is returned as stored. A rejected id is not erased, so it counts again if the
    // catalogue regains the item.
    if (id == -1 || !gacha || gacha->GetItemIndex(kind, id)) return id;
    engine::Debug::LogWarning(fmt::format("Saved {} is {}, not in the catalogue: reading none", key, id));
    return -1;
}
// The equipped pet or wing has two keys; the reward track's cosmetic key follows the gacha's.
void PlayerDataManager::SetIdItemGachaUse(TypeEquipment kind, int id) {
    // Lives until the function returns, so the two writes below commit as one and a kill cannot
    // leave the keys with different ids. Inside a caller's Group, they wait for the outer one to
    // end.
    Group group;
    PlayerPrefs::SetInt(KindKey("ItemGacha", kind), id);
    if (IsGachaKind(kind)) PlayerPrefs::SetInt(KindKey("DataEquipSkin", kind), id);
}

std::string PlayerDataManager::GetChestReward() { return PlayerPrefs::GetString("ChestReward", "0"); }
void PlayerDataManager::SetChestReward(std::string_view value) { PlayerPrefs::SetString("ChestReward", value); }
int PlayerDataManager::GetTimeChest() { return PlayerPrefs::GetInt("ChestRewardTime", 0); }
void PlayerDataManager::SetTimeChest(int value) { PlayerPrefs::SetInt("ChestRewardTime", value); }

ZephyrDataLevel PlayerDataManager::GetDataLevel(const LevelConstraint& levelConstraint) {
    const std::string text = PlayerPrefs::GetString("DataLevel", "");
    // An absent key and an empty text both start a new record without a warning. The new record is
    // not written here; it reaches the store only through SetDataLevel.
    if (text.empty()) return ZephyrDataLevel(levelConstraint);
    std::optional<ZephyrDataLevel> record = ZephyrDataLevel::FromJson(text);
    // A readable record is returned as parsed, without levelConstraint, which is used only to
    // build new ones. The move takes the record out of the optional instead of copying it.
    if (record) return std::move(*record);
    // The word "null" stands for no record, so it starts a new one silently when it yields none;
    // other unreadable text is logged first.
    if (text != "null") engine::Debug::LogWarning("DataLevel is unreadable: starting a new level record");
    return ZephyrDataLevel(levelConstraint);
}

void PlayerDataManager::SetDataLevel(ZephyrDataLevel& record) { PlayerPrefs::SetString("DataLevel", record.ToJson()); }

}  // namespace game
