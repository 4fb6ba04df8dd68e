/*
 * Builds the gym's boost offers as hidden UI and records each piece in the registry, which is how
 * other code reaches them. Popups, boosters and bubbles each get an overlay with its own sorting
 * order, while the cooldown icons sit in a row directly on the canvas. Popups and bubbles are
 * hidden twice, by their root and one by one, so both levels must be active before one is seen.
 * The order of the tables decides the order of the registry's lists.
 */
#include "content/scenes/BoostOffers.h"

#include <array>
#include <string>
#include <string_view>

#include "content/scenes/SceneLayout.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/PopupBuff.h"
#include "gameplay/TypeBuff.h"
#include "gameplay/UiBooster.h"
#include "gameplay/UiBubbleReward.h"
#include "gameplay/UiCooldown.h"
#include "screens/UiController.h"

namespace game {
namespace {
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
namespace layout = scene_layout;
using layout::Centred;

// Above the lobby HUD and the joystick, below the upgrade and settings panels.
constexpr int kBubbleSortingOrder = 20;
constexpr int kBoosterSortingOrder = 25;
constexpr int kPopupSortingOrder = 30;
// The same speed is given to every bubble.
constexpr float kBubbleSpeed = 300.0f;

// The views point at string literals, so the table can be constexpr; they are copied into strings
// when a panel is built.
struct PopupContent {
    TypePopup kind;
    std::string_view name;
    std::string_view title;
};

// BuffClick is filled in this order, and BuildPopups takes its front entry as the double-hand
// panel, so that row must stay first.
constexpr std::array<PopupContent, 5> kPopups{{
    {TypePopup::popup_double_hand, "popup_double_hand", "DOUBLE HAND\nTwo lifts a tap for 30 s"},
    {TypePopup::popup_auto_click, "popup_auto_click", "AUTO LIFT\nLifts on its own for 60 s"},
    {TypePopup::popup_x3_click, "popup_x3_click", "x2 MUSCLE\nDouble gains shown for 30 s"},
    {TypePopup::popup_x2_luck, "popup_x2_luck", "x2 LUCK\nA free top-tier roll"},
    {TypePopup::popup_gems, "popup_gems", "FREE GEMS\n50 to 99 gems"},
}};

// Makes one panel, hidden, with its title and its two buttons. The caller puts it into the
// registry.
PopupBuff* BuildPopupPanel(const PopupContent& content, Transform* root) {
    GameObject* panel = layout::Picture(std::string(content.name), root, Centred({0, 0}, {860, 900}), "BgPopup")->gameObject();
    auto* popup = panel->AddComponent<PopupBuff>();
    popup->typePopup = content.kind;
    engine::Text* title = layout::Label("txtTitle", panel->transform(), Centred({0, 200}, {760, 300}), std::string(content.title));
    // Only the luck panel keeps a handle on its title; the other panels leave txtX2Luck unset.
    if (content.kind == TypePopup::popup_x2_luck) popup->txtX2Luck = title;
    popup->btnAccept = layout::Control("btnAccept", panel->transform(), Centred({0, -170}, {420, 150}), "btn_accept_video", "ACCEPT");
    popup->btnNoTks = layout::Control("btnNoTks", panel->transform(), Centred({0, -340}, {360, 100}), "", "NO, THANKS");
    panel->SetActive(false);
    return popup;
}

// Builds the shared root and backdrop, then one panel per table row, and last dresses the accept
// button of the first panel, which exists only after the loop.
void BuildPopups(UiController& registry, Transform* canvas) {
    Transform* root = layout::Overlay("PopupBuff", canvas, kPopupSortingOrder)->transform();
    layout::Backdrop("imgBG", root);
    registry.PopupBuff = root->gameObject();
    for (const PopupContent& content : kPopups) {
        PopupBuff* panel = BuildPopupPanel(content, root);
        registry.BuffClick.emplace_back(panel->gameObject());
        // The luck panel is reachable both here and through its place in BuffClick.
        if (content.kind == TypePopup::popup_x2_luck) registry.popX2Luck = panel;
    }
    // The double-hand accept: free on the tutorial's first offer, for a video (with its mark) after.
    engine::Button* accept = registry.BuffClick.front()->GetComponent<PopupBuff>()->btnAccept.get();
    registry.imgAccept = accept->GetComponent<engine::Image>();
    // Index 0 is the free look and index 1 the video look. The button was built with the video
    // sprite, so it starts out matching index 1.
    registry.spriteAccepts = {engine::Sprite{"btn_accept_free"}, engine::Sprite{"btn_accept_video"}};
    // A child of the accept button, pinned to its top right corner, so it moves and hides with the
    // button.
    registry.objAds = layout::Picture("objAds", accept->transform(), {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {70, 70}}, "icon_video")
                          ->gameObject();
    // Hides the backdrop along with the panels.
    root->gameObject()->SetActive(false);
}

// Unlike the popups and bubbles, the root overlay stays active here and only the panels are
// hidden, so activating a panel is enough to show it.
void BuildBoosters(UiController& registry, Transform* canvas) {
    Transform* root = layout::Overlay("Boosters", canvas, kBoosterSortingOrder)->transform();
    constexpr std::array<std::pair<TypeBuff, std::string_view>, 2> kBoosters{{
        {TypeBuff::buff_5lvl_speed, "+5 LEVELS\nLIFT SPEED"},
        {TypeBuff::buff_5click, "x5 LIFTS\nAUTO"},
    }};
    for (const auto& [kind, caption] : kBoosters) {
        // Both boosters get the same position and size, so they would cover each other if shown
        // together.
        GameObject* panel = layout::Picture("booster_" + std::string(TypeBuffName(kind)), root,
                                            Centred({0, -190}, {300, 260}), "BgBooster")  // above the lift button
                                ->gameObject();
        auto* booster = panel->AddComponent<UiBooster>();
        booster->typeBuff = kind;
        layout::Label("txtTitle", panel->transform(), Centred({0, 60}, {280, 120}), std::string(caption));
        booster->imgBar = layout::Picture("imgBar", panel->transform(), Centred({0, -20}, {260, 24}), "bar_booster");
        // A filled image can be drawn in part, which lets the bar show a fraction without being
        // resized.
        booster->imgBar->type = engine::ImageType::Filled;
        // The bar is only for display and must not catch taps.
        booster->imgBar->raycastTarget = false;
        booster->btnAccept = layout::Control("btnAccept", panel->transform(), Centred({0, -85}, {240, 90}), "btn_accept_video", "GET");
        panel->SetActive(false);
        registry.booster.emplace_back(panel);
    }
}

void BuildBubbles(UiController& registry, Transform* canvas) {
    Transform* root = layout::Overlay("objBubbleReward", canvas, kBubbleSortingOrder)->transform();
    registry.objBubbleReward = root->gameObject();
    GameObject* holder = layout::Element("bubbles", root, layout::kFullScreen);
    for (std::size_t i = 0; i < kTypeBuffNames.size(); ++i) {
        // The loop index is cast straight to the enum, so kTypeBuffNames must list its names in
        // the order of the TypeBuff values, starting at 0.
        const auto kind = static_cast<TypeBuff>(i);
        GameObject* object = layout::Element("bubble_" + std::string(kTypeBuffNames[i]), holder->transform(), layout::kFullScreen);
        auto* bubble = object->AddComponent<UiBubbleReward>();
        bubble->typeBuff = kind;
        // The shared full-screen holder is the area each bubble is given, not its own object.
        bubble->canvas = engine::RectTransform::Of(*holder);
        bubble->speedMove = kBubbleSpeed;
        engine::Button* item = layout::Control("objItem", object->transform(), Centred({0, 0}, {140, 140}), "bubble_" + std::string(kTypeBuffNames[i]), "");
        bubble->objItem = item->gameObject();
        // Placed beside objItem, not under it, so hiding the item does not hide the effect.
        bubble->fxBubble = GameObject::Create("fxBubble", object->transform())->AddComponent<engine::ParticleSystem>();
        object->SetActive(false);
        registry.uiBubbleRewards.emplace_back(bubble);
    }
    root->gameObject()->SetActive(false);
}

// Each icon in a frame of its own, which it shows and hides with itself.
void BuildCooldowns(UiController& registry, Transform* canvas) {
    // Name and length in seconds. The name also picks the sprite, as in icon_cooldown_speed, and
    // uiCooldown receives the icons in this order.
    constexpr std::array<std::pair<std::string_view, float>, 5> kIcons{{
        {"speed", 30.0f}, {"doubleHand", 30.0f}, {"autoClick", 60.0f}, {"x2Click", 30.0f}, {"fiveClick", 30.0f},
    }};
    // Under the muscle counter, clear of the buttons.
    Transform* row = layout::Element("uiCooldowns", canvas, {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -360}, {5 * 120, 110}})->transform();
    // Frames start every 120 units from the row's left edge, at 0, 120, 240, 360 and 480. Each is
    // 110 wide, which leaves gaps of 10 and fits the row's width of 600.
    for (std::size_t i = 0; i < kIcons.size(); ++i) {
        const std::string name(kIcons[i].first);
        GameObject* frame = layout::Element("frameCooldown_" + name, row, {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {120.0f * i, 0}, {110, 110}});
        engine::Image* icon = layout::Picture("cooldown_" + name, frame->transform(), layout::kFullScreen, "icon_cooldown_" + name);
        icon->raycastTarget = false;
        auto* cooldown = icon->gameObject()->AddComponent<UiCooldown>();
        cooldown->timerSetting = kIcons[i].second;
        // Hangs below the icon: its top edge sits on the icon's bottom edge, and it is as wide as
        // the icon and 40 high.
        cooldown->txtTime = layout::Label("txtTime", icon->transform(), {{0, 0}, {1, 0}, {0.5f, 1}, {0, 0}, {0, 40}}, "");
        // Icon and frame are both switched off, so showing an icon takes both.
        icon->gameObject()->SetActive(false);
        frame->SetActive(false);
        registry.uiCooldown.emplace_back(cooldown);
    }
}

}  // namespace

// The calls do not depend on each other. Stacking comes from the sorting orders 20, 25 and 30, so
// a popup lies over a booster and a booster over a bubble whichever is built first.
void BuildBoostOffers(UiController& registry, Transform* canvas) {
    BuildCooldowns(registry, canvas);
    BuildBubbles(registry, canvas);
    BuildBoosters(registry, canvas);
    BuildPopups(registry, canvas);
}

}  // namespace game
