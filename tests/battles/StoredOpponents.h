#pragma once
#include <string>

#include "battles/DataOpponent.h"
#include "engine/prefs/PlayerPrefs.h"

namespace game::battles_test {

// A pending battle as a matching stores it: `bots` bot records ("Bot0", "Bot1", ...), each with
// `limit`, and the player's record last; "NumberAi" says `bots`.
inline void StoreOpponents(int bots, float limit = 370.0f) {
    std::string list;
    for (int i = 0; i < bots; ++i) {
        DataOpponent bot;
        bot.nameOpponent = "Bot" + std::to_string(i);
        bot.powerAir = 1.1f;
        bot.powerSize = 1.1f;
        bot.powerSizeText = "1";
        bot.sizeMaxBalloon = limit;
        list += bot.ToJson() + DataOpponent::kSeparator;
    }
    DataOpponent player;
    player.powerAir = 1.1f;
    player.powerSize = 1.1f;
    player.powerSizeText = "1";
    player.sizeMaxBalloon = limit + 10;
    list += player.ToJson();
    engine::PlayerPrefs::SetString("DataOpponent", list);
    engine::PlayerPrefs::SetInt("NumberAi", bots);
}

}  // namespace game::battles_test
