/*
 * Keeps a process-wide table of scene builders by build index and passes scene requests on to the
 * current runtime. Registration and lookup touch just the table, so they work before a runtime
 * exists. Queueing loads and reading the loaded scenes go through Runtime::Get, which throws
 * without one.
 */
#include "engine/core/SceneManager.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"

namespace engine {
namespace {
std::map<int, SceneRegistry::Entry>& Entries() {
    // Constructed on first call, so a registration from another file's static initializer still
    // finds it ready.
    static std::map<int, SceneRegistry::Entry> entries;
    return entries;
}
}  // namespace

void SceneRegistry::Add(Entry entry) {
    int index = entry.buildIndex;
    // Registering an index again replaces its earlier entry.
    Entries()[index] = std::move(entry);
}

const SceneRegistry::Entry* SceneRegistry::Find(int buildIndex) {
    auto found = Entries().find(buildIndex);
    return found == Entries().end() ? nullptr : &found->second;
}

void SceneManager::RegisterScene(int buildIndex, std::string name, Builder builder) {
    SceneRegistry::Add({buildIndex, std::move(name), std::move(builder)});
}

bool SceneManager::HasScene(int buildIndex) { return SceneRegistry::Find(buildIndex) != nullptr; }

int SceneManager::sceneCountInBuildSettings() {
    // With 0, 1 and 3 registered, this stops at the gap and returns 2.
    int count = 0;
    while (HasScene(count)) ++count;
    return count;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    return Runtime::Get().QueueLoad(buildIndex, mode, false);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(int buildIndex) {
    return Runtime::Get().QueueLoad(buildIndex, LoadSceneMode::Additive, true);
}

Scene* SceneManager::GetActiveScene() { return Runtime::Get().ActiveScene(); }

bool SceneManager::SetActiveScene(Scene* scene) {
    if (!scene || !scene->isLoaded()) return false;
    Runtime::Get().activeScene = scene;
    return true;
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) { return Runtime::Get().LoadedScene(buildIndex); }

int SceneManager::sceneCount() { return static_cast<int>(Runtime::Get().scenes().size()) - 1; }

Scene* SceneManager::GetSceneAt(int index) {
    const auto& scenes = Runtime::Get().scenes();
    // Slot 0 holds the kept-objects scene, so public indices are shifted by one: with three slots,
    // 0 and 1 are valid and 2 gives null.
    if (index < 0 || index + 1 >= static_cast<int>(scenes.size())) return nullptr;
    return scenes[index + 1].get();
}

bool SceneManager::MoveGameObjectToScene(GameObject* object, Scene* scene) {
    if (!object || !scene || !scene->isLoaded() || object->transform()->parent()) return false;
    Runtime::Get().MoveToScene(*object, *scene);
    return true;
}

}  // namespace engine
