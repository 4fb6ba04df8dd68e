/*
 * Runs a character's name tag and chat bubble. Start chooses the name, and LateUpdate turns the
 * tag and counts down one of two timers, selected by isShowChat. ShowChat and HideChat each flip
 * that flag and load the timer that leads to the other, so the bubble keeps alternating.
 */
#include "framework/LookAtCamera.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "framework/NameGenerator.h"
#include "framework/PlayerDataManager.h"

namespace game {

void LookAtCamera::SetDataConversation(std::shared_ptr<const DataConversation> conversation) {
    dataConversation = std::move(conversation);
}

void LookAtCamera::Start() {
    engine::Camera* mainCamera = engine::Camera::main();
    camera = mainCamera ? mainCamera->transform() : nullptr;
    if (!isPlayer) {
        txtPlayer->text = NameGenerator::GetName();
    } else if (PlayerDataManager* data = PlayerDataManager::Instance) {
        txtPlayer->text = data->GetDataNameYou();
    } else {
        engine::Debug::LogError("LookAtCamera: PlayerDataManager is not created; the player's tag keeps its text");
    }
}

void LookAtCamera::LateUpdate() {
    // Taking the camera's own forward direction, not the direction towards it, keeps the tag
    // parallel to the view. LateUpdate runs after the Update calls, so camera movement made there
    // is already included.
    if (!isPlayer)
        if (engine::Transform* view = camera.get()) transform()->SetRotation(engine::Quaternion::LookRotation(view->forward()));
    float frame = engine::Time::deltaTime();
    if (isShowChat) {
        timeShowChat -= frame;
        if (timeShowChat <= 0) HideChat();
    } else {
        timeChat -= frame;
        if (timeChat <= 0) ShowChat();
    }
}

void LookAtCamera::ShowChat() {
    timeShowChat = kShowChatSeconds;
    isShowChat = true;
    objChat->SetActive(true);
    if (dataConversation) {
        txtChat->text = dataConversation->GetConversationOther();
    } else {
        engine::Debug::LogError("LookAtCamera: no DataConversation; the bubble shows no line");
        // Cleared so that the bubble, already active, does not show an earlier line.
        txtChat->text.clear();
    }
}

void LookAtCamera::HideChat() {
    objChat->SetActive(false);
    isShowChat = false;
    // Drawn anew after each line, so the pause between bubbles varies.
    timeChat = engine::Random::Range(kMinChatDelay, kMaxChatDelay);
}

}  // namespace game
