#pragma once
#include "engine/core/Component.h"

namespace game {

// The open world's content that starts the battle guide with the tutorial's challenge hints: on its
// first frame, once the walk to the gym is recorded and while the first challenge is not.
class TutBattleStart : public engine::Component {
public:
    void Start() override;
};

}  // namespace game
