#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class BoxPointTarget;

// The race track's scenery: during the player's flight it scrolls backwards, slowing linearly
// from its set speed to 0 over that flight. It holds the track's distance boxes in track order.
class MapMove : public engine::Component {
public:
    float speedMoveSetting = 0;
    float speedMove = 0;
    float timeMoveSetting = 0, timeMove = 0;
    bool isMove = false;
    std::vector<engine::Ref<BoxPointTarget>> boxPointTargets;

    // Scrolls for `timeMove` seconds.
    void SetRacing(float timeMove);

    void Update() override;
};

}  // namespace game
