#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/Singleton.h"

namespace game {

// The dialog popup: shows one of its prepared messages until its close button is pressed.
class PopupDialogCanvas : public Singleton<PopupDialogCanvas> {
public:
    static constexpr SingletonAttribute singletonAttribute{"Popup/PopupDialogCanvas", true};
    static constexpr int kNoAdvert = 0;    // no advert could be shown (also: a chest without a key)
    static constexpr int kNoInternet = 1;  // the device has no network

    bool isShow = false;
    // Set with the template.
    engine::Ref<engine::Button> btnClose;
    std::vector<engine::Ref<engine::Image>> imgIconText;  // the message images, by id

    // Shows message `id` (0 or 1) and hides the other one.
    void Show(int id);
    // Hides the popup, with the button sound.
    void Hide();
    int messageId() const { return shownId; }  // the message last shown, -1 before any

protected:
    // Hides itself unless already asked to show; wires the close button.
    void OnAwake() override;

private:
    int shownId = -1;
};

}  // namespace game
