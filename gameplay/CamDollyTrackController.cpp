/*
 * Switches views by activating and deactivating camera objects, skipping those that are not set.
 * Most switches take effect within the call. The delayed one runs as a coroutine that waits, swaps
 * the zoomed-in camera for the zoomed-out one, turns the gym cameras off and moves the mode to the
 * whole map.
 */
#include "gameplay/CamDollyTrackController.h"

#include "framework/LevelManager.h"
#include "framework/Yielders.h"
#include "gameplay/BalloonRacingController.h"

namespace game {
namespace {

void SetLive(const engine::Ref<engine::VirtualCamera>& camera, bool live) {
    if (camera) camera->gameObject()->SetActive(live);
}

}  // namespace

void CamDollyTrackController::Awake() { Instance = this; }

void CamDollyTrackController::OnDestroy() {
    // Cleared only if it still points here, so destroying an older component does not wipe out one
    // that registered after it.
    if (Instance.get() == this) Instance = nullptr;
}

void CamDollyTrackController::ChangeCamLifting() {
    SetLive(camMain, false);
    SetLive(camLifing, true);
}

void CamDollyTrackController::ChangeCamPump() {
    SetLive(camMain, false);
    SetLive(camPump, true);
}

void CamDollyTrackController::ChangeCamGachaPet() {
    SetLive(camMain, false);
    SetLive(camGachaPet, true);
}

void CamDollyTrackController::ChangeCamGachaSkin() {
    SetLive(camMain, false);
    SetLive(camGachaSkin, true);
}

void CamDollyTrackController::ChangeCamMain() {
    SetLive(camLifing, false);
    SetLive(camGachaPet, false);
    SetLive(camGachaSkin, false);
    SetLive(camMain, true);
}

void CamDollyTrackController::OffCamlifting(bool isActive) {
    SetLive(camMain, isActive);
    SetLive(camLifing, !isActive);
    if (camGym) camGym->SetActive(!isActive);
}

void CamDollyTrackController::ChangeCameraMain(float time) { StartCoroutine(DelayChangeCameraMain(time)); }

void CamDollyTrackController::ChangeCameraGymToMain(float time) {
    SetLive(camZoomOut, false);
    // Made live before the wait starts, so this view shows for the length of the delay.
    SetLive(camZoomIn, true);
    ChangeCameraMain(time);
}

engine::Routine CamDollyTrackController::DelayChangeCameraMain(float time) {
    co_await Yielders::Get(time);
    SetLive(camZoomIn, false);
    SetLive(camZoomOut, true);
    SetLive(camLifing, false);
    if (camGym) camGym->SetActive(false);
    LevelManager* level = LevelManager::Instance();
    // Set only after the wait. From then on ButtonHold's gym reader is inactive, because it needs
    // the mode to be on the lifting map.
    if (level && level->balloonRacing) level->balloonRacing->typeMap = TypeMap::MapAll;
}

}  // namespace game
