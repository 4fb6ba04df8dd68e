#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace game {

// Turns its object at a steady rate around each world axis.
class Spinner : public engine::Component {
public:
    engine::Vector3 rotationSpeed{0.0f, 120.0f, 0.0f};  // degrees per second per axis

    void OnEnable() override;
    void Update() override;

private:
    engine::Vector3 lastEulerAngles;  // accumulated, so the angles never wrap mid-turn
};

}  // namespace game
