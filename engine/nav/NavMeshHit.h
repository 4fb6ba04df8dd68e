#pragma once
#include "engine/math/Vector3.h"

namespace engine {

// The result of a sample onto the navigation mesh.
struct NavMeshHit {
    Vector3 position;      // the nearest point of the mesh; infinite when nothing was found
    float distance = 0;    // from the sampled point
    bool hit = false;
};

}  // namespace engine
