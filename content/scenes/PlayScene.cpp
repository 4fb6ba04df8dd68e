#include "content/scenes/PlayScene.h"

#include "battles/LobbyManager.h"
#include "engine/core/GameObject.h"
#include "gameplay/BalloonRacingController.h"

namespace game {

PlayScene BuildPlayScene(TypeMap typeMap) {
    auto* controller = engine::GameObject::Create("BalloonRacingController")->AddComponent<BalloonRacingController>();
    controller->typeMap = typeMap;
    auto* levelManager = engine::GameObject::Create("LobbyManager")->AddComponent<LobbyManager>();
    levelManager->balloonRacing = controller;
    return {levelManager, controller};
}

}  // namespace game
