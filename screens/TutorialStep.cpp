/*
 * Reads and writes tutorial steps through the player data; without an instance, a record is
 * silently dropped.
 */
#include "screens/TutorialStep.h"

#include "framework/PlayerDataManager.h"

namespace game::tutorial_step {

bool IsDone(int id) { return PlayerDataManager::Instance && PlayerDataManager::Instance->IsIdTutLifting(id); }

void Record(int id) {
    if (PlayerDataManager::Instance) PlayerDataManager::Instance->SetIdTutLifting(id, 1);
}

}  // namespace game::tutorial_step
