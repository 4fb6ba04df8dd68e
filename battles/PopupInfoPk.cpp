/*
 * Shows one walker's name and CP and sends that walker a challenge; the walker stored by SetInfo
 * is the one OnClickBattle later acts on.
 */
#include "battles/PopupInfoPk.h"

#include "battles/AiMove.h"
#include "battles/MobManager.h"
#include "engine/ui/Text.h"
#include "framework/Calculation.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"
#include "screens/TutorialStep.h"
#include "screens/UiController.h"

namespace game {

void PopupInfoPk::SetInfo(AiMove* info) {
    aiMove = info;
    // Null clears the stored walker but leaves the old texts in place; the battle button then does
    // nothing.
    if (!info) return;
    if (txtName) txtName->text = info->GetName();
    if (txtCp) txtCp->text = "CP: " + Calculation::FormatValue(info->GetCp());
    if (!tutorial_step::IsDone(tutorial_step::kFirstChallenge) && MobManager::Instance) MobManager::Instance->DoneTutBattle();
}

void PopupInfoPk::OnClickBattle() {
    AiMove* walker = aiMove.get();
    if (!walker) return;
    walker->SendPk();
    // Hiding the object runs OnDisable, which clears the manager's objAiPk.
    gameObject()->SetActive(false);
    if (UiController* screens = GameManager::Screens())
        screens->ShowNotifyPk("Sent a challenge letter to <color=#00C1FF>" + walker->GetName() + "</color>");
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayFxSound(SoundManager::GameSound::PkSend);
}

void PopupInfoPk::OnDisable() {
    if (GameManager* manager = GameManager::Instance) manager->objAiPk = nullptr;
}

}  // namespace game
