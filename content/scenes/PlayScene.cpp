/*
 * Creates the objects a play scene starts from, the controller first so that the level manager can
 * be linked to it, and supplies the body for walking figures.
 */
#include "content/scenes/PlayScene.h"

#include "battles/LobbyManager.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "gameplay/BalloonRacingController.h"

namespace game {

PlayScene BuildPlayScene(TypeMap typeMap) {
    auto* controller = engine::GameObject::Create("BalloonRacingController")->AddComponent<BalloonRacingController>();
    controller->typeMap = typeMap;
    auto* levelManager = engine::GameObject::Create("LobbyManager")->AddComponent<LobbyManager>();
    levelManager->balloonRacing = controller;
    return {levelManager, controller};
}

engine::CharacterController* AddWalkingBody(engine::GameObject& figure) {
    auto* character = figure.AddComponent<engine::CharacterController>();
    // A height of 2 centred at 1 spans 0 to 2, which puts the feet at the figure's origin; change
    // the two together.
    character->center = {0, 1, 0};
    character->radius = 0.4f;
    character->height = 2.0f;
    return character;
}

}  // namespace game
