/*
 * Assembles the lucky wheel popup as a tree of UI objects and stores its working widgets in the
 * fields of the LuckyWheel component on the root. BuildLuckyWheel adds that component before it
 * calls the helpers, because BuildButtons and BuildBar write straight into it and the views from
 * BuildSlot go into its list. The slots hang under the wheel, so they turn with it, while the
 * pointer hangs under the panel and stays still. The tree is switched off once it is complete, and
 * the registry then receives the screen.
 */
#include "content/scenes/LuckyWheelScreen.h"

#include <cmath>
#include <memory>
#include <string>

#include "content/ContentData.h"
#include "content/scenes/SceneLayout.h"
#include "economy/DataLuckyWheel.h"
#include "economy/LuckyWheel.h"
#include "economy/RewardLuckyWheel.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/ItemFreeReward.h"
#include "screens/UiController.h"

namespace game {
namespace {
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
namespace layout = scene_layout;
using layout::Centred;

constexpr Vector2 kWheelCentre{0, 250};
constexpr float kWheelSize = 800;
// A slot's box is 200 tall, so the top one reaches 280 + 100 = 380 from the centre, inside the
// wheel's radius of 800 / 2 = 400.
constexpr float kSlotRadius = 280;
// Shared by the bar image, the screen and each milestone view, which must agree on the length for
// positions along the bar to match what is drawn.
constexpr float kBarWidth = 755;
constexpr float kBarY = -560;

// Slot i, 45 * i degrees clockwise from the top of the wheel.
RewardLuckyWheel* BuildSlot(int index, Transform* wheel) {
    const float angle = 360.0f / LuckyWheel::NUMBER_PIECE_OF_WHEEL * static_cast<float>(index) * engine::Mathf::Deg2Rad;
    // Sine goes to x and cosine to y, so angle 0 points up and growing angles run clockwise. With
    // eight slots, slot 2 is at 360 / 8 * 2 = 90 degrees and lands at (280, 0), right of the
    // centre. Swapping the two would start at the right and run the other way.
    const Vector2 where{kSlotRadius * std::sin(angle), kSlotRadius * std::cos(angle)};
    GameObject* slot = layout::Element("slot" + std::to_string(index), wheel, Centred(where, {160, 200}));
    auto* view = slot->AddComponent<RewardLuckyWheel>();
    view->iconReward = layout::Display("iconReward", slot->transform(), Centred({0, 30}, {120, 120}), "");
    view->txtNumberCoin = layout::Label("txtNumberCoin", slot->transform(), Centred({0, -70}, {160, 60}), "");
    return view;
}

ItemFreeReward* BuildMilestone(int index, Transform* bar) {
    // Anchored to the middle of the bar's left edge with offset 0 whatever the index, so an x
    // offset is a distance along the bar. The cells lie on top of each other until they are given
    // their own offsets.
    GameObject* cell = layout::Element("milestone" + std::to_string(index), bar, {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {110, 110}});
    auto* view = cell->AddComponent<ItemFreeReward>();
    view->imgBg = layout::Display("imgBg", cell->transform(), layout::kFullScreen, "bg_milestone_open");
    view->icon = layout::Display("icon", cell->transform(), Centred({0, 0}, {90, 90}), "");
    view->txtNumberSpin = layout::Label("txtNumberSpin", cell->transform(), Centred({0, -80}, {110, 50}), "");
    // The order matters to whoever indexes the list: 0 is the reached background, 1 the open one
    // that imgBg starts with.
    view->listSprBg = {engine::Sprite{"bg_milestone_reached"}, engine::Sprite{"bg_milestone_open"}};
    view->WidthBar = kBarWidth;
    return view;
}

void BuildBar(LuckyWheel& screen, Transform* panel, int milestones) {
    Transform* bar = layout::Display("bgBar", panel, Centred({0, kBarY}, {kBarWidth, 40}), "bg_bar")->transform();
    screen.imgBarProcessWatchVideo = layout::Display("imgBarProcessWatchVideo", bar, layout::kFullScreen, "bar_fill");
    // A filled image reveals part of its sprite by its fill amount, so progress changes neither
    // the bar's size nor the cells and marker placed on it.
    screen.imgBarProcessWatchVideo->type = engine::ImageType::Filled;
    screen.imgBarProcessWatchVideo->fillMethod = engine::FillMethod::Horizontal;
    for (int i = 0; i < milestones; ++i) screen.listItemFreeSpin.emplace_back(BuildMilestone(i, bar));
    // Uses the same left-edge anchor as the cells. At y 55 and 60 high it spans 25 to 85 above the
    // bar's middle, clearing the bar's upper edge at 20.
    GameObject* marker = layout::Element("rectPointNumberWatchVideoSpin", bar, {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {0, 55}, {90, 60}});
    screen.rectPointNumberWatchVideoSpin = engine::RectTransform::Of(*marker);
    screen.txtNumberWatchVideo = layout::Label("txtNumberWatchVideo", marker->transform(), layout::kFullScreen, "0");
    screen.WidthBar = kBarWidth;
}

void BuildButtons(LuckyWheel& screen, Transform* panel) {
    screen.btnFreeSpin = layout::Control("btnFreeSpin", panel, Centred({-220, -280}, {380, 150}), "BtnGreen", "FREE SPIN");
    // The clock is a child of the free-spin button and fills it, so it covers the caption when
    // shown and disappears along with the button.
    GameObject* clock = layout::Display("objClockFreeSpin", screen.btnFreeSpin->transform(), layout::kFullScreen, "bg_clock")->gameObject();
    screen.objClockFreeSpin = clock;
    screen.txtClockFreeSpin = layout::Label("txtClockFreeSpin", clock->transform(), layout::kFullScreen, "");
    clock->SetActive(false);
    screen.btnVideoSpin = layout::Control("btnVideoSpin", panel, Centred({220, -280}, {380, 150}), "BtnAds", "SPIN");
    screen.txtNumberDaily = layout::Label("txtNumberDaily", screen.btnVideoSpin->transform(), Centred({130, 50}, {80, 50}), "0");
    screen.btnClose = layout::Control("btnClose", panel, Centred({0, -720}, {340, 120}), "btn_close", "CLOSE");
}

}  // namespace

LuckyWheel* BuildLuckyWheel(UiController& registry, Transform* canvas) {
    GameObject* root = layout::Element("LuckyWheel", canvas, layout::kFullScreen);
    layout::Backdrop("imgBG", root->transform());
    Transform* panel = layout::Picture("Panel", root->transform(), Centred({0, 0}, {960, 1600}), "BgPopup")->transform();
    layout::Label("txtTitle", panel, Centred({0, 730}, {700, 100}), "LUCKY WHEEL");
    auto* screen = root->AddComponent<LuckyWheel>();
    Transform* wheel = layout::Display("wheel", panel, Centred(kWheelCentre, {kWheelSize, kWheelSize}), "img_wheel")->transform();
    screen->wheel = wheel;
    for (int i = 0; i < LuckyWheel::NUMBER_PIECE_OF_WHEEL; ++i) screen->listItemRewards.emplace_back(BuildSlot(i, wheel));
    // Placed at y 250 + 800 / 2 = 650, the top of the wheel's rim, where slot 0 rests before any
    // turn.
    layout::Display("imgPointer", panel, Centred({kWheelCentre.x, kWheelCentre.y + kWheelSize / 2}, {90, 120}), "img_pointer");
    BuildButtons(*screen, panel);
    const std::shared_ptr<DataLuckyWheel> table = ContentData::Load<DataLuckyWheel>("lucky_wheel.json");
    // A table that fails to load counts as zero milestones: the bar and marker are still built,
    // only without cells.
    BuildBar(*screen, panel, table ? static_cast<int>(table->ListDataReceiveFrees.size()) : 0);
    root->SetActive(false);
    registry.LuckyWheel = screen;
    return screen;
}

}  // namespace game
