#pragma once
#include <optional>

#include "gameplay/TypeBuff.h"

namespace game {

// What a gym offer pays once its advert has paid (or, for the tutorial's first double hand, at
// once), whichever channel made the offer: a popup, a booster, a bubble or a lobby button. The
// timed kinds start their boost on the gym figure, which shows its cooldown icon; gems pay 50 to
// 99 and close the gem offer; x2 luck rolls a top-tier pet or wing. Every kind then plays the
// sound PickBuff and adds the 5 gems of an advert reward.
class BuffReward {
public:
    static constexpr int kVideoGems = 5;
    static constexpr float kAutoClickSeconds = 60.0f;

    BuffReward() = delete;

    // `luckIsPet`: the kind of the x2-luck offer shown; none draws pet or wing with equal chance.
    static void Give(TypeBuff kind, std::optional<bool> luckIsPet = std::nullopt);
    // The free video roll of a top-tier pet (true) or wing on the roll screen; with none in the
    // catalogue it logs "Null roi" and gives nothing.
    static void RollX2Luck(bool isPet);
};

}  // namespace game
