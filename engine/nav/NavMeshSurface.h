#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

// Walkable ground: the top face of a box of `size` around `center`, scaled with the object and
// kept axis-aligned. The navigation mesh is built from the surfaces and obstacles in play; it is
// rebuilt before the next query or frame whenever one joins or leaves.
class NavMeshSurface : public Component {
public:
    Vector3 center;
    Vector3 size{10, 0, 10};

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
