/*
 * Builds the win screen, the lose screen and the reward popup, each as a full-screen root with the
 * backdrop, panel and title that Panel makes. Each builder adds its component to the root, fills
 * the component's fields with widgets and closes the root before returning it. The win screen is
 * the richest: it also gets a reward track with its data table and a force bar. BuildEndScreens
 * then puts the three components in the registry.
 */
#include "content/scenes/EndScreens.h"

#include "content/ContentData.h"
#include "content/scenes/SceneLayout.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/DataRewardEndGame.h"
#include "screens/ForceBar.h"
#include "screens/PopupRewardEndGame.h"
#include "screens/UiController.h"
#include "screens/UiLose.h"
#include "screens/UiWin.h"

namespace game {
namespace {
namespace layout = scene_layout;
using engine::GameObject;
using engine::Transform;
using layout::Centred;

// Serves as both the bar's drawn width and the end of the handle's travel, so the two can't drift
// apart.
constexpr float kBarWidth = 800;

// A full-screen root over a dimmed backdrop with a centred panel; returns the panel.
Transform* Panel(GameObject* root, const char* title) {
    layout::Backdrop("imgBG", root->transform());
    Transform* panel = layout::Picture("Panel", root->transform(), Centred({0, 0}, {900, 1300}), "BgPopup")->transform();
    layout::Label("txtTitle", panel, Centred({0, 550}, {700, 100}), title);
    return panel;
}

// The Filled type lets the image be drawn in part, as the reward icon and the progress bar need.
// The fill amount keeps the image's default here.
engine::Image* FilledPicture(const char* name, Transform* parent, const layout::Layout& where, const char* sprite) {
    engine::Image* image = layout::Picture(name, parent, where, sprite);
    image->type = engine::ImageType::Filled;
    return image;
}

// Fills a track owned by the win screen, so it takes a reference and returns nothing. iconRewardBg
// and iconReward share one rectangle: the filled icon lies over its background and can reveal the
// reward bit by bit. The coin text sits 160 to the right and starts hidden.
void BuildTrackDisplay(RewardTrackDisplay& track, Transform* panel) {
    track.iconRewardBg = layout::Picture("iconRewardBg", panel, Centred({0, 320}, {160, 160}), "");
    track.iconReward = FilledPicture("iconReward", panel, Centred({0, 320}, {160, 160}), "");
    track.imgProcessReward = FilledPicture("imgProcessReward", panel, Centred({0, 200}, {600, 40}), "BarProcess");
    track.txtProcessReward = layout::Label("txtProcessReward", panel, Centred({0, 140}, {300, 60}), "0%");
    track.txtCoinReward = layout::Label("txtCoinReward", panel, Centred({160, 320}, {200, 60}), "");
    track.txtCoinReward->gameObject()->SetActive(false);
    track.dataRewards = ContentData::Load<DataRewardEndGame>("reward_end_game.json");
}

// The handle is anchored to the middle of the bar's left edge, so its x position is measured from
// there: 0 is the left end, 400 the middle and 800 the right end. MinPosition and MaxPosition use
// the same units, so a handle anchored elsewhere would need other limits.
ForceBar* BuildForceBar(Transform* panel) {
    GameObject* bar = layout::Picture("forceBar", panel, Centred({0, 20}, {kBarWidth, 80}), "BarMultiplier")->gameObject();
    auto* force = bar->AddComponent<ForceBar>();
    force->MinPosition = 0;
    force->MaxPosition = kBarWidth;
    force->handle = engine::RectTransform::Of(
        *layout::Picture("handle", bar->transform(), {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {30, 110}}, "Handle")
             ->gameObject());
    return force;
}

UiWin* BuildWin(Transform* canvas) {
    GameObject* root = layout::Element("UiWin", canvas, layout::kFullScreen);
    Transform* panel = Panel(root, "VICTORY");
    auto* win = root->AddComponent<UiWin>();
    BuildTrackDisplay(win->track, panel);
    win->forceBar = BuildForceBar(panel);
    win->btnX3Coin = layout::Control("btnX3Coin", panel, Centred({0, -200}, {600, 160}), "BtnGreen", "");
    Transform* x3 = win->btnX3Coin->transform();
    // The button's own caption is empty because two full-size holders carry the text, one for the
    // video offer and one for the free one. Only the captions are stored on the screen, so the
    // holders are reached as their parents.
    GameObject* video = layout::Element("objVideo", x3, layout::kFullScreen);
    win->txtCoinBonus = layout::Label("txtCoinBonus", video->transform(), layout::kFullScreen, "");
    GameObject* free = layout::Element("objFree", x3, layout::kFullScreen);
    win->txtCoinBonusFree = layout::Label("txtCoinBonusFree", free->transform(), layout::kFullScreen, "");
    win->btnCollectGold = layout::Control("btnCollectGold", panel, Centred({0, -420}, {500, 120}), "BtnBlue", "");
    win->txtCoin = layout::Label("txtCoin", win->btnCollectGold->transform(), layout::kFullScreen, "");
    // A child of the root and not of the panel, so the effects cover the whole screen and have a
    // switch of their own.
    win->objFx = layout::Element("objFx", root->transform(), layout::kFullScreen);
    win->objFx->SetActive(false);
    root->SetActive(false);
    return win;
}

UiLose* BuildLose(Transform* canvas) {
    GameObject* root = layout::Element("UiLose", canvas, layout::kFullScreen);
    Transform* panel = Panel(root, "YOU LOSE");
    auto* lose = root->AddComponent<UiLose>();
    lose->iconRevive = layout::Picture("iconRevive", panel, Centred({0, 200}, {200, 200}), "");
    lose->btnRevive = layout::Control("btnRevive", panel, Centred({0, -200}, {600, 160}), "BtnGreen", "REVIVE");
    lose->btnNoTks = layout::Control("btnNoTks", panel, Centred({0, -420}, {500, 120}), "BtnBlue", "NO, THANKS");
    root->SetActive(false);
    return lose;
}

PopupRewardEndGame* BuildRewardPopup(Transform* canvas) {
    GameObject* root = layout::Element("PopupRewardEndGame", canvas, layout::kFullScreen);
    Transform* panel = Panel(root, "NEW REWARD");
    auto* popup = root->AddComponent<PopupRewardEndGame>();
    popup->imgIcon = layout::Picture("imgIcon", panel, Centred({0, 200}, {240, 240}), "");
    popup->txtCoinReplace = layout::Label("txtCoinReplace", panel, Centred({0, 40}, {300, 80}), "");
    popup->objParentRewards = layout::Element("objParentRewards", panel, Centred({0, 200}, {400, 400}));
    // btnVideo and btnClaim have the same rectangle and differ in caption, so the popup should
    // have only one of them active when it opens.
    popup->btnVideo = layout::Control("btnVideo", panel, Centred({0, -200}, {600, 160}), "BtnGreen", "GET IT");
    popup->btnClaim = layout::Control("btnClaim", panel, Centred({0, -200}, {600, 160}), "BtnGreen", "CLAIM");
    popup->btnClose = layout::Control("btnClose", panel, Centred({0, -420}, {500, 120}), "BtnBlue", "LOSE IT");
    root->SetActive(false);
    return popup;
}

}  // namespace

void BuildEndScreens(UiController& registry, Transform* canvas) {
    registry.UiWin = BuildWin(canvas);
    registry.UiLose = BuildLose(canvas);
    registry.PopupRewardEndGame = BuildRewardPopup(canvas);
}

}  // namespace game
