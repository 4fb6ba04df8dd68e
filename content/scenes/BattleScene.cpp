#include "content/scenes/BattleScene.h"

#include "content/scenes/PlayScene.h"
#include "content/scenes/Zones.h"
#include "engine/core/SceneManager.h"

namespace game {

void RegisterBattleScene() {
    engine::SceneManager::RegisterScene(kBattleSceneIndex, "Battle",
                                        [](engine::Scene&) {
                                            BuildPlayScene(TypeMap::BalloonRacing);
                                            BuildBattleTouch();
                                        });
}

}  // namespace game
