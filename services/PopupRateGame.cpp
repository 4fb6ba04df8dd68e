/*
 * Takes a star rating and ends in a plain close or a store review. Start wires the star buttons; a
 * click stores its count in `star`, repaints the row and swaps no-thanks for confirm, and Confirm
 * reads that count to choose the path. The review runs as a coroutine that awaits each store step
 * in turn, then hides the waiting popup and this one whether or not a step failed.
 */
#include "services/PopupRateGame.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "framework/SoundManager.h"
#include "screens/UiSwitch.h"
#include "sdk/review/ReviewManager.h"
#include "services/WaitingCanvas.h"

namespace game {
namespace {

constexpr std::size_t kEmptyStar = 0;
constexpr std::size_t kFullStar = 1;

void PlayButtonSound() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundButton();
}

void HideWaiting() {
    if (WaitingCanvas* waiting = WaitingCanvas::Instance()) waiting->Hide();
}

// Logs a failed review step by its error's name; true when it failed.
bool Failed(const sdk::ReviewOperation& step, const char* what) {
    if (step.error == sdk::ReviewErrorCode::NoError) return false;
    engine::Debug::LogWarning(fmt::format("PopupRateGame: the review {} failed: {}", what, sdk::ToString(step.error)));
    return true;
}

}  // namespace

void PopupRateGame::OnAwake() {
    if (!isShow) Hide();
    if (engine::Button* confirm = btnConfirm.get()) confirm->onClick.AddListener([this] { Confirm(); });
    if (engine::Button* noThanks = btnNoThanks.get()) noThanks->onClick.AddListener([this] { Hide(); });
}

void PopupRateGame::Start() {
    // The count is captured by value for each button, so the button at index 0 passes 1 and the
    // one at index 4 passes 5.
    for (std::size_t i = 0; i < listBtnStar.size(); ++i)
        if (engine::Button* button = listBtnStar[i].get())
            button->onClick.AddListener([this, stars = static_cast<int>(i) + 1] { OnClickStar(stars); });
    ShowStars(0);
    star = 0;
}

void PopupRateGame::Show() {
    isShow = true;
    gameObject()->SetActive(true);
    UiSwitch::SetShown(btnConfirm, false);
    UiSwitch::SetShown(btnNoThanks, true);
}

void PopupRateGame::OnClickStar(int n) {
    star = n;
    ShowStars(n);
    PlayButtonSound();
    UiSwitch::SetShown(btnConfirm, true);
    UiSwitch::SetShown(btnNoThanks, false);
}

void PopupRateGame::Confirm() {
    if (star < kMaxStars) {
        Hide();
        return;
    }
    StartCoroutine(IERequestReview());
    PlayButtonSound();
}

void PopupRateGame::Hide() {
    gameObject()->SetActive(false);
    isShow = false;
    PlayButtonSound();
}

void PopupRateGame::ShowStars(int full) {
    // Both sprites are needed; with fewer than two the images stay unchanged instead of indexing
    // past the end.
    if (listSprStar.size() <= kFullStar) return;
    // With `full` at 3, images 0 to 2 get the full star and the later ones the empty star.
    for (std::size_t i = 0; i < listImgStar.size(); ++i)
        if (engine::Image* image = listImgStar[i].get())
            image->sprite = listSprStar[static_cast<int>(i) < full ? kFullStar : kEmptyStar];
}

engine::Routine PopupRateGame::IERequestReview() {
    // No time-out action is given, so when the time is up the overlay only hides itself and this
    // routine goes on waiting for the store.
    if (WaitingCanvas* waiting = WaitingCanvas::Instance()) waiting->Show("", nullptr, kWaitingSeconds);
    sdk::ReviewManager reviewManager;
    const std::shared_ptr<sdk::ReviewOperation> request = reviewManager.RequestReviewFlow();
    // `request` lives in the coroutine's frame, so the reference stays valid while the routine is
    // suspended.
    co_await engine::WaitUntil([&request] { return request->isDone; });
    if (!Failed(*request, "request") && request->result) {
        const std::shared_ptr<sdk::ReviewOperation> launch = reviewManager.LaunchReviewFlow(*request->result);
        co_await engine::WaitUntil([&launch] { return launch->isDone; });
        Failed(*launch, "launch");
    }
    HideWaiting();
    Hide();
}

}  // namespace game
