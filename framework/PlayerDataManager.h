#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/Action.h"
#include "framework/DataSize.h"
#include "framework/DataTexture.h"
#include "framework/GameTypes.h"
#include "framework/IDataSkin.h"
#include "framework/LevelConstraint.h"
#include "framework/ZephyrDataLevel.h"

namespace game {

class DataTextureSkin;
class DataRewardEndGame;
class DataLuckyWheel;

// The gateway to the player's saved state in the preference store: one get and one set per saved
// value, each with its key and default. Nothing is cached: every get reads the store and every set
// writes it at once. A key that was never written reads as its default, and so does a saved index
// or level outside its table.
class PlayerDataManager : public engine::Component, public IDataSkin {
public:
    static inline engine::Ref<PlayerDataManager> Instance;  // the one created last, while it exists

    // Every game step that moves value between saved keys holds one group over all its writes, so
    // that a kill leaves the state before the step or the state after it, never one in between:
    // the sale, the weight purchase, the upgrades, the advert payouts and GameManager.SaveData, and
    // the shop, gacha, wheel and chests as they come. Groups nest; the outermost one commits as it ends.
    using Group = engine::PlayerPrefs::Batch;

    // Raised by the wallet after a currency changes.
    Action<TypeItem> actionUITop;

    // Data assets several screens read; set with the content.
    std::shared_ptr<game::DataTexture> DataTexture;
    std::shared_ptr<game::DataTextureSkin> DataTextureSkin;
    std::shared_ptr<game::DataRewardEndGame> DataRewardEndGame;
    std::shared_ptr<game::DataLuckyWheel> DataLuckyWheel;

    void Awake() override;
    void OnDestroy() override;

    // Player and first run.
    std::string GetDataNameYou();
    void SetDataNameYou(std::string_view name);
    bool IsSkinNoob();
    void SetDataSkinNoob(int value);

    // Cosmetics: kind names are parts of the keys.
    int GetIdEquipSkin(TypeEquipment kind) override;
    void SetIdEquipSkin(TypeEquipment kind, int id) override;
    bool GetUnlockSkin(TypeEquipment kind, int id);
    void SetUnlockSkin(TypeEquipment kind, int id) override;
    // Owned but not worn: a gift the player puts on from the shop.
    void SetOwnedSkin(TypeEquipment kind, int id);

    // Wallet (through Profile).
    int GetGold();
    void SetGold(int value);
    std::string GetMoney();
    void SetMoney(std::string_view value);  // an empty text is stored as "0"
    int GetKey();
    void SetKey(int value);
    int GetGem();
    void SetGem(int value);

    // End-game reward track.
    int GetCurrentIndexRewardEndGame();
    void SetCurrentIndexRewardEndGame(int index);
    int GetProcessReceiveRewardEndGame();
    void SetProcessReceiveRewardEndGame(int value);

    // Lucky wheel.
    int GetNumberWatchDailyVideo();  // defaults to the wheel's daily spins (0 without the asset)
    void SetNumberWatchDailyVideo(int value);
    bool GetFreeSpin();
    void SetFreeSpin(bool value);
    int GetNumberWatchVideoSpin();
    void SetNumberWatchVideoSpin(int value);
    std::string GetTimeLoginSpinFreeWheel();
    void SetTimeLoginSpinFreeWheel(std::string_view time);
    std::string GetTimeLoginSpinVideo();
    void SetTimeLoginSpinVideo(std::string_view time);
    // The slot of a spin not paid yet (stored with the spin, cleared by its payout); -1 for none,
    // and for a slot outside the wheel's prizes.
    int GetLuckyWheelPrize();
    void SetLuckyWheelPrize(int slot);

    // Settings.
    bool GetSoundSetting();
    void SetSoundSetting(bool value);
    bool GetMusicSetting();
    void SetMusicSetting(bool value);
    int GetVibrationSetting();  // 0 vibration on, 1 off
    void SetVibrationSetting(int value);

    std::string GetTimeLoginOpenGift();
    void SetTimeLoginOpenGift(std::string_view time);

    // Weights and the gym body. The weight indexes read 0 outside the weights table.
    int GetDataIdItemUse();
    void SetDataIdItemWeightUse(int id);
    int GetDataIdItemWeight();
    void SetDataIdItemWeight(int id);
    std::string GetDataMuscle();
    void SetDataMuscle(std::string_view value);
    float GetDataSizeMuscle();
    void SetDataSizeMuscle(float value);
    std::optional<game::DataSize> GetDataSize();  // nullopt when absent or unreadable
    void SetDataSize(std::string_view json);  // an empty text (a record with no JSON form) is refused

    // Upgrades. A level reads 0 outside 0..the row's levels; the open-ended ones below the int's end.
    int GetDataUpgrade(std::string_view name);
    void SetDataUpgrade(std::string_view name, int level);
    int GetLvSpeed();
    void SetLvSpeed();  // one level more
    int GetLvCoin();
    void SetLvCoin();  // one level more
    std::string GetMoneyUpgrade();
    void SetMoneyUpgrade(std::string_view value);

    // Gym offers and tutorial.
    int GetShowPopup(int index);
    void SetShowPopup(int index, int value);
    int GetTimeTutUpgrade();
    void SetTimeTutUpgrade(int value);
    bool IsIdTutLifting(int id);
    void SetIdTutLifting(int id, int value);
    void SetTutMove(int value);
    // 1 once the stand tutorial has ended with its first roll's claim: it does not start again.
    int GetTutGacha();
    void SetTutGacha(int value);

    // Opponents and leaderboard.
    int GetDataNumberAiBattle();
    void SetDataNumberAiBattle(int value);
    std::optional<std::string> GetDataOpponent();  // nullopt for "null"
    void SetDataOpponent(std::string_view text);
    std::optional<std::string> GetDataRank();  // nullopt for "null"
    void SetDataRank(std::string_view text);
    int GetDataSttYou();
    void SetDataSttYou(int value);
    void SetDataDistanceYou(std::string_view text);

    // Gacha collections. The equipped pet and wing are read from "ItemGacha" + kind (-1 none, and
    // for an id the catalogue lacks); every write also writes "DataEquipSkin" + kind, and
    // SetIdEquipSkin of Pet or Wing writes both, so the two keys never disagree.
    void SetDataSkinGame(TypeEquipment kind, std::string_view json);
    int GetIdItemGachaUse(TypeEquipment kind);
    void SetIdItemGachaUse(TypeEquipment kind, int id);

    // The gym's idle chest.
    std::string GetChestReward();
    void SetChestReward(std::string_view value);
    int GetTimeChest();
    void SetTimeChest(int value);

    // The level record: a new one (built with levelConstraint) when "DataLevel" is empty or unreadable.
    ZephyrDataLevel GetDataLevel(const LevelConstraint& levelConstraint);
    void SetDataLevel(ZephyrDataLevel& record);
};

}  // namespace game
