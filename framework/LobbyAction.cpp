/*
 * Passes LOBBY's entry and frame updates to the mode controller, reached through the game manager
 * and its registered level manager. Controller walks that chain on each call instead of caching
 * the result, so after a scene switch the newly registered level's controller is driven. A missing
 * link skips the call.
 */
#include "framework/LobbyAction.h"

#include "engine/core/Debug.h"
#include "framework/GameManager.h"
#include "framework/LevelManager.h"
#include "gameplay/BalloonRacingController.h"
#include "screens/UiMainLobby.h"

namespace game {

BalloonRacingController* LobbyAction::Controller() const {
    game::LevelManager* level = gameManager ? gameManager->LevelManager.get() : nullptr;
    return level ? level->balloonRacing.get() : nullptr;
}

void LobbyAction::OnEnter() {
    ZephyrFSMAction::OnEnter();
    engine::Debug::Log("OnEnter Lobby");
    if (BalloonRacingController* controller = Controller()) controller->Init();
}

void LobbyAction::OnUpdate() {
    if (BalloonRacingController* controller = Controller()) controller->OnUpdate();
}

void LobbyAction::OnExit() {
    ZephyrFSMAction::OnExit();
    if (UiMainLobby* hud = gameManager ? gameManager->MainLobby() : nullptr) hud->Show(false, true);
}

}  // namespace game
