/*
 * Builds the rating popup and registers it under the name in PopupRateGame's singletonAttribute.
 * The component is added before the stars because the loop fills its button and image lists as it
 * goes. Those two lists stay parallel: entry i of each belongs to the same star.
 */
#include "content/templates/PopupRateGameTemplate.h"

#include <fmt/format.h>

#include "content/scenes/SceneLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "services/PopupRateGame.h"

namespace game {
namespace {

using namespace scene_layout;

constexpr int kSortingOrder = 190;  // above the screens and the loading panel, below the waiting popup
constexpr float kStarSize = 130;
constexpr float kStarSpacing = 150;

engine::GameObject* BuildPopupRateGame() {
    engine::Canvas* canvas = ScreenCanvas("PopupRateGame", nullptr, kSortingOrder);
    engine::Transform* root = canvas->transform();
    Backdrop("imgBackground", root);
    engine::Transform* panel = Picture("imgPanel", root, Centred({0, 0}, {900, 800}), "popup_panel")->transform();
    Label("txtTitle", panel, Centred({0, 280}, {800, 120}), "Enjoying the game?");
    Label("txtContent", panel, Centred({0, 150}, {800, 140}), "Tap a star to rate it. Your rating helps us a lot!");

    auto* popup = canvas->gameObject()->AddComponent<PopupRateGame>();
    // Index 0 is the empty star and index 1 the full one; the stars below start out with the empty
    // sprite.
    popup->listSprStar = {{"star_empty", {kStarSize, kStarSize}}, {"star_full", {kStarSize, kStarSize}}};
    for (int i = 0; i < PopupRateGame::kMaxStars; ++i) {
        // Centres the row on the panel. With five stars, i = 0 gives (0 - 2) * 150 = -300 and i =
        // 4 gives 300, leaving 20 between neighbours.
        const float x = (i - (PopupRateGame::kMaxStars - 1) / 2.0f) * kStarSpacing;
        engine::Button* star = Control(fmt::format("btnStar{}", i + 1), panel, Centred({x, 0}, {kStarSize, kStarSize}), "star_empty", "");
        popup->listBtnStar.emplace_back(star);
        popup->listImgStar.emplace_back(star->gameObject()->GetComponent<engine::Image>());
    }
    popup->btnConfirm = Control("btnConfirm", panel, Centred({0, -260}, {400, 140}), "btn_ok", "RATE");
    // Shares its rectangle with the confirm button, so only one of the two should be visible at a
    // time.
    popup->btnNoThanks = Control("btnNoThanks", panel, Centred({0, -260}, {400, 140}), "btn_grey", "NO, THANKS");
    return canvas->gameObject();
}

}  // namespace

void RegisterPopupRateGameTemplate() {
    engine::Resources::Register(std::string(PopupRateGame::singletonAttribute.Name()), BuildPopupRateGame);
}

}  // namespace game
