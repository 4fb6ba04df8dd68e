#include "content/scenes/TutBattleStart.h"

#include "battles/MobManager.h"
#include "screens/TutorialStep.h"

namespace game {

void TutBattleStart::Start() {
    if (!tutorial_step::IsDone(tutorial_step::kWalkToGym) || tutorial_step::IsDone(tutorial_step::kFirstChallenge)) return;
    if (MobManager* mobs = MobManager::Instance.get()) mobs->StartTutBattle();
}

}  // namespace game
