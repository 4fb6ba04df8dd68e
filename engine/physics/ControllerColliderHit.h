#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {

class CharacterController;
class Collider;
class GameObject;
class Rigidbody;
class Transform;

// A solid collider that a character controller ran into during one Move.
struct ControllerColliderHit {
    Ref<CharacterController> controller;
    Ref<Collider> collider;
    Vector3 point;          // on the collider's surface
    Vector3 normal;         // of that surface, toward the controller
    Vector3 moveDirection;  // of the move, normalised
    float moveLength = 0;   // of the move as asked

    GameObject* gameObject() const;
    Transform* transform() const;
    Rigidbody* rigidbody() const;
};

}  // namespace engine
