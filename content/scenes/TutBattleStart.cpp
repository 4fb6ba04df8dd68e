/*
 * Checks the recorded tutorial steps once and, inside that window, wakes the bots' guide and the
 * on-screen hints.
 */
#include "content/scenes/TutBattleStart.h"

#include "battles/MobManager.h"
#include "screens/Tutorial.h"
#include "screens/TutorialStep.h"
#include "screens/UiSwitch.h"

namespace game {

void TutBattleStart::Start() {
    if (!tutorial_step::IsDone(tutorial_step::kWalkToGym) || tutorial_step::IsDone(tutorial_step::kFirstChallenge)) return;
    if (MobManager* mobs = MobManager::Instance.get()) mobs->StartTutBattle();
    if (Tutorial* tutorial = Tutorial::Current()) {
        // The hints sit under the tutorial's object, which is built hidden, so it is shown first.
        tutorial->Show();
        UiSwitch::SetActive(tutorial->objImgPk, true);
        UiSwitch::SetActive(tutorial->objTutHandBattle, true);
    }
}

}  // namespace game
