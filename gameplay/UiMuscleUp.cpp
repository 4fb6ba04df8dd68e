/*
 * Shows a gain as a text that rises for a short time and then hides for reuse. Enabling puts it
 * under the lobby's anchor and refills its time, but it stays still until SetUiMuscleUp gives it a
 * number, a place and a target. Update then moves it and switches it off when the time is up.
 */
#include "gameplay/UiMuscleUp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "framework/Calculation.h"
#include "framework/GameManager.h"
#include "screens/UiMainLobby.h"

namespace game {

namespace {

constexpr float kRiseSpeed = 20.0f;  // units a second
// More than the roughly 40 units covered in 2 s at 20 a second, so the text is still rising when
// it hides.
constexpr float kRise = 60.0f;       // how far the target lies above the start

engine::Vector2 MoveTowards(const engine::Vector2& from, const engine::Vector2& to, float maxDelta) {
    const engine::Vector2 gap = to - from;
    const float distance = gap.magnitude();
    // Returns the goal itself when it is within reach, which avoids overshooting and dividing by
    // zero.
    if (distance <= maxDelta || distance == 0.0f) return to;
    return from + gap * (maxDelta / distance);
}

}  // namespace

void UiMuscleUp::Awake() {
    if (!rect) rect = engine::RectTransform::Of(*gameObject());
}

void UiMuscleUp::SetUiMuscleUp(const std::string& txtScaleUp) {
    if (engine::Text* label = txtMuscleUp.get()) label->text = "+" + Calculation::FormatValue(txtScaleUp);
    isUpdate = true;
    const float x = engine::Random::Range(-250.0f, 250.0f);
    const float y = engine::Random::Range(-200.0f, 200.0f);
    transform()->SetLocalPosition({x, y, 0.0f});
    // Read after the random placement, so the rise is measured from the new spot.
    if (engine::RectTransform* own = rect.get()) target = own->anchoredPosition() + engine::Vector2{0.0f, kRise};
    transform()->SetLocalRotation(engine::Quaternion::identity());
}

std::vector<engine::Ref<UiMuscleUp>> UiMuscleUp::Spawned(const engine::Transform* anchor) {
    std::vector<engine::Ref<UiMuscleUp>> texts;
    if (!anchor) return texts;
    // `true` includes inactive texts, which is what finished ones are; those about to be destroyed
    // are left out.
    for (UiMuscleUp* text : anchor->gameObject()->GetComponentsInChildren<UiMuscleUp>(true))
        if (!text->gameObject()->IsDestroyPending()) texts.emplace_back(text);
    return texts;
}

void UiMuscleUp::OnEnable() {
    GameManager* manager = GameManager::Instance;
    UiMainLobby* lobby = manager ? manager->MainLobby() : nullptr;
    if (lobby && lobby->posSpawn) transform()->SetParent(lobby->posSpawn.get());
    timer = kLifeSeconds;
}

void UiMuscleUp::Update() {
    if (!isUpdate) return;
    if (engine::RectTransform* own = rect.get())
        own->SetAnchoredPosition(MoveTowards(own->anchoredPosition(), target, kRiseSpeed * engine::Time::deltaTime()));
    timer -= engine::Time::deltaTime();
    if (timer <= 0) {
        isUpdate = false;
        gameObject()->SetActive(false);
        timer = kLifeSeconds;
    }
}

void UiMuscleUp::OnDisable() {
    // Stops the rise, so a later enable waits for a new SetUiMuscleUp call.
    isUpdate = false;
    gameObject()->SetActive(false);
}

}  // namespace game
