/*
 * Lays out the race HUD and the result board, fills the fields of their components and stores both
 * hidden roots in the registry. The HUD has to be built first, because the board reads the HUD's
 * root back from the registry to share its ranking component. Inside a parent, the order of
 * creation is also the drawing order, so later parts lie over earlier ones.
 */
#include "content/scenes/RaceHud.h"

#include <string>

#include "battles/BxhEndGame.h"
#include "battles/UiRacing.h"
#include "battles/UiRank.h"
#include "content/scenes/SceneLayout.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/UiController.h"

namespace game {
namespace {
using engine::GameObject;
using engine::Transform;
using scene_layout::Centred;
using scene_layout::Control;
using scene_layout::Element;
using scene_layout::kFullScreen;
using scene_layout::Label;
using scene_layout::Layout;
using scene_layout::Picture;

constexpr int kRows = 6;
constexpr int kBoardRows = 4;
constexpr int kHudSortingOrder = 11;  // over the boost picker
constexpr float kHintScale = 1.2f;    // the tap hint pulses down to 1 from here

const engine::Color kYellow{1, 0.85f, 0.2f};

// An overlay the size of its parent that starts empty: at a fill amount of 0 nothing is drawn, and
// raising the amount covers the button. It ignores touches, so it does not come between a finger
// and the button.
engine::Image* CooldownFill(const std::string& name, Transform* parent) {
    engine::Image* fill = Picture(name, parent, kFullScreen, "fx_cooldown");
    fill->type = engine::ImageType::Filled;
    fill->raycastTarget = false;
    fill->SetFillAmount(0);
    return fill;
}

UiRank* BuildRanking(Transform* parent) {
    GameObject* root = Element("uiRank", parent, {{0, 1}, {0, 1}, {0, 1}, {20, -180}, {420, 6 * 70.0f}});
    auto* rank = root->AddComponent<UiRank>();
    for (int i = 0; i < kRows; ++i) {
        // Rows hang from the top of the list, 70 apart, so row 2 begins 140 down and its height of
        // 64 leaves a gap of 6. Six such steps make up the list's height of 420; a change to kRows
        // needs that height changed too.
        GameObject* row = Element("rank" + std::to_string(i), root->transform(),
                                  {{0, 1}, {1, 1}, {0.5f, 1}, {0, -70.0f * static_cast<float>(i)}, {0, 64}});
        // The anchors split the row, 65 percent for the name and the rest for the distance. A zero
        // size means that each label fills exactly its share.
        rank->nameList.emplace_back(Label("txtName", row->transform(), {{0, 0}, {0.65f, 1}, {0, 0.5f}, {0, 0}, {0, 0}}, ""));
        rank->distanceList.emplace_back(Label("txtDistance", row->transform(), {{0.65f, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {0, 0}}, ""));
        row->SetActive(false);
    }
    rank->colors = {kYellow, engine::Color::white(), kYellow, engine::Color::white()};
    rank->materials = {"font_outline_yellow", "font_outline_white"};
    return rank;
}

void BuildButtons(UiRacing& hud, Transform* root) {
    // The fight and tap buttons share the centre (0, -650). The tap button is larger and made
    // later, so it covers the fight button while both are on.
    hud.btnFight = Control("btnFight", root->transform(), Centred({0, -650}, {460, 160}), "btn_fight", "FIGHT");
    engine::Button* tap = Control("btnTaptaptap", root, Centred({0, -650}, {520, 200}), "btn_tap", "");
    hud.btnTaptaptap = tap;
    engine::Text* hint = Label("objTextTap", tap->transform(), kFullScreen, "TAP TAP TAP");
    hint->transform()->SetLocalScale(engine::Vector3::one() * kHintScale);
    hud.objTextTap = hint->gameObject();
    hud.panelFree = CooldownFill("panelFree", tap->transform());
    hud.txtTimeCooldownFree = Label("txtTimeCooldownFree", tap->transform(), Centred({0, 130}, {300, 60}), "");
    GameObject* hand = Picture("objHand", tap->transform(), Centred({120, -120}, {160, 160}), "tut_hand")->gameObject();
    hand->GetComponent<engine::Image>()->raycastTarget = false;
    hand->SetActive(false);
    hud.objHand = hand;

    engine::Button* boost = Control("btnBuffReward", root, Centred({380, -650}, {200, 200}), "btn_buff", "");
    hud.btnBuffReward = boost;
    hud.iconBuffReward = Picture("iconBuffReward", boost->transform(), kFullScreen, "");
    hud.iconBuffReward->raycastTarget = false;
    // Made after the icon so that the cooldown covers it, and before the countdown text so that
    // the numbers stay on top.
    hud.panelReward = CooldownFill("panelReward", boost->transform());
    hud.txtTimeCooldownReward = Label("txtTimeCooldownReward", boost->transform(), Centred({0, 0}, {200, 60}), "");
    GameObject* ads = Picture("objIconAds", boost->transform(), Centred({70, 70}, {70, 70}), "icon_ads")->gameObject();
    ads->GetComponent<engine::Image>()->raycastTarget = false;
    hud.objIconAds = ads;
    hud.icons = {engine::Sprite{"icon_buff_slow", {160, 160}}, engine::Sprite{"icon_buff_ice", {160, 160}},
                 engine::Sprite{"icon_buff_speed", {160, 160}}, engine::Sprite{"icon_buff_lightning", {160, 160}},
                 engine::Sprite{"icon_buff_meteorite", {160, 160}}};
}

void BuildHud(UiController& registry, Transform* canvas) {
    GameObject* root = Element("UiRacing", canvas, kFullScreen);
    auto* own = root->AddComponent<engine::Canvas>();
    // A nested canvas otherwise takes its parent's sorting, and the order set on the next line
    // would have no effect.
    own->overrideSorting = true;
    own->sortingOrder = kHudSortingOrder;
    auto* hud = root->AddComponent<UiRacing>();
    BuildButtons(*hud, root->transform());
    hud->txtNotify = Label("txtNotify", root->transform(), {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -320}, {900, 90}}, "");
    // The notice has its own switch, so showing the HUD does not bring it up.
    hud->txtNotify->gameObject()->SetActive(false);
    hud->uiRank = BuildRanking(root->transform());
    root->SetActive(false);
    registry.UiRacing = root;
}

void BuildBoard(UiController& registry, Transform* canvas) {
    GameObject* root = Element("bxhEndGame", canvas, kFullScreen);
    auto* board = root->AddComponent<BxhEndGame>();
    GameObject* panel = Picture("obj", root->transform(), Centred({0, 100}, {860, 760}), "bg_bxh")->gameObject();
    board->obj = panel;
    for (int i = 0; i < kBoardRows; ++i) {
        // Rows step down by 150 from 240, giving 240, 90 and -60. The last one drops 40 more, to
        // -250 instead of -210, which sets it apart from the other three.
        const float y = 240.0f - 150.0f * static_cast<float>(i) - (i == kBoardRows - 1 ? 40.0f : 0.0f);
        engine::Image* row = Picture("row" + std::to_string(i), panel->transform(), Centred({0, y}, {780, 130}), "bar_bxh_you");
        row->raycastTarget = false;
        board->images.emplace_back(row);
        // Name and distance take 60 and 40 percent of the row, 468 and 312 of its 780, and each is
        // shifted 40 inward from its own edge.
        board->txtName.emplace_back(Label("txtName", row->transform(), {{0, 0}, {0.6f, 1}, {0, 0.5f}, {40, 0}, {0, 0}}, ""));
        board->txtDistance.emplace_back(Label("txtDistance", row->transform(), {{0.6f, 0}, {1, 1}, {1, 0.5f}, {-40, 0}, {0, 0}}, ""));
        row->gameObject()->SetActive(false);
    }
    board->bar = {engine::Sprite{"bar_bxh_you", {780, 130}}, engine::Sprite{"bar_bxh", {780, 130}}};
    board->colors = {kYellow, engine::Color::white()};
    // The board has no ranking of its own but points to the HUD's. Without a registered HUD the
    // field is left as it was; a registered one must carry UiRacing, which BuildHud adds.
    if (const engine::GameObject* hud = registry.UiRacing.get()) board->UiRank = hud->GetComponent<UiRacing>()->uiRank;
    // The panel and the root are both off, so the board appears only once both have been switched
    // on.
    panel->SetActive(false);
    root->SetActive(false);
    registry.bxhEndGame = root;
}

}  // namespace

void BuildRaceHud(UiController& registry, Transform* canvas) {
    BuildHud(registry, canvas);
    BuildBoard(registry, canvas);
}

}  // namespace game
