/*
 * Registers the loader of the battle scene, which builds the play scene for the balloon racing map
 * and then adds the seats, the track and the battle touch.
 */
#include "content/scenes/BattleScene.h"

#include "content/scenes/BattleSeats.h"
#include "content/scenes/PlayScene.h"
#include "content/scenes/RaceTrack.h"
#include "content/scenes/Zones.h"
#include "engine/core/SceneManager.h"
#include "framework/SceneIndex.h"

namespace game {

void RegisterBattleScene() {
    engine::SceneManager::RegisterScene(scene_index::kBattle, "Battle",
                                        [](engine::Scene&) {
                                            // The seats and the track both take this result, so it
                                            // has to exist first.
                                            const PlayScene scene = BuildPlayScene(TypeMap::BalloonRacing);
                                            BuildBattleSeats(scene);
                                            BuildRaceTrack(scene);
                                            BuildBattleTouch();
                                        });
}

}  // namespace game
