/*
 * Fills in a battle name tag once and then turns it with the main camera through the shared
 * FaceAlong.
 */
#include "gameplay/UiLookAtCameraBattle.h"

#include "engine/render/Camera.h"
#include "framework/PlayerDataManager.h"
#include "gameplay/Human.h"
#include "gameplay/UiLookAtCamera.h"

namespace game {

void UiLookAtCameraBattle::Start() {
    // Taken before the label check, so a tag without a text still turns.
    if (engine::Camera* main = engine::Camera::main()) camera = main->transform();
    engine::Text* label = txtName.get();
    if (!label) return;
    // The player's flag wins over `human`; if neither source is there, the label keeps its text.
    if (isPlayer) {
        if (PlayerDataManager* data = PlayerDataManager::Instance.get()) label->text = data->GetDataNameYou();
    } else if (const Human* figure = human.get()) {
        label->text = figure->GetName();
    }
}

void UiLookAtCameraBattle::LateUpdate() {
    if (const engine::Transform* view = camera.get()) UiLookAtCamera::FaceAlong(*transform(), *view);
}

}  // namespace game
