/*
 * Runs the end of a level as one state action. Entering silences the level's sounds, reads the
 * result from the registered level manager and branches on it for screen, analytics and effect;
 * leaving undoes the jingle and the effect. The sound manager, game manager, screens and prefab
 * storage are each checked for null, so a missing one drops only its own part.
 */
#include "framework/EndgameAction.h"

#include <string>

#include "engine/core/Debug.h"
#include "framework/GameManager.h"
#include "framework/LevelManager.h"
#include "framework/PrefabStorage.h"
#include "framework/SoundManager.h"
#include "screens/UiController.h"
#include "services/Analytics.h"

namespace game {
namespace {

constexpr int kWinScreenGold = 100;

LevelResult ResultOf(const game::GameManager* gameManager) {
    const game::LevelManager* level = gameManager ? gameManager->LevelManager.get() : nullptr;
    return level ? level->Result : LevelResult::NotDecided;
}

void ShowWinEffect(bool isShown) {
    PrefabStorage* storage = PrefabStorage::Instance();
    if (storage && storage->fxWinPrefab) storage->fxWinPrefab->SetActive(isShown);
}

}  // namespace

void EndgameAction::OnEnter() {
    ZephyrFSMAction::OnEnter();
    SoundManager* sound = SoundManager::Instance();
    if (sound) {
        sound->StopSound(SoundManager::GameSound::BGM);
        sound->StopSound(SoundManager::GameSound::Footstep);
    }
    // GameManager::EndLevel raises the level only after this state has been entered, so the number
    // reported is that of the level just played.
    const int level = gameManager ? gameManager->CurrentLevel() : 0;
    engine::Debug::Log("CurrentLevel_" + std::to_string(level));
    const LevelResult result = ResultOf(gameManager);
    game::UiController* screens = gameManager ? gameManager->UiController.get() : nullptr;
    if (result == LevelResult::Lose) {
        if (screens) screens->OpenUiLose();
        Analytics::LogEndGameLose(level);
    } else if (result == LevelResult::Win) {
        if (screens) screens->OpenUiWin(kWinScreenGold);
        Analytics::LogEndGameWin(level);
        ShowWinEffect(true);
    }
    // An undecided level has no jingle to play.
    if (sound && result != LevelResult::NotDecided) sound->PlayFxSound(result);
}

void EndgameAction::OnExit() {
    ZephyrFSMAction::OnExit();
    if (SoundManager* sound = SoundManager::Instance()) sound->StopSound(ResultOf(gameManager));
    // Hidden whatever the result was, so leaving after a loss needs no separate case.
    ShowWinEffect(false);
}

}  // namespace game
