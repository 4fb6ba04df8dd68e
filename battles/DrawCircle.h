#pragma once
#include "engine/core/Component.h"

namespace game {

// A round area around its object's position, from which random points are drawn.
class DrawCircle : public engine::Component {
public:
    float radius = 1.0f;
};

}  // namespace game
