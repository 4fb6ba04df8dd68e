/*
 * Keeps one storage component reachable: Awake stores it, and Instance searches the loaded objects
 * only while nothing is stored.
 */
#include "framework/PrefabStorage.h"

#include <cstddef>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/FindObjects.h"

namespace game {

PrefabStorage* PrefabStorage::Instance() {
    if (instance) return instance.get();
    std::vector<PrefabStorage*> found = engine::FindObjectsOfType<PrefabStorage>();
    if (found.empty()) return nullptr;
    instance = found.front();
    // Starts at 1 because the first one found has just become the instance and must survive.
    for (std::size_t i = 1; i < found.size(); ++i) {
        engine::Debug::LogWarning("There shouldn't be more than one PrefabStorage!");
        engine::Object::Destroy(found[i]);
    }
    return instance.get();
}

void PrefabStorage::Awake() { instance = this; }

}  // namespace game
