/*
 * Builds the canvas that holds the master scene's screens and fills the UiController registry on
 * its root. BuildMasterCanvas sets up the canvas and its scaling, adds the registry, and only then
 * runs the screen builders, since most of them take the registry as an argument. The currency bar,
 * the loading panel and bxhGlobal come back as return values instead and are stored here. Apart
 * from the canvas, FlyingCoinTemplate registers the coin prefab that the master scene hands to its
 * game manager.
 */
#include "content/scenes/MasterCanvas.h"

#include <string>
#include <type_traits>

#include "content/scenes/BattleHud.h"
#include "content/scenes/BoostOffers.h"
#include "content/scenes/BxhGlobalPanel.h"
#include "content/scenes/ChestKeyScreen.h"
#include "content/scenes/EndScreens.h"
#include "content/scenes/GachaScreens.h"
#include "content/scenes/LuckyWheelScreen.h"
#include "content/scenes/MatchingScreen.h"
#include "content/scenes/MoreGameScreen.h"
#include "content/scenes/PkPopups.h"
#include "content/scenes/RaceHud.h"
#include "content/scenes/SceneLayout.h"
#include "content/scenes/SettingsPanel.h"
#include "content/scenes/ShopPanel.h"
#include "content/scenes/UpgradePanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/CoinMoveUI.h"
#include "screens/UICanvasPopup.h"
#include "screens/UiAddMoney.h"
#include "screens/UiController.h"
#include "screens/UiTop.h"

namespace game {
namespace {
using engine::GameObject;
using engine::RectTransform;
using engine::Transform;
using engine::Vector2;
using scene_layout::Control;
using scene_layout::Element;
using scene_layout::kFullScreen;
using scene_layout::Label;
using scene_layout::Picture;

// The sizes and offsets below are in units of this portrait layout, which the canvas scaler fits
// to the real screen; changing it rescales every screen under the canvas.
constexpr Vector2 kReference{1080, 1920};
constexpr float kBarHeight = 150;
constexpr float kKeyPanelRest = 135;  // above the top edge, out of sight

// Makes a hidden text 60 units below its parent's centre. The UiAddMoney component sits on the
// same object as the text it drives, so switching that object on or off affects both.
UiAddMoney* RisingText(const std::string& name, Transform* parent, Transform* anchor) {
    engine::Text* text = Label(name, parent, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -60}, {200, 60}}, "");
    auto* rising = text->gameObject()->AddComponent<UiAddMoney>();
    rising->txtMoney = text;
    rising->point = anchor;
    text->gameObject()->SetActive(false);
    return rising;
}

UiTop* BuildCurrencyBar(Transform* canvas) {
    // Anchors (0, 1) to (1, 1) stretch the bar across the canvas, so its width of 0 means nothing
    // beyond the anchors. The pivot on the top edge makes its 150 units hang downwards.
    GameObject* bar = Element("UiTop", canvas, {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, kBarHeight}});
    auto* top = bar->AddComponent<UiTop>();

    GameObject* coin = Element("Coin", bar->transform(), {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {40, 0}, {360, 100}});
    top->transCoin = Picture("transCoin", coin->transform(), {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {90, 90}}, "IconCoin")
                         ->transform();
    // The label fills its holder but starts 110 in and is 110 narrower: in the 360-wide coin
    // holder it runs from 110 to 360, leaving 20 after the 90-wide icon. The gem label follows the
    // same pattern in 300.
    top->txtGold = Label("txtGold", coin->transform(), {{0, 0}, {1, 1}, {0, 0.5f}, {110, 0}, {-110, 0}}, "0");
    // The holder is passed both as parent and as anchor point, so the rising text belongs to the
    // coin counter; the gem counter does the same with its own holder.
    top->money = RisingText("money", coin->transform(), coin->transform());

    GameObject* gem = Element("Gem", bar->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 100}});
    top->transGem = Picture("transGem", gem->transform(), {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {90, 90}}, "IconGem")
                        ->transform();
    top->txtGem = Label("txtGem", gem->transform(), {{0, 0}, {1, 1}, {0, 0.5f}, {110, 0}, {-110, 0}}, "0");
    top->gem = RisingText("gem", gem->transform(), gem->transform());

    top->btnSetting = Control("btnSetting", bar->transform(), {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-40, 0}, {110, 110}},
                              "IconSetting", "");

    GameObject* keys = Element("objKey", bar->transform(), {{0.5f, 0}, {0.5f, 0}, {0.5f, 1}, {0, kKeyPanelRest}, {330, 100}});
    top->objKey = keys->GetComponent<RectTransform>();
    // Keys are 90 wide and 105 apart, starting at 15, 120 and 225. Three of them end at 315, which
    // leaves 15 on either side of the 330-wide panel; a larger kKeySlots needs a wider one. Names
    // count from 1 while list indexes count from 0, so imgKey1 is entry 0.
    for (int i = 0; i < UiTop::kKeySlots; ++i)
        top->listImgKeys.emplace_back(Picture("imgKey" + std::to_string(i + 1), keys->transform(),
                                              {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {15.0f + 105.0f * i, 0}, {90, 90}}, ""));
    return top;
}

