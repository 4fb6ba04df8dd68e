/*
 * Gives a scene its identity and picks parentless objects, skipping emptied slots.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace engine {

Scene::Scene(int index, std::string sceneName) : buildIndex(index), name(std::move(sceneName)) {}
// Defined here because deleting the owned objects needs GameObject's full definition.
Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& object : objects)
        if (object && !object->transform()->parent()) roots.push_back(object.get());
    return roots;
}

}  // namespace engine
