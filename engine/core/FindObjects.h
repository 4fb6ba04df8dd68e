/*
 * Searches the loaded scenes for components by type, walking scenes, then objects, then each
 * object's components. Without `includeInactive`, both the object must be active in the hierarchy
 * and the component itself enabled.
 */
#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

// Components of a type across the loaded scenes, in call order.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> found;
    for (const auto& scene : Runtime::Get().scenes())
        for (const auto& object : scene->allObjects()) {
            // Objects waiting to be destroyed are skipped even with `includeInactive`;
            // GetComponents does the same for single components.
            if (!object || object->IsDestroyPending()) continue;
            if (!includeInactive && !object->activeInHierarchy()) continue;
            for (T* match : object->template GetComponents<T>())
                if (includeInactive || match->enabled()) found.push_back(match);
        }
    return found;
}

// The same walk and filters as FindObjectsOfType, but it stops at the first match and builds no
// list across the scenes.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    for (const auto& scene : Runtime::Get().scenes())
        for (const auto& object : scene->allObjects()) {
            if (!object || object->IsDestroyPending()) continue;
            if (!includeInactive && !object->activeInHierarchy()) continue;
            for (T* match : object->template GetComponents<T>())
                if (includeInactive || match->enabled()) return match;
        }
    return nullptr;
}

}  // namespace engine
