/*
 * Assembles the lifting gym: BuildPlayScene runs first because the player, zone and money-chest
 * builders all take the PlayScene it returns. The engine::Scene argument goes unnamed, as nothing
 * here uses it.
 */
#include "content/scenes/GymScene.h"

#include "content/scenes/MoneyChest.h"
#include "content/scenes/PlayScene.h"
#include "content/scenes/Zones.h"
#include "content/templates/PlayerTemplate.h"
#include "engine/core/SceneManager.h"
#include "framework/SceneIndex.h"

namespace game {
namespace {

void BuildGymScene(engine::Scene&) {
    PlayScene scene = BuildPlayScene(TypeMap::Lifting);
    BuildGymPlayer(scene);
    BuildGymZones(scene);
    BuildMoneyChest(scene);
}

}  // namespace

void RegisterGymScene() { engine::SceneManager::RegisterScene(scene_index::kGym, "Gym", BuildGymScene); }

}  // namespace game
