/*
 * Each enable starts a timed coroutine that puts the object away as typeDestroy says; a disable
 * before then stops it, so the next enable waits the full delay again.
 */
#include "framework/AutoDestructor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "framework/SimplePool.h"

namespace game {

void AutoDestructor::OnEnable() { pending = StartCoroutine(DestroyLater()); }

void AutoDestructor::OnDisable() {
    StopCoroutine(pending);
    pending = {};
}

engine::Routine AutoDestructor::DestroyLater() {
    co_await engine::Wait(timeDestroy);
    // Cleared before the action, which can disable this component: OnDisable must not stop the
    // coroutine that is still running.
    pending = {};
    DestroyAction();
}

void AutoDestructor::DestroyAction() {
    switch (typeDestroy) {
        case TypeDestroy::PutToPool: SimplePool::Despawn(gameObject()); break;
        case TypeDestroy::Destroy: engine::Object::Destroy(gameObject()); break;
        case TypeDestroy::Disable: gameObject()->SetActive(false); break;
    }
}

}  // namespace game
