/*
 * Turns the first touch into a tap on a tag, with one tag at a time holding the claim in the game
 * manager. Update sends the start of a touch to Press, which ray-casts and claims, and its end to
 * Release, which acts only for the holder of the claim. The hits stored at the press decide what
 * the release clicks, so where the finger lifts does not matter.
 */
#include "gameplay/ButtonHandler.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/Joystick.h"
#include "framework/GameManager.h"
#include "gameplay/PlayerController.h"

namespace game {

void ButtonHandler::Start() {
    eventSystem = &engine::EventSystem::current();
    objTargets.clear();
}

void ButtonHandler::Update() {
    if (engine::Input::touchCount() == 0) return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    switch (touch.phase) {
        case engine::TouchPhase::Began: Press(touch.position); return;
        case engine::TouchPhase::Ended: Release(true); return;
        case engine::TouchPhase::Canceled: Release(false); return;
        default: return;
    }
}

void ButtonHandler::Press(const engine::Vector2& position) {
    GameManager* manager = GameManager::Instance;
    if (!manager || !eventSystem) return;
    // A claim held by another tag blocks this press, while a claim this tag already holds lets it
    // be pressed again.
    if (manager->objAiPk && manager->objAiPk.get() != gameObject()) return;
    objTargets = eventSystem->RaycastAll(position);
    for (const engine::RaycastResult& hit : objTargets) {
        const engine::GameObject* element = hit.gameObject.get();
        if (!element) continue;
        // Hits are walked in the order RaycastAll gives them, so a lobby element met first ends
        // the press without a claim.
        if (element->CompareTag(kTagLobby)) return;
        if (!element->CompareTag(kTagPk)) continue;
        manager->objAiPk = gameObject();
        Tint(cFade);
        if (engine::Joystick* stick = PlayerController::MovementJoystick()) stick->Activate();
        return;
    }
}

// A cancelled press is no tap: the tag lets its claim go, as no popup will open to clear it.
void ButtonHandler::Release(bool isClick) {
    if (!HoldsClaim()) return;
    Tint(engine::Color::white());
    if (!isClick) {
        // HoldsClaim has already shown that Instance is not null.
        GameManager::Instance->objAiPk = nullptr;
        return;
    }
    for (const engine::RaycastResult& hit : objTargets)
        if (hit.gameObject && hit.gameObject->CompareTag(kTagPk)) OnClick.Invoke();
}

void ButtonHandler::Tint(const engine::Color& color) {
    for (const auto& image : imgFade)
        if (engine::Image* shown = image.get()) shown->color = color;
}

bool ButtonHandler::HoldsClaim() const {
    const GameManager* manager = GameManager::Instance;
    return manager && manager->objAiPk.get() == gameObject();
}

}  // namespace game
