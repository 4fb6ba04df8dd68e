#pragma once

namespace game {

// The lucky wheel's tuning, held by the player data gateway. The slot prizes come with the wheel.
class DataLuckyWheel {
public:
    int NumberSpinDaily = 0;  // advert spins per day
};

}  // namespace game
