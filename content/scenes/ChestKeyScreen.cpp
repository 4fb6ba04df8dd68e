/*
 * Lays out the key-chest popup with the scene_layout helpers and stores the widgets the screen
 * works with in PopupChestKey, and those of each chest in its own ItemChest. The work here is
 * placement and starting visibility only; no click handler is attached. The popup reaches the
 * registry last, when its fields are filled and its root is closed.
 */
#include "content/scenes/ChestKeyScreen.h"

#include <string>

#include "content/scenes/SceneLayout.h"
#include "economy/ItemChest.h"
#include "economy/PopupChestKey.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/UiController.h"

namespace game {
namespace {
using engine::GameObject;
using engine::Transform;
namespace layout = scene_layout;
using layout::Centred;

constexpr int kKeyIcons = PopupChestKey::kKeysPerVideo;
constexpr int kColumns = 3;
constexpr int kRows = 3;
constexpr float kPitch = 260;

ItemChest* BuildChest(int index, Transform* grid) {
    // Chests run left to right, then down from the top row. Index 5 gives column 5 % 3 - 1 = 1 and
    // row 5 / 3 - 1 = 0, so chest6 sits at (260, 0). Subtracting 1 centres the grid only while it
    // is three by three.
    const float x = kPitch * static_cast<float>(index % kColumns - 1);
    const float y = -kPitch * static_cast<float>(index / kColumns - 1);
    GameObject* cell = layout::Element("chest" + std::to_string(index + 1), grid, Centred({x, y}, {230, 230}));
    auto* chest = cell->AddComponent<ItemChest>();
    chest->objRewardCoin = layout::Display("objRewardCoin", cell->transform(), Centred({0, 20}, {120, 120}), "icon/coin")->gameObject();
    chest->imgIconReward = layout::Display("imgIconReward", cell->transform(), Centred({0, 20}, {150, 150}), "");
    chest->txtAmountCoin = layout::Label("txtAmountCoin", cell->transform(), Centred({0, -80}, {220, 60}), "");
    chest->btnChest = layout::Control("btnChest", cell->transform(), layout::kFullScreen, "img_chest_closed", "");
    return chest;
}

}  // namespace

PopupChestKey* BuildPopupChestKey(UiController& registry, Transform* canvas) {
    GameObject* root = layout::Element("PopupChestKey", canvas, layout::kFullScreen);
    layout::Backdrop("imgBG", root->transform());
    Transform* panel = layout::Picture("Panel", root->transform(), Centred({0, 0}, {900, 1500}), "BgPopup")->transform();
    layout::Label("txtTitle", panel, Centred({0, 680}, {700, 100}), "KEY CHESTS");
    auto* screen = root->AddComponent<PopupChestKey>();
    screen->imgIconReward = layout::Display("imgIconReward", panel, Centred({0, 520}, {180, 180}), "");
    // The icons land at x = -110, 0 and 110. The fixed start of -110 centres the row only for
    // three icons, so a different kKeysPerVideo needs a new start.
    for (int i = 0; i < kKeyIcons; ++i)
        screen->listObjKeys.emplace_back(
            layout::Display("key" + std::to_string(i + 1), panel, Centred({-110.0f + 110.0f * i, 380}, {90, 90}), "icon/key_on")->gameObject());
    Transform* grid = layout::Element("chests", panel, Centred({0, -20}, {kPitch * kColumns, kPitch * kRows}))->transform();
    for (int i = 0; i < kColumns * kRows; ++i) screen->listChest.emplace_back(BuildChest(i, grid));
    // btnVideo and btnDone fill the same rectangle, so at most one of them should be active at a
    // time; both start hidden.
    screen->btnVideo = layout::Control("btnVideo", panel, Centred({0, -480}, {500, 140}), "BtnAds", "+3 KEYS");
    screen->btnDone = layout::Control("btnDone", panel, Centred({0, -480}, {500, 140}), "BtnGreen", "DONE");
    screen->btnClose = layout::Control("btnClose", panel, Centred({0, -650}, {340, 120}), "btn_close", "CLOSE");
    screen->btnVideo->gameObject()->SetActive(false);
    screen->btnDone->gameObject()->SetActive(false);
    root->SetActive(false);
    registry.PopupChestKey = screen;
    return screen;
}

}  // namespace game
