#pragma once
#include <deque>
#include <memory>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace game {

// Reusable instances per object template. Instances, idle or in use, hang under
// PrefabStorage's transform; an idle one is handed out again before a new one is built.
class SimplePool {
public:
    static constexpr int DEFAULT_POOL_SIZE = 3;  // the quantity of a pool made on demand

    // The instances of one template.
    class Pool {
    public:
        explicit Pool(const engine::Prefab* prefab) : prefab(prefab) {}

        // The oldest live idle instance, or a new one; placed, then (de)activated.
        engine::GameObject* Spawn(const engine::Vector3& position, const engine::Quaternion& rotation, bool isActive);
        // Takes an instance back: an active one is deactivated and queued (so once only).
        void Despawn(engine::GameObject* obj);

    private:
        std::deque<engine::Ref<engine::GameObject>> inactive;  // first in, first out
        const engine::Prefab* prefab;
    };

    // Marks an instance made by a pool.
    class PoolMember : public engine::Component {
    public:
        Pool* myPool = nullptr;
    };

    // An instance at the world origin with no rotation.
    static engine::GameObject* Spawn(const engine::Prefab* prefab, bool isActive);
    static engine::GameObject* Spawn(const engine::Prefab* prefab, const engine::Vector3& position,
                                     const engine::Quaternion& rotation, bool isActive);
    // Returns an instance to its pool; an object that no pool made is destroyed. Null does nothing.
    static void Despawn(engine::GameObject* obj);
    // Makes the template's pool if it has none; `qty` builds nothing ahead.
    static void Init(const engine::Prefab* prefab, int qty);

private:
    static std::unordered_map<const engine::Prefab*, std::unique_ptr<Pool>>& Pools();
};

}  // namespace game
