#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace game {

// A camera mover that glides along its own forward axis at `speed` units per second: it advances
// by the forward's z part while its x and y stay one frame's step away from where it started.
class CameraFollow : public engine::Component {
public:
    float speed = 0;
    engine::Vector3 posNew;  // the start position; z follows the object

    void Start() override;
    void Update() override;
};

}  // namespace game
