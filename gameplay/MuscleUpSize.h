#pragma once
#include "engine/render/Texture.h"

namespace game {

// One growth tier of the gym body.
struct MuscleUpSize {
    int lv = 0;                  // the tier number, equal to the row's index
    float sizeMax = 0.0f;        // the body scale above which this tier is reached
    float sizeTarget = 1.0f;     // the scale the body is raised to on reaching it (all axes)
    int modelIndex = 0;          // the model variant shown from this tier on
    int indexSkin = 15;          // the skin index recorded on reaching it
    engine::Texture skinUp;      // the body skin applied on reaching it
};

}  // namespace game
