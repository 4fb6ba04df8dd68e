#include "gameplay/CamDollyTrackController.h"

#include "framework/LevelManager.h"
#include "framework/Yielders.h"
#include "gameplay/BalloonRacingController.h"

namespace game {

void CamDollyTrackController::Awake() { Instance = this; }

void CamDollyTrackController::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void CamDollyTrackController::ChangeCameraMain(float time) { StartCoroutine(DelayChangeCameraMain(time)); }

engine::Routine CamDollyTrackController::DelayChangeCameraMain(float time) {
    co_await Yielders::Get(time);
    LevelManager* level = LevelManager::Instance();
    if (level && level->balloonRacing) level->balloonRacing->typeMap = TypeMap::MapAll;
}

}  // namespace game