constexpr int kLoadingSortingOrder = 100;

GameObject* BuildLoading(Transform* canvas) {
    GameObject* loading = Element("Loading", canvas, kFullScreen);
    // Drawn over every screen, so nothing can be tapped through it while a scene loads.
    auto* own = loading->AddComponent<engine::Canvas>();
    // A nested canvas ignores its own sorting order unless this is set; without it the panel would
    // sort along with the parent canvas.
    own->overrideSorting = true;
    own->sortingOrder = kLoadingSortingOrder;
    Picture("imgLoading", loading->transform(), kFullScreen, "BgLoading")->color = engine::Color::black();
    Label("txtLoading", loading->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 100}}, "Loading...");
    loading->SetActive(false);
    return loading;
}

// A hidden popup named after the screen it stands in for, closed by a tap on its background.
template <class T>
T* BuildStandIn(const std::string& name, Transform* canvas) {
    static_assert(std::is_base_of_v<UICanvas, T>);
    GameObject* root = Element(name, canvas, kFullScreen);
    engine::Button* background = Control("btnBG", root->transform(), kFullScreen, "", "");
    background->GetComponent<engine::Image>()->color = {0, 0, 0, 0.6f};
    GameObject* panel = Picture("Panel", root->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {800, 600}},
                                "BgPopup")
                            ->gameObject();
    Label("txtTitle", panel->transform(), kFullScreen, name);
    T* screen = root->AddComponent<T>();
    if constexpr (std::is_base_of_v<UICanvasPopup, T>)
        screen->btnBG = background;
    else
        background->onClick.AddListener([screen] { screen->Show(false, true); });
    root->SetActive(false);
    return screen;
}

constexpr const char* kCoinTemplate = "UI/CoinMove";

// One flying coin of the sell effect; the game manager makes ten and reuses them.
GameObject* BuildFlyingCoin() {
    GameObject* coin = GameObject::Create("CoinMove");
    RectTransform::Of(*coin)->SetSizeDelta({60, 60});
    coin->AddComponent<engine::Image>()->sprite.name = "icon/coin";
    // A coin flying over a button must not catch the tap meant for it.
    coin->GetComponent<engine::Image>()->raycastTarget = false;
    coin->AddComponent<CoinMoveUI>();
    return coin;
}

}  // namespace

const engine::Prefab* FlyingCoinTemplate() {
    // The static local makes registration happen once, on the first call; later calls return the
    // same pointer. What is registered is the build function, so no coin exists merely because
    // this was called.
    static const engine::Prefab* coin = engine::Resources::Register(kCoinTemplate, BuildFlyingCoin);
    return coin;
}

UiController* BuildMasterCanvas() {
    GameObject* root = GameObject::Create("UiController");
    auto* canvas = root->AddComponent<engine::Canvas>();
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = kReference;
    // The result is dropped because the call is made for its effect on the root, and it comes
    // before any screen is attached as a child.
    RectTransform::Of(*root);
    // Must exist before the builders below run, as they receive it by reference and may store
    // their screens in it, as BuildLuckyWheel does.
    auto* registry = root->AddComponent<UiController>();
    Transform* parent = canvas->transform();

    registry->UiTop = BuildCurrencyBar(parent);
    BuildEndScreens(*registry, parent);
    BuildShopCharacter(*registry, parent);
    BuildPopupChestKey(*registry, parent);
    BuildLuckyWheel(*registry, parent);
    BuildMatchingScreen(*registry, parent);
    registry->bxhGlobal = BuildBxhGlobal(parent);
    BuildUpgradePanel(*registry, parent);
    BuildGachaScreens(*registry, parent);
    BuildMoreGamePanel(*registry, parent);
    BuildSettingsPanel(*registry, parent);
    BuildPkPopups(*registry, parent);
    BuildBattleHud(*registry, parent);
    BuildRaceHud(*registry, parent);
    BuildBoostOffers(*registry, parent);
    // Stored as a plain object and switched on or off as a whole; it has no screen component of
    // its own.
    registry->Loading = BuildLoading(parent);
    return registry;
}

}  // namespace game
