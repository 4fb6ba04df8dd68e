/*
 * Fills the open world scene when the scene manager loads it. The play scene must come first,
 * because its level manager and controller are passed on to each of the other world builders. The
 * controller also receives the MobManager made here, before the cameras, zones, walkers, stands
 * and bots are built, so it is already set while they run.
 */
#include "content/scenes/OpenWorldScene.h"

#include "battles/MobManager.h"
#include "content/scenes/BotBodies.h"
#include "content/scenes/PlayScene.h"
#include "content/scenes/SceneCameras.h"
#include "content/scenes/Stands.h"
#include "content/scenes/Walkers.h"
#include "content/scenes/Zones.h"
#include "content/templates/PlayerTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "framework/SceneIndex.h"
#include "gameplay/BalloonRacingController.h"

namespace game {
namespace {

constexpr int kWorldLifters = 3;
constexpr int kWorldPumpers = 3;

void BuildOpenWorldScene(engine::Scene&) {
    PlayScene scene = BuildPlayScene(TypeMap::MapAll);
    BuildWorldPlayer(scene);
    scene.controller->mobManager = engine::GameObject::Create("MobManager")->AddComponent<MobManager>();
    BuildWorldCameras(scene);
    BuildOpenWorldZones(scene);
    BuildWorldWalkers(scene);
    BuildWorldStands(scene);
    BuildWorldBots(scene, kWorldLifters, kWorldPumpers);
}

}  // namespace

void RegisterOpenWorldScene() { engine::SceneManager::RegisterScene(scene_index::kOpenWorld, "OpenWorld", BuildOpenWorldScene); }

}  // namespace game
