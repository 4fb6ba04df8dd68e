/*
 * Gives each object an id and a life token, and hands destruction, scene moves and template
 * building to the Runtime.
 */
#include "engine/core/Object.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {
std::int64_t nextInstanceId = 1;
}

Object::Object() : token(std::make_shared<LifeToken>()), instanceId(nextInstanceId++) {}

// Refs hold this same token, so they read null from here on. Derived destructors have already run
// by now, with the token still alive.
Object::~Object() { token->alive = false; }

void Object::Destroy(Object* object, float delaySeconds) {
    if (object) Runtime::Get().RequestDestroy(*object, delaySeconds);
}

void Object::DestroyImmediate(Object* object) {
    if (object) Runtime::Get().DestroyNow(*object);
}

void Object::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    if (object->transform()->parent()) {
        Debug::LogWarning("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
        return;
    }
    Runtime& runtime = Runtime::Get();
    runtime.MoveToScene(*object, runtime.dontDestroyScene());
}

GameObject* Object::Instantiate(const Prefab* prefab, Transform* parent) {
    if (!prefab || !prefab->build) {
        Debug::LogError("The Object you want to instantiate is null.");
        return nullptr;
    }
    // Holds back Awake until the scope closes, which is after SetParent below, so hooks find the
    // new tree already under its parent.
    Runtime::BuildScope scope(parent ? parent->gameObject()->scene() : nullptr);
    GameObject* root = prefab->build();
    if (root && parent) root->transform()->SetParent(parent, false);
    return root;
}

}  // namespace engine
