#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/DataRewardLuckyWheel.h"
#include "engine/json/Json.h"
#include "framework/GameTypes.h"
#include "screens/RewardEndGame.h"

namespace game {

// The lucky wheel's tuning (content/data/lucky_wheel.json), held by the player data gateway:
// the advert spins a day, the slot prizes in slot order and the milestones of its spin bar.
class DataLuckyWheel {
public:
    static constexpr int kSlots = 8;

    int NumberSpinDaily = 0;                          // advert spins per day
    std::vector<DataRewardLuckyWheel> ListDataRewrds;  // the slot prizes, eight, in slot order
    std::vector<RewardEndGame> ListDataReceiveFrees;  // the bar's milestones, in cell order

    // A uniform random slot index in [0, the number of slot prizes).
    int GetIdLuckyWheel() const;

    // The cosmetic kind a prize grants (HAT, SKIN, PET); none for the gold kinds.
    static std::optional<TypeEquipment> CosmeticOf(TypeGift type);

    // {"NumberSpinDaily": 3, "ListDataRewrds": [{"Type": 0, "IdType": 0, "Amount": 100,
    // "NumberCoinReplace": 0}, ...], "ListDataReceiveFrees": [reward track rows]}; null with
    // `error` set for a negative daily count, other than eight slots, a kind outside TypeGift, a
    // negative id or amount, or a milestone the reward track would refuse.
    static std::shared_ptr<DataLuckyWheel> FromJson(const engine::Json& json, std::string& error);
};

}  // namespace game
