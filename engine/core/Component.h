#pragma once
#include <string>

#include "engine/core/ComponentCast.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Collider;
class GameObject;
class Transform;
struct ControllerColliderHit;

// A behaviour attached to a game object. The runtime calls the virtual hooks at the
// original engine's moments; see Runtime for the order within a frame.
class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return owner; }
    Transform* transform() const;
    const std::string& name() const;

    bool enabled() const { return isEnabled; }
    void SetEnabled(bool value);
    // Enabled, awoken and on an object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Starts a routine; it runs at once up to its first wait. Returns a handle for StopCoroutine.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& routine);
    void StopAllCoroutines();

    template <class T>
    T* GetComponent() const;

    // This component as a T, as dynamic_cast gives it, or null.
    template <class T>
    T* As() const {
        return ComponentCast::To<T>(const_cast<Component*>(this), classId);
    }

    // Life-cycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Physics hooks, sent to every component of the object (disabled ones too): triggers after
    // a fixed step, controller hits during CharacterController::Move.
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerStay(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}
    virtual void OnControllerColliderHit(const ControllerColliderHit& /*hit*/) {}

private:
    friend class FrameHookLists;
    friend class GameObject;
    friend class Runtime;
    GameObject* owner = nullptr;
    std::uint32_t classId = ComponentCast::kNoClass;  // set when it joins its object
    bool isEnabled = true;
    bool awoken = false;
    bool started = false;
    bool startQueued = false;
    bool enableSent = false;  // OnEnable has run, and no OnDisable since
    std::uint8_t frameHooks = kAllFrameHooks;  // those of its class's own, set when it joins its object
};

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {
template <class T>
T* Component::GetComponent() const {
    return owner->GetComponent<T>();
}
}  // namespace engine
