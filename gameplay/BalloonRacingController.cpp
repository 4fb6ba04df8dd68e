#include "gameplay/BalloonRacingController.h"

#include "engine/core/Debug.h"
#include "framework/GameManager.h"
#include "gameplay/Player.h"

namespace game {

void BalloonRacingController::Init() {
    isPump = false;
    gameManager = GameManager::Instance;
    if (!isBattle) InitMap();
}

void BalloonRacingController::InitMap() {
    switch (typeMap) {
        case TypeMap::Lobby: InitMapLobby(); return;
        case TypeMap::Lifting: InitMapLifting(); return;
        case TypeMap::Matching: InitMapMatching(); return;
        case TypeMap::BalloonRacing: InitMapRacing(); return;
        case TypeMap::MapAll: InitMapAll(); return;
    }
}

void BalloonRacingController::InitMapLobby() {
    engine::Debug::Log("InitMapLobby");
    isInGame = true;
}

void BalloonRacingController::InitMapLifting() {
    engine::Debug::Log("InitMapLifting");
    if (player) player->Init();
    isInGame = true;
}

void BalloonRacingController::InitMapMatching() { engine::Debug::Log("InitMapMatching"); }

void BalloonRacingController::InitMapRacing() {
    engine::Debug::Log("InitMapRacing");
    isPump = true;
}

void BalloonRacingController::InitMapAll() {
    engine::Debug::Log("InitMapAll");
    isInGame = true;
}

// The gym's lifting step; the other maps' play steps come with their play modes. The gym runs the
// figure's face step twice a frame.
void BalloonRacingController::OnUpdate() {
    if (player) player->UpdateFace();
    if (!isInGame) return;
    if (typeMap == TypeMap::Lifting && player) {
        player->UpdateLifting();
        player->UpdateFace();
    }
}

}  // namespace game
