/*
 * Opens the popup on one prepared message image and closes it again; OnAwake hides the object
 * while isShow is false, so Show sets the flag before it activates anything.
 */
#include "services/PopupDialogCanvas.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "framework/SoundManager.h"

namespace game {

void PopupDialogCanvas::Show(int id) {
    // An unknown id is only logged; the popup stays as it was.
    if (id != kNoAdvert && id != kNoInternet) {
        engine::Debug::LogError(fmt::format("PopupDialogCanvas.Show: there is no message {}", id));
        return;
    }
    isShow = true;
    shownId = id;
    // The id is the image's index: id 1 turns image 1 on and image 0 off.
    for (std::size_t i = 0; i < imgIconText.size(); ++i)
        if (engine::Image* image = imgIconText[i].get()) image->gameObject()->SetActive(static_cast<int>(i) == id);
    gameObject()->SetActive(true);
}

void PopupDialogCanvas::Hide() {
    gameObject()->SetActive(false);
    isShow = false;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundButton();
}

void PopupDialogCanvas::OnAwake() {
    if (!isShow) gameObject()->SetActive(false);
    if (engine::Button* close = btnClose.get()) close->onClick.AddListener([this] { Hide(); });
}

}  // namespace game
