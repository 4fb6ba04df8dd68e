/*
 * Entering IN_GAME passes control to the registered level manager's StartLevel; without a game
 * manager or level, that step is skipped.
 */
#include "framework/InGameAction.h"

#include "engine/core/Debug.h"
#include "framework/GameManager.h"
#include "framework/LevelManager.h"

namespace game {

void InGameAction::OnEnter() {
    ZephyrFSMAction::OnEnter();
    engine::Debug::Log("OnEnter Ingame");
    if (game::LevelManager* level = gameManager ? gameManager->LevelManager.get() : nullptr) level->StartLevel();
}

}  // namespace game
