#pragma once
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// What a ray struck first. Plain pointers: read it within the call that made it.
struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0;

    Rigidbody* rigidbody() const;
    // The struck body's transform, else the collider's.
    Transform* transform() const;
};

}  // namespace engine
