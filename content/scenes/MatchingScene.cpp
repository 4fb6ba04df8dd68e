/*
 * Registers the loader that builds the matching map when its scene index is loaded. The play scene
 * comes first because the figures and the walkers are both built from the pointers it returns; the
 * camera is built last and takes none of them.
 */
#include "content/scenes/MatchingScene.h"

#include "content/scenes/MatchingFigures.h"
#include "content/scenes/PlayScene.h"
#include "content/scenes/SceneCameras.h"
#include "content/scenes/Walkers.h"
#include "engine/core/SceneManager.h"
#include "framework/SceneIndex.h"

namespace game {

void RegisterMatchingScene() {
    engine::SceneManager::RegisterScene(scene_index::kMatching, "Matching",
                                        [](engine::Scene&) {
                                            const PlayScene scene = BuildPlayScene(TypeMap::Matching);
                                            BuildMatchingFigures(scene);
                                            BuildMatchingWalkers(scene);
                                            BuildMatchingCamera();
                                        });
}

}  // namespace game
