#include "content/scenes/MatchingScene.h"

#include "content/scenes/MatchingFigures.h"
#include "content/scenes/PlayScene.h"
#include "engine/core/SceneManager.h"
#include "framework/SceneIndex.h"

namespace game {

void RegisterMatchingScene() {
    engine::SceneManager::RegisterScene(scene_index::kMatching, "Matching",
                                        [](engine::Scene&) { BuildMatchingFigures(BuildPlayScene(TypeMap::Matching)); });
}

}  // namespace game
