#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/AsyncOperation.h"

namespace engine {

class GameObject;
class Scene;

enum class LoadSceneMode { Single, Additive };

// Scenes by build index. Builders are registered once and run when their scene loads.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    static void RegisterScene(int buildIndex, std::string name, Builder builder);
    static bool HasScene(int buildIndex);
    // Registered scenes counted from build index 0 up to the first gap, as a build lists them.
    static int sceneCountInBuildSettings();
    // Starts a load that completes at the start of the next frame. A single load unloads
    // every other scene first, except the objects kept across loads.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(int buildIndex);

    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    static Scene* GetSceneByBuildIndex(int buildIndex);  // a loaded scene, or null
    static int sceneCount();                              // loaded scenes, not counting the kept-objects scene
    static Scene* GetSceneAt(int index);
    // Hands a root object (with its children) to another loaded scene, so that it goes away with
    // that scene. False for a child object, a scene that is not loaded, or null.
    static bool MoveGameObjectToScene(GameObject* object, Scene* scene);
};

}  // namespace engine
