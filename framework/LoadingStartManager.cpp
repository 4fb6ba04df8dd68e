/*
 * Carries the splash from the consent gate into the master scene. Start calls Init directly or
 * leaves it to the popup's close callback. Init starts the adverts, the scene load and the bar
 * tween; when the tween completes, Fade waits for the load, fills the bar and removes the splash.
 */
#include "framework/LoadingStartManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/GameManager.h"
#include "framework/SceneIndex.h"
#include "services/PopupGDPR.h"
#include "services/ZephyrAdManager.h"

namespace game {
namespace {

constexpr float kBarBeforeLoad = 0.9f;
constexpr float kBarFullSeconds = 0.1f;
constexpr float kFadeSeconds = 0.2f;

// The image's fill amount to `endValue`, tied to the image.
engine::Tween DOFillAmount(engine::Image* image, float endValue, float duration) {
    // The lambdas hold a Ref instead of the raw pointer, so a tween that outlives the image reads
    // 0 and writes nothing.
    engine::Ref<engine::Image> target = image;
    engine::Tween tween = engine::Tweens::To<float>(
        [target] { return target ? target->fillAmount() : 0.0f; },
        [target](float value) {
            if (target) target->SetFillAmount(value);
        },
        endValue, duration);
    tween.SetTarget(image);
    return tween;
}

// The group's alpha to `endValue`, tied to the group.
engine::Tween DOFade(engine::CanvasGroup* group, float endValue, float duration) {
    engine::Ref<engine::CanvasGroup> target = group;
    engine::Tween tween = engine::Tweens::To<float>(
        [target] { return target ? target->alpha : 0.0f; },
        [target](float value) {
            if (target) target->alpha = value;
        },
        endValue, duration);
    tween.SetTarget(group);
    return tween;
}

}  // namespace

void LoadingStartManager::Awake() { instance = this; }

void LoadingStartManager::Start() {
    if (!popupGDPR) {
        engine::Debug::LogError("LoadingStartManager: no consent popup");
        Init();
        return;
    }
    popupGDPR->ActionClose = [this] { Init(); };
    if (popupGDPR->IsChecked()) Init();
}

void LoadingStartManager::Init() {
    engine::Debug::Log("Init Splash");
    ZephyrAdManager::Init();
    // Must come before the load: Single mode unloads the start scene, and this object still has to
    // run the bar's callback and Fade.
    engine::Object::DontDestroyOnLoad(gameObject());
    loadSceneAsync = engine::SceneManager::LoadSceneAsync(scene_index::kMaster, engine::LoadSceneMode::Single);
    // Fade starts only from this callback, so the splash stays for at least timeLoading seconds, 5
    // by default, however quickly the scene loads.
    DOFillAmount(imgLoading, kBarBeforeLoad, timeLoading).SetEase(engine::Ease::OutQuint).OnComplete([this] {
        StartCoroutine(Fade());
        if (GameManager::Instance) GameManager::Instance->isPauseGame = false;
    });
}

engine::Routine LoadingStartManager::Fade() {
    engine::WaitUntil loaded([this] { return loadSceneAsync && loadSceneAsync->isDone(); });
    // Tested first so that a load already finished goes straight on without suspending the
    // routine.
    if (!loaded.predicate()) co_await loaded;
    // Not awaited: the 0.1 s fill runs alongside the 0.2 s fade, so the bar is full before the
    // splash disappears.
    DOFillAmount(imgLoading, 1.0f, kBarFullSeconds);
    engine::Ref<engine::CanvasGroup> splash = group;
    DOFade(group, 0.0f, kFadeSeconds).OnComplete([splash] {
        if (splash) engine::Object::Destroy(splash->gameObject());
    });
}

}  // namespace game

