#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace game {

// One flying coin of the sell effect: a burst to a random point, then a chase of a waypoint that
// itself flies to the money counter. The game manager makes and pools them.
class CoinMoveUI : public engine::Component {
public:
    static constexpr float kBurstRange = 200.0f;   // the waypoint's reach on each screen axis
    static constexpr float kBurstSpeed = 1200.0f;  // units per second
    static constexpr float kBurstEnd = 20.0f;      // the burst ends this close to the waypoint
    static constexpr float kFlySpeed = 2000.0f;
    static constexpr float kDestinationShift = 250.0f;  // left of the money icon's parent

    engine::Vector3 posDich;  // destination, local
    engine::Vector3 posCong;  // the moving waypoint, local
    bool isMoveDich = false;  // flying
    bool isCoinCreate = false;  // in the burst phase

    // Registers with the coin pool, takes its destination and launches.
    void Awake() override;
    void Update() override;
    // Launches the coin: a new burst from a random point.
    void SetCoinMove();
};

}  // namespace game
