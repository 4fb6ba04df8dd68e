#include "content/scenes/MatchingScene.h"

#include "content/scenes/PlayScene.h"
#include "engine/core/SceneManager.h"
#include "framework/SceneIndex.h"

namespace game {

void RegisterMatchingScene() {
    engine::SceneManager::RegisterScene(scene_index::kMatching, "Matching",
                                        [](engine::Scene&) { BuildPlayScene(TypeMap::Matching); });
}

}  // namespace game
