#pragma once
#include "framework/GameTypes.h"

namespace game {

// One reward of the end-game track, the wheel's milestones or the gift box.
struct RewardEndGame {
    TypeEquipment Type = TypeEquipment::Mask;
    int Id = 0;
    int NumberWin = 0;          // the wins (or wheel videos) it needs
    int NumberCoinReplace = 0;  // gold given instead when the item is already owned
};

// How the reward popup offers a reward.
enum class TypeDialogReward { LUCKY_WHEEL = 0, END_GAME = 1 };

}  // namespace game
