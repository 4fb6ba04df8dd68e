#include "content/scenes/GymScene.h"

#include "content/scenes/PlayScene.h"
#include "content/scenes/Zones.h"
#include "content/templates/PlayerTemplate.h"
#include "engine/core/SceneManager.h"

namespace game {
namespace {

void BuildGymScene(engine::Scene&) {
    PlayScene scene = BuildPlayScene(TypeMap::Lifting);
    BuildGymPlayer(scene);
    BuildGymZones(scene);
}

}  // namespace

void RegisterGymScene() { engine::SceneManager::RegisterScene(kGymSceneIndex, "Gym", BuildGymScene); }

}  // namespace game
