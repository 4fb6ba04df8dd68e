#include "content/scenes/MatchingScene.h"

#include "content/scenes/PlayScene.h"
#include "engine/core/SceneManager.h"

namespace game {

void RegisterMatchingScene() {
    engine::SceneManager::RegisterScene(kMatchingSceneIndex, "Matching",
                                        [](engine::Scene&) { BuildPlayScene(TypeMap::Matching); });
}

}  // namespace game
