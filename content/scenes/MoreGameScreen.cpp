/*
 * Builds the promotion panel as an overlay with a dialog, a grid of tiles and two buttons, then
 * hands it to the registry and to the caller. Each tile is made as an object with an AppInfoItem
 * component and appended to the panel's list in number order. The overlay, each tile and the parts
 * inside a tile are switched off separately, so every one of these levels has to be switched on
 * before a tile's contents show.
 */
#include "content/scenes/MoreGameScreen.h"

#include <string>

#include "content/scenes/SceneLayout.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "screens/UiController.h"
#include "services/MoreGamePanel.h"

namespace game {
namespace {
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
namespace layout = scene_layout;
using layout::Centred;

// Over the lobby HUD and its screens, under the settings panel.
constexpr int kSortingOrder = 45;
// BuildTile has places for four only: a tile 5 would get the same spot as tile 3.
constexpr int kTiles = 4;
constexpr Vector2 kTile{400, 520};
constexpr float kReshuffleSeconds = 10;

AppInfoItem* BuildTile(int number, Transform* panel) {
    // Numbers start at 1: odd ones go left, and 1 and 2 go on top, so tile 3 sits at (-220, -280).
    // Tiles of 400 by 520 then leave a gap of 40 both ways.
    const float x = number % 2 == 1 ? -220.0f : 220.0f;
    const float y = number <= 2 ? 280.0f : -280.0f;
    GameObject* root = layout::Element("AppInfoItem_" + std::to_string(number), panel, Centred({x, y}, kTile));
    auto* tile = root->AddComponent<AppInfoItem>();
    tile->btnOpen = layout::Control("btnOpen", root->transform(), layout::kFullScreen, "BgPromoTile", "");
    GameObject* icon = layout::Element("Icon", root->transform(), Centred({0, 70}, {360, 360}));
    tile->Icon = icon->AddComponent<engine::RawImage>();
    // The icon lies over the button that fills the tile and would otherwise catch the touches
    // meant for it.
    tile->Icon->raycastTarget = false;
    tile->Name = layout::Label("Name", root->transform(), Centred({0, -150}, {380, 60}), "");
    tile->Des = layout::Label("Des", root->transform(), Centred({0, -215}, {380, 70}), "");
    tile->gAds = layout::Display("gAds", root->transform(), Centred({-160, 220}, {70, 40}), "BadgeAd")->gameObject();
    // The button is not in this list, so a tile that is switched on has its button at once while
    // its icon, texts and badge still wait.
    for (GameObject* part : {icon, tile->Name->gameObject(), tile->Des->gameObject(), tile->gAds.get()}) part->SetActive(false);
    root->SetActive(false);
    return tile;
}

}  // namespace

MoreGamePanel* BuildMoreGamePanel(UiController& registry, Transform* canvas) {
    GameObject* root = layout::Overlay("MoreGamePanel", canvas, kSortingOrder)->gameObject();
    Transform* panel = layout::Dialog(root->transform(), {940, 1500}, 660, "MORE GAMES");
    auto* screen = root->AddComponent<MoreGamePanel>();
    screen->timeToLoadPromo = kReshuffleSeconds;
    for (int number = 1; number <= kTiles; ++number) screen->listGames.emplace_back(BuildTile(number, panel));
    screen->btnBack = layout::Control("btnBack", panel, Centred({-380, 660}, {120, 120}), "btn_back", "");
    screen->btnClose = layout::Control("btnClose", panel, Centred({0, -640}, {340, 130}), "btn_close", "CLOSE");
    root->SetActive(false);
    registry.MoreGamePanel = screen;
    return screen;
}

}  // namespace game
