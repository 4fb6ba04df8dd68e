#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "screens/RewardEndGame.h"

namespace game {

// The end-game reward track, in track order, held by the player data gateway.
class DataRewardEndGame {
public:
    std::vector<RewardEndGame> Datas;

    // {"Datas": [{"Type": 2, "Id": 3, "NumberWin": 2, "NumberCoinReplace": 500}, ...]}; null with
    // `error` set for an unknown type, a negative id or coin amount, or fewer than one win needed.
    static std::shared_ptr<DataRewardEndGame> FromJson(const engine::Json& json, std::string& error);
};

}  // namespace game
