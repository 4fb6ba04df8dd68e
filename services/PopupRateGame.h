#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "framework/Singleton.h"

namespace game {

// The rate-the-game popup: the player gives one to five stars; confirming five stars runs the
// store's in-app review flow behind the waiting popup, fewer only close the popup.
class PopupRateGame : public Singleton<PopupRateGame> {
public:
    static constexpr SingletonAttribute singletonAttribute{"Popup/PopupRateGame", true};
    static constexpr int kMaxStars = 5;
    static constexpr float kWaitingSeconds = 15.0f;

    bool isShow = false;
    // Set with the template.
    engine::Ref<engine::Button> btnConfirm, btnNoThanks;
    std::vector<engine::Ref<engine::Button>> listBtnStar;  // star i + 1 gives i + 1 stars
    std::vector<engine::Ref<engine::Image>> listImgStar;
    std::vector<engine::Sprite> listSprStar;  // 0 an empty star, 1 a full star
    int star = 0;                             // the stars given, 0 to 5

    // Opens the popup with no-thanks offered until a star is given.
    void Show();
    void OnClickStar(int n);
    // Five stars run the review flow; fewer close the popup.
    void Confirm();
    // Closes the popup, with the button sound.
    void Hide();
    void Start() override;

protected:
    // Hides itself unless already asked to show; wires the confirm and no-thanks buttons.
    void OnAwake() override;

private:
    // Review errors are logged and close both popups; nothing is retried.
    engine::Routine IERequestReview();
    void ShowStars(int full);
};

}  // namespace game
