#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace game {

// The bot manager of the open world. Only the player's entry point is here; the walkers, their
// areas and the tutorial guides come with the open world.
class MobManager : public engine::Component {
public:
    // Where the player's figure stands when the open world is entered: the origin until the
    // standing areas are set up.
    engine::Vector3 GetPointLobbyRandom() const;
};

}  // namespace game
