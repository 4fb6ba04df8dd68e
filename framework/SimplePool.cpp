/*
 * Hands out instances of a template and takes them back for reuse, with one Pool per template
 * address. The static Spawn makes the pool on first demand and passes the call on; the PoolMember
 * put on a new instance leads the static Despawn back to that same pool. An instance enters the
 * pool's queue when Despawn deactivates it.
 */
#include "framework/SimplePool.h"

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "framework/PrefabStorage.h"

namespace game {
namespace {
void MoveUnderStorage(engine::GameObject& obj) {
    if (PrefabStorage* storage = PrefabStorage::Instance()) obj.transform()->SetParent(storage->transform(), true);
    else engine::Debug::LogWarning("SimplePool: no PrefabStorage is loaded; '" + obj.name + "' stays where it is");
}
}  // namespace

engine::GameObject* SimplePool::Pool::Spawn(const engine::Vector3& position, const engine::Quaternion& rotation,
                                            bool isActive) {
    engine::GameObject* obj = nullptr;
    // Idle objects can be destroyed while they wait, so dead references are dropped until a live
    // one turns up or the queue is empty.
    while (!obj && !inactive.empty()) {
        obj = inactive.front().get();  // null when destroyed meanwhile
        inactive.pop_front();
    }
    if (!obj) {
        // One scope, so that the new object's components awake at their pose and pooled.
        engine::Runtime::BuildScope scope;
        obj = engine::Object::Instantiate(prefab);
        if (!obj) return nullptr;
        obj->transform()->SetPosition(position);
        obj->transform()->SetRotation(rotation);
        MoveUnderStorage(*obj);
        obj->AddComponent<PoolMember>()->myPool = this;
    }
    // A reused instance still has the pose of its last use, so it is placed before SetActive.
    obj->transform()->SetPosition(position);
    obj->transform()->SetRotation(rotation);
    obj->SetActive(isActive);
    return obj;
}

void SimplePool::Pool::Despawn(engine::GameObject* obj) {
    // A second Despawn finds the object inactive and skips the queue; queued twice, it could be
    // handed to two callers at once.
    if (obj->activeSelf()) {
        obj->SetActive(false);
        inactive.emplace_back(obj);
    }
    MoveUnderStorage(*obj);
}

engine::GameObject* SimplePool::Spawn(const engine::Prefab* prefab, bool isActive) {
    return Spawn(prefab, engine::Vector3::zero(), engine::Quaternion::identity(), isActive);
}

engine::GameObject* SimplePool::Spawn(const engine::Prefab* prefab, const engine::Vector3& position,
                                      const engine::Quaternion& rotation, bool isActive) {
    if (!prefab) {
        engine::Debug::LogError("SimplePool: cannot spawn a null template");
        return nullptr;
    }
    Init(prefab, DEFAULT_POOL_SIZE);
    return Pools().at(prefab)->Spawn(position, rotation, isActive);
}

void SimplePool::Despawn(engine::GameObject* obj) {
    if (!obj) return;
    PoolMember* member = obj->GetComponent<PoolMember>();
    if (!member || !member->myPool) {
        engine::Object::Destroy(obj);
        return;
    }
    member->myPool->Despawn(obj);
}

void SimplePool::Init(const engine::Prefab* prefab, int /*qty*/) {
    // Each Pool sits in its own allocation, so the myPool pointers stay valid when the map grows;
    // entries are not erased.
    if (prefab && !Pools().contains(prefab)) Pools().emplace(prefab, std::make_unique<Pool>(prefab));
}

std::unordered_map<const engine::Prefab*, std::unique_ptr<SimplePool::Pool>>& SimplePool::Pools() {
    static std::unordered_map<const engine::Prefab*, std::unique_ptr<Pool>> pools;
    return pools;
}

}  // namespace game
