#pragma once
#include "engine/core/Component.h"

namespace game {

// Stands in for the cord that ties a battle balloon to its anchor: each fixed step pulls the
// balloon's body back toward the anchor with a spring, so a stroke's push makes it bob and the
// body's drag settles it. A kinematic body (a popped balloon) is left alone.
class BalloonCord : public engine::Component {
public:
    float stiffness = 40.0f;  // pull per unit of distance, as an acceleration

    void FixedUpdate() override;
};

}  // namespace game
