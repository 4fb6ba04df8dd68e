#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

// A box of `size` around `center` (scaled with the object, kept axis-aligned) cut out of the
// navigation mesh, with the agents' clearance around it.
class NavMeshObstacle : public Component {
public:
    Vector3 center;
    Vector3 size = Vector3::one();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
