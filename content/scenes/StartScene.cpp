#include "content/scenes/StartScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace game {

void RegisterStartScene() {
    engine::SceneManager::RegisterScene(kStartSceneIndex, "Start", [](engine::Scene&) {
        engine::GameObject::Create("Splash");
    });
}

}  // namespace game
