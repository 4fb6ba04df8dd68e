#pragma once

#include "gameplay/TypeMap.h"

namespace engine {
class CharacterController;
class GameObject;
}  // namespace engine

namespace game {

class BalloonRacingController;
class LobbyManager;

// What every play scene holds: its level manager and its mode controller of one map type.
struct PlayScene {
    LobbyManager* levelManager;
    BalloonRacingController* controller;
};

// Builds them into the scene being loaded.
PlayScene BuildPlayScene(TypeMap typeMap);
// The character controller a walking figure moves by, added to `figure`.
engine::CharacterController* AddWalkingBody(engine::GameObject& figure);

}  // namespace game
