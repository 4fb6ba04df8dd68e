/*
 * Assembles the lobby HUD with a builder for each screen area, which writes its widgets into
 * UiMainLobby's fields. BuildLobbyHud runs them in an order that matters: the shop column must be
 * the HUD's first child, and buttons must exist before they or their frames are gathered into
 * objTut and uiActive. Visibility is split between groups, frames and buttons, and a widget
 * appears only when it and all its parents are active. Only the pets, tap, hide and close buttons
 * get click handlers here.
 */
#include "content/scenes/LobbyHud.h"

#include <string>

#include "content/scenes/SceneLayout.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/UiController.h"
#include "gameplay/HeightText.h"
#include "screens/UiHighScore.h"
#include "screens/UiMainLobby.h"
#include "screens/UiTop.h"

namespace game {
namespace {
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
namespace layout = scene_layout;
using layout::Label;
using layout::Layout;

using layout::At;
using layout::kBottom;
using layout::kBottomLeft;
using layout::kBottomRight;
using layout::kCentre;
using layout::kLeft;
using layout::kRight;
using layout::kTop;
using layout::kTopLeft;
using layout::kTopRight;

constexpr Vector2 kButton{150, 150};
// Buttons are 150 high, so a pitch of 170 leaves a gap of 20 between them.
constexpr float kRow = 170;  // a column's button pitch

GameObject* Group(const std::string& name, Transform* parent, const Layout& layout, bool shown = true) {
    GameObject* group = layout::Element(name, parent, layout);
    group->SetActive(shown);
    return group;
}

// Wraps the layout helper of the same name, adding a sprite name taken from the button's name and
// a starting visibility.
engine::Button* Control(const std::string& name, Transform* parent, const Layout& layout, const std::string& caption,
                        bool shown = true) {
    // Drops the first three letters, so "btnSkin" uses the sprite "btn_Skin". Names have to start
    // with "btn", and substr throws if a name has fewer than three characters. Renaming a button
    // here also changes its sprite.
    engine::Button* button = layout::Control(name, parent, layout, "btn_" + name.substr(3), caption);
    button->gameObject()->SetActive(shown);
    return button;
}

// A button inside a frame of the same size, as the tutorial check shows and hides the frames.
engine::Button* Framed(const std::string& frame, const std::string& name, Transform* parent, const Layout& layout,
                       const std::string& caption, bool frameShown, bool buttonShown = true) {
    // The frame takes the place in the layout and the button fills it, so hiding the button alone
    // leaves the frame where it is. With frameShown false and buttonShown true, activating the
    // frame is enough to show the button; with both false, each must be activated.
    GameObject* holder = Group(frame, parent, layout, frameShown);
    return Control(name, holder->transform(), layout::kFullScreen, caption, buttonShown);
}

// Starts hidden; the HUD shows it when due.
engine::Image* Hidden(engine::Image* image) {
    image->gameObject()->SetActive(false);
    return image;
}

// Gives the frame of a framed button, or the group of one placed directly in a group. The
// component must have a parent, as there is no null check.
engine::Ref<GameObject> ParentOf(const engine::Component* component) { return component->transform()->parent()->gameObject(); }

// The shop, wheel, collection, leaderboard, key-chest and more-games buttons: the HUD's first child, shown with the full HUD.
void BuildShopColumn(UiMainLobby& hud, Transform* root) {
    // The group starts hidden, so its buttons stay unseen even though most of them are active
    // themselves. The pets button is also hidden on its own and needs a second switch.
    Transform* column = Group("groupLeft", root, At(kTopLeft, {30, -190}, {170, 3 * kRow}), false)->transform();
    hud.btnSkin = Control("btnSkin", column, At(kTop, {0, 0}, kButton), "SHOP");
    hud.btnLuckySpin = Control("btnLuckySpin", column, At(kTop, {0, -kRow}, kButton), "SPIN");
    hud.btnShopGacha = Control("btnShopGacha", column, At(kTop, {0, -2 * kRow}, kButton), "PETS", false);
    hud.btnBxhGlobal = Control("btnBxhGlobal", column, At(kTop, {165, -kRow}, kButton), "RANK");  // beside the wheel
    hud.btnChestKey = Control("btnChestKey", column, At(kTop, {165, 0}, kButton), "KEYS");  // beside the shop
    hud.btnMoreGame = Control("btnMoreGame", column, At(kTop, {165, -2 * kRow}, kButton), "MORE");  // beside the pets
    // The listener keeps an engine::Ref and not a raw reference to the HUD, and does nothing if
    // the Ref no longer resolves when the click arrives.
    engine::Ref<UiMainLobby> self(&hud);
    hud.btnShopGacha->onClick.AddListener([self] {
        if (UiMainLobby* lobby = self.get()) lobby->OnClickShopGacha();
    });
}

void BuildBoostColumn(UiMainLobby& hud, Transform* root) {
    Transform* column = Group("groupRight", root, At(kTopRight, {-30, -190}, {170, 5 * kRow}))->transform();
    hud.btnGift = Control("btnGift", column, At(kTop, {0, 0}, kButton), "GIFT", false);
    // The frame is what gets switched here: it starts hidden around an active button, and
    // BuildLobbyHud lists it in objTut. The two offers below are the reverse, an active frame
    // around a hidden button, and there uiActive lists the button.
    hud.btnAutoClick = Framed("frameAutoClick", "btnAutoClick", column, At(kTop, {0, -kRow}, kButton), "AUTO", false);
    hud.btnDoubleHand = Framed("frameDoubleHand", "btnDoubleHand", column, At(kTop, {0, -2 * kRow}, kButton), "2 HANDS", true, false);
    hud.btnX2Click = Framed("frameX2Click", "btnX2Click", column, At(kTop, {0, -3 * kRow}, kButton), "x5 LIFT", true, false);
    hud.btnGems = Control("btnGems", column, At(kTop, {0, -4 * kRow}, kButton), "GEMS", false);
}

void BuildMuscle(UiMainLobby& hud, Transform* root) {
    Transform* panel = Group("panelMuscle", root, At(kTop, {0, -170}, {460, 170}))->transform();
    layout::Display("imgMuscle", panel, At(kLeft, {0, 0}, {90, 90}), "icon_muscle");
    hud.txtNumberMuscle = Label("txtNumberMuscle", panel, At(kTop, {45, -10}, {360, 80}), "0");
    hud.txtGetMoney = Label("txtGetMoney", panel, At(kTop, {45, -95}, {360, 60}), "Get 0");
    GameObject* sell = Group("groupSell", root, At(kBottomRight, {-60, 440}, {260, 160}));
    // Both the frame and the button start hidden, inside a group that is active. uiActive lists
    // that outer group, so bringing the group back doesn't reveal the offer by itself.
    hud.btnSellX3 = Framed("frameSellX3", "btnSellX3", sell->transform(), layout::kFullScreen, "SELL x5", false, false);
    hud.objTutSell.emplace_back(Label("tutSellHint", root, At(kBottomRight, {-40, 620}, {320, 60}), "SELL YOUR MUSCLE!")->gameObject());
    hud.objTutSell.back()->SetActive(false);
}

// The weight in use, the next weight with its price and gains, the one after, and the buy buttons.
void BuildWeightPanel(UiMainLobby& hud, Transform* root) {
    Transform* panel = Group("panelWeight", root, At(kBottomLeft, {30, 580}, {480, 400}))->transform();
    Transform* inUse = Group("frameItemUse", panel, At(kTopLeft, {0, 0}, {230, 150}))->transform();
    hud.iconItemUse = layout::Display("iconItemUse", inUse, At(kLeft, {5, 0}, {90, 90}), "");
    hud.txtNameItemUse = Label("txtNameItemUse", inUse, At(kTopRight, {0, -10}, {130, 50}), "");
    hud.txtNumberMuscleUpUse = Label("txtNumberMuscleUpUse", inUse, At(kBottomRight, {0, 10}, {130, 50}), "");

    Transform* next = Group("frameItemBuy", panel, At(kTopRight, {0, 0}, {230, 150}))->transform();
    hud.iconItemBuy = layout::Display("iconItemBuy", next, At(kLeft, {5, 0}, {90, 90}), "");
    hud.txtNameItemBuy = Label("txtNameItemBuy", next, At(kTopRight, {0, -5}, {130, 45}), "");
    hud.txtNumberCoinBuy = Label("txtNumberCoinBuy", next, At(kRight, {0, 0}, {130, 45}), "");
    hud.txtNumberMuscleUp = Label("txtNumberMuscleUp", next, At(kBottomRight, {0, 5}, {130, 45}), "");

    Transform* queue = Group("frameItemQueue", panel, At(kRight, {0, -10}, {110, 90}))->transform();
    hud.iconItemQueue = layout::Display("iconItemQueue", queue, layout::kFullScreen, "");

    // Both ways to buy share this hidden frame, so one switch shows or hides them together.
    // BuildLobbyHud finds it as the parent of btnBuy.
    GameObject* buy = Group("frameBuy", panel, At(kBottomLeft, {0, 0}, {480, 160}), false);
    hud.btnBuy = Control("btnBuy", buy->transform(), At(kLeft, {0, 0}, {230, 150}), "BUY");
    hud.btnBuyVideo = Control("btnBuyVideo", buy->transform(), At(kRight, {0, 0}, {230, 150}), "FREE");
    // Index 0 is the affordable look and index 1 the other, for the button sprites and the price
    // materials alike.
    hud.iconBuy = {engine::Sprite{"btn_buy_on", {230, 150}}, engine::Sprite{"btn_buy_off", {230, 150}}};
    hud.materials = {"price_on", "price_off"};
    // The price text starts with the "on" material. This has to follow the filling of materials,
    // since it reads the first entry.
    hud.txtNumberCoinBuy->fontMaterial = hud.materials[0];
}

void BuildHeight(UiMainLobby& hud, Transform* root) {
    GameObject* height = Group("objHighScore", root, At(kLeft, {230, 150}, {260, 220}));
    hud.objHighScore = height;
    hud.imgHighScore = layout::Display("imgHighScore", height->transform(), At(kBottomLeft, {0, 0}, {260, 70}), "bg_height");
    hud.txtHighScore = Label("txtHighScore", hud.imgHighScore->transform(), layout::kFullScreen, std::string(HeightText::kSlimLabel));
    // The record text covers the same area as the height text above it, so it starts hidden to
    // keep the two from overlapping.
    hud.txtHighScoreRecord = Label("txtHighScoreRecord", hud.imgHighScore->transform(), layout::kFullScreen, "");
    hud.txtHighScoreRecord->gameObject()->SetActive(false);
    hud.imgHighScoreRecord = layout::Display("imgHighScoreRecord", height->transform(), At(kBottomLeft, {0, 90}, {260, 120}), "bg_record");
    hud.txtHighScoreRecord1 = Label("txtHighScoreRecord1", hud.imgHighScoreRecord->transform(), layout::kFullScreen, "");
    // Both pictures carry the same component, and the flag tells them apart: true on the height
    // bar, false on the record panel above it.
    hud.imgHighScore->gameObject()->AddComponent<UiHighScore>()->isHighScore = true;
    hud.imgHighScoreRecord->gameObject()->AddComponent<UiHighScore>()->isHighScore = false;
}

void BuildPlayButtons(UiMainLobby& hud, Transform* root) {
    // The three buttons are 130 high and 150 apart, and each starts hidden inside an active panel,
    // so each can be shown without the others. A hidden button leaves its gap, as the positions
    // are fixed.
    Transform* panel = Group("panelPlay", root, At(kBottomRight, {-40, 640}, {300, 440}))->transform();
    hud.btnBattle = Control("btnBattle", panel, At(kTop, {0, 0}, {300, 130}), "BATTLE", false);
    hud.btnPlay = Control("btnPlay", panel, At(kTop, {0, -150}, {300, 130}), "PLAY", false);
    hud.btnHome = Control("btnHome", panel, At(kTop, {0, -300}, {300, 130}), "HOME", false);
    // The hands show with their buttons.
    hud.tutHandToPlay = Hidden(layout::Display("tutHandToPlay", hud.btnBattle->transform(), At(kLeft, {-120, 0}, {110, 110}), "tut_hand"))->gameObject();
    hud.objTutHome = Hidden(layout::Display("objTutHome", hud.btnHome->transform(), At(kLeft, {-120, 0}, {110, 110}), "tut_hand"))->gameObject();
}

// The tap area over the figure (one lift by hand), the hide and close buttons (the close one with the
// full HUD), the battle's pump button and the tap prompt.
void BuildTapAndClose(UiMainLobby& hud, Transform* root) {
    engine::Ref<UiMainLobby> self(&hud);
    // Makes a click listener from a member function of the HUD. The returned lambda copies both
    // the Ref and the handler, so it stays valid after this builder returns and call itself is
    // gone.
    auto call = [self](void (UiMainLobby::*handler)()) {
        return [self, handler] {
            if (UiMainLobby* lobby = self.get()) (lobby->*handler)();
        };
    };
    hud.btnRole = Control("btnRole", root, At(kCentre, {0, 250}, {360, 420}), "", false);
    // Zero alpha makes the tap area invisible, so the figure behind it isn't covered. The button
    // remains a separate object that still has to be activated before it can be used.
    hud.btnRole->GetComponent<engine::Image>()->color = {1, 1, 1, 0};
    hud.btnRole->onClick.AddListener(call(&UiMainLobby::OnClickTab));
    hud.btnHide = Control("btnHide", root, At(kTopRight, {-30, -1080}, {120, 120}), "HIDE", false);
    hud.btnHide->onClick.AddListener(call(&UiMainLobby::ShowAniHide));
    engine::Button* close = Framed("frameButtonClose", "btnButtonClose", root, At(kTopRight, {-30, -1220}, {120, 120}), "X", false);
    close->onClick.AddListener(call(&UiMainLobby::OnClickButtonClose));
    // The close button has no field of its own on the HUD; its frame, which is the first entry in
    // objTut, is how it is shown and hidden.
    hud.objTut.emplace_back(ParentOf(close));
    hud.btnPush = Control("btnPush", root, At(kBottom, {0, 260}, {300, 300}), "PUMP", false);
    hud.objTxt = Label("objTxt", root, At(kBottom, {0, 580}, {500, 70}), "TAP TO LIFT!")->gameObject();
    hud.objTxt->SetActive(false);
}

// The open world's gate back to the gym: outside the HUD, which stays closed in the open world.
void BuildGate(UiMainLobby& hud, Transform* canvas) {
    // The gate has the same corner and offset as the shop column, so the two would overlap if both
    // were visible.
    GameObject* gate = Group("objGate", canvas, At(kTopLeft, {30, -190}, {220, 150}), false);
    hud.objGate = gate;
    hud.btnLifting = Control("btnLifting", gate->transform(), layout::kFullScreen, "GYM");
}

}  // namespace

// Expects the registry to sit on the canvas object, since the HUD is attached to the registry's
// own transform. The finished HUD is returned and not stored in the registry here, so the caller
// has to do that.
UiMainLobby* BuildLobbyHud(UiController& registry) {
    Transform* canvas = registry.transform();
    GameObject* root = layout::Element("UiMainLobby", canvas, layout::kFullScreen);
    auto* hud = root->AddComponent<UiMainLobby>();
    Transform* parent = root->transform();
    // Must stay the first builder called: uiActive takes the shop column below as GetChild(0), and
    // anything added before it would be hidden in its place.
    BuildShopColumn(*hud, parent);
    BuildBoostColumn(*hud, parent);
    BuildMuscle(*hud, parent);
    BuildWeightPanel(*hud, parent);
    BuildHeight(*hud, parent);
    BuildPlayButtons(*hud, parent);
    hud->btnUpgrade = Framed("frameUpgrade", "btnUpgrade", parent, At(kTopLeft, {40, -720}, kButton), "UPGRADE", false);
    hud->objIconNotify = Hidden(layout::Display("objIconNotify", hud->btnUpgrade->transform(), At(kTopRight, {0, 0}, {40, 40}), "icon_notify"))
                             ->gameObject();
    BuildTapAndClose(*hud, parent);
    hud->posSpawn = layout::Element("posSpawn", parent, layout::kFullScreen)->transform();
    BuildGate(*hud, canvas);

    // The settings button belongs to the top bar and is only borrowed here. UiTop has to be
    // registered before this runs, otherwise the HUD is left with an empty reference.
    hud->btnSetting = registry.UiTop ? registry.UiTop->btnSetting : engine::Ref<engine::Button>{};
    // Adds the frames around Buy, auto-click and Upgrade to objTut, after the close button's
    // frame. All three buttons must exist by now, because ParentOf reads through the pointer.
    for (const engine::Button* framed : {hud->btnBuy.get(), hud->btnAutoClick.get(), hud->btnUpgrade.get()})
        hud->objTut.emplace_back(ParentOf(framed));
    // What the other maps hide: the elements that the full HUD's tutorial check shows again in the gym.
    hud->uiActive = {parent->GetChild(0)->gameObject(), hud->btnBattle->gameObject(), hud->btnPlay->gameObject(),
                     hud->btnHome->gameObject(), hud->btnSellX3->transform()->parent()->parent()->gameObject()};
    // These offers are listed as buttons and not as frames, because it is the button that starts
    // hidden in each case.
    for (const engine::Button* offer : {hud->btnGift.get(), hud->btnGems.get(), hud->btnDoubleHand.get(), hud->btnX2Click.get()})
        hud->uiActive.emplace_back(offer->gameObject());
    // Copies the tutorial frames in last, when objTut is complete. That makes 5 + 4 + 4 = 13
    // entries; a frame added to objTut after this line would be missing from uiActive.
    hud->uiActive.insert(hud->uiActive.end(), hud->objTut.begin(), hud->objTut.end());
    root->SetActive(false);
    return hud;
}

}  // namespace game
