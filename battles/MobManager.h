#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace game {

// The bot manager of the open world. Only the player's entry point is here.
// LATER(walkers): the walkers, their areas and the tutorial guides (isTutBattle).
class MobManager : public engine::Component {
public:
    // Where the player's figure stands when the open world is entered.
    // LATER(walkers): a random standing area; the origin until then.
    engine::Vector3 GetPointLobbyRandom() const;
};

}  // namespace game
