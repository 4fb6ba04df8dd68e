#pragma once
#include "engine/core/Component.h"

namespace game {

class BalloonRacingController;
class PlayerDataManager;

// The matching screen. Only the seating of the battle map is here, and only as far as the pump
// battle needs it to start: the player's slot 0, the crowd and the battle's start. Drawing the
// opponents, the search view and the bots' seats come with the matching screen.
class Matching : public engine::Component {
public:
    // Seats the battle on the battle map and starts the pump battle.
    static void SetOpponent(PlayerDataManager& dataManager, BalloonRacingController& racingController);
};

}  // namespace game
