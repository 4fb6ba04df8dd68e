/*
 * Builds the shop screen and connects its parts to the ShopCharacter component. The page and cell
 * templates are registered as resources once, and the grids only refer to them. Tabs and grids are
 * made in pairs from one table, so the same index means the same kind of equipment in both lists.
 * Around them come the item details, page dots, action buttons and the preview figure. The item
 * data is loaded and prepared before the tabs and grids are built, and the finished tree is
 * switched off and put in the registry.
 */
#include "content/scenes/ShopPanel.h"

#include <array>
#include <string>

#include "content/ContentData.h"
#include "content/scenes/SceneLayout.h"
#include "economy/DataShopSkin.h"
#include "economy/ItemSkinShop.h"
#include "economy/ShopCharacter.h"
#include "economy/ShopContent.h"
#include "economy/ShopTab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PageDots.h"
#include "engine/ui/PagedScrollView.h"
#include "gameplay/Character.h"
#include "gameplay/DataMuscleUp.h"
#include "gameplay/DataTextureSkin.h"
#include "gameplay/ShopSkinChangerSample.h"
#include "screens/UiController.h"

namespace game {
namespace {
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
namespace layout = scene_layout;
using layout::Centred;

constexpr int kSortingOrder = 42;  // over the lobby HUD, under the settings panel
// Sized to hold one page: 3 columns at a step of 300 take 870 of the 900 width, and 2 rows at a
// step of 320 take 620 of the 640 height. Change the cell size, columns, page size and this
// together.
constexpr Vector2 kGridSize{900, 640};
constexpr Vector2 kCellSize{270, 300};
constexpr int kColumns = 3;
constexpr int kPageSize = 6;
constexpr int kMaxDots = 10;
constexpr const char* kPageTemplate = "UI/Shop/Page";

// The name is the suffix of the tab's and the grid's object names, as in "tabHat" and
// "contentHat", while the label is the text shown on the tab.
struct TabKind {
    TypeEquipment kind;
    const char* name;
    const char* label;
};

// Tab 0 is the weights: the only tab with the name and gain lines.
constexpr std::array<TabKind, 4> kTabs{{
    {TypeEquipment::Item, "Item", "WEIGHTS"},
    {TypeEquipment::Skin, "Skin", "SKINS"},
    {TypeEquipment::Hat, "Hat", "HATS"},
    {TypeEquipment::Mask, "Mask", "MASKS"},
}};

// Makes the tree of one cell, without a parent, as the source for a template. The kind is fixed
// here, which is why each tab needs a template of its own. The name and icon stay blank until a
// cell is given an item.
GameObject* BuildCell(TypeEquipment kind) {
    GameObject* root = layout::Picture("Item", nullptr, Centred({0, 0}, kCellSize), "BgItemShop")->gameObject();
    auto* cell = root->AddComponent<ItemSkinShop>();
    cell->typeEquipment = kind;
    cell->ImgBg = root->GetComponent<engine::Image>();
    // The button sits on the root beside the background image, so the whole cell is the tap area.
    cell->btnView = root->AddComponent<engine::Button>();
    cell->spriteBackgrounds = {engine::Sprite{"BgItemShop"}, engine::Sprite{"BgItemShopUse"}};
    cell->icon = layout::Picture("icon", root->transform(), Centred({0, 20}, {180, 180}), "");
    cell->icon->raycastTarget = false;
    cell->txtName = layout::Label("txtName", root->transform(), Centred({0, -115}, {250, 60}), "");
    cell->imgUse = layout::Picture("imgUse", root->transform(), Centred({95, 110}, {70, 70}), "IconUse");
    // Index 0 marks an owned item and index 1 the one in use.
    cell->spriteUse = {engine::Sprite{"IconOwned"}, engine::Sprite{"IconUse"}};
    // Index 0 is the selection frame and index 1 the lock veil; the tint below relies on this
    // order.
    cell->imgItem = {layout::Picture("imgSelect", root->transform(), layout::kFullScreen, "FrameSelect"),
                     layout::Picture("imgLock", root->transform(), layout::kFullScreen, "VeilLock")};
    // Both overlays cover the full cell and would otherwise take the taps meant for its button.
    for (const auto& overlay : cell->imgItem) overlay->raycastTarget = false;
    cell->imgItem[1]->color = cell->veilColor;
    return root;
}

// Finds the template for a kind, or registers it on the first request, so building the shop again
// reuses it. The path ends in the kind's name, which keeps the four templates apart.
const engine::Prefab* CellTemplate(TypeEquipment kind) {
    const std::string path = "UI/Shop/Cell" + std::string(TypeEquipmentName(kind));
    if (const engine::Prefab* known = engine::Resources::Load(path)) return known;
    // The kind is captured by value because the builder may run after this call has returned.
    return engine::Resources::Register(path, [kind] { return BuildCell(kind); });
}

// Expects the page template to be registered already, which BuildShopCharacter() does first.
ShopContent* BuildGrid(const TabKind& tab, Transform* panel) {
    engine::PagedScrollView* pages = layout::PagedView(std::string("content") + tab.name, panel, Centred({0, -170}, kGridSize),
                                                       engine::PagedScrollView::Axis::Vertical);
    auto* grid = pages->gameObject()->AddComponent<ShopContent>();
    grid->pageSize = kPageSize;
    grid->typeEquipment = tab.kind;
    grid->pageTemplate = engine::Resources::Load(kPageTemplate);
    grid->itemTemplate = CellTemplate(tab.kind);
    grid->columns = kColumns;
    // From one cell to the next: 300 to the right, and 320 down, negative because y points up.
    grid->cellStep = {kCellSize.x + 30, -(kCellSize.y + 20)};
    grid->rectTransParent = pages->content;
    grid->scrollViewController = pages;
    // All four grids lie in the same place, so they start hidden and a tab has to bring its own
    // up.
    pages->gameObject()->SetActive(false);
    return grid;
}

// Tabs are 220 wide and 230 apart: index 0 to 3 gives centres at -345, -115, 115 and 345, evenly
// spread about the middle of the row.
ShopTab* BuildTab(const TabKind& tab, Transform* row, int index) {
    const Vector2 size{220, 120};
    engine::Button* button =
        layout::Control(std::string("tab") + tab.name, row, Centred({-345.0f + 230.0f * index, 0}, size), "TabOff", "");
    auto* shopTab = button->gameObject()->AddComponent<ShopTab>();
    shopTab->btnTab = button;
    shopTab->imgButton = button->GetComponent<engine::Image>();
    // Index 0 is the selected look and index 1 the idle one, which the button also starts with.
    shopTab->listSprStateTabs = {engine::Sprite{"TabOn", size}, engine::Sprite{"TabOff", size}};
    shopTab->imgText = layout::Label("imgText", button->transform(), layout::kFullScreen, tab.label)->gameObject();
    shopTab->rect = engine::RectTransform::Of(*button->gameObject());
    return shopTab;
}

// Ten dots at a step of 60 run from -270 to 270 and fit the 600 wide row. A larger kMaxDots would
// need a new start and step.
engine::PageDots* BuildDots(Transform* panel) {
    GameObject* row = layout::Element("listObjTabBottom", panel, Centred({0, -520}, {600, 40}));
    auto* dots = row->AddComponent<engine::PageDots>();
    dots->currentSprite = engine::Sprite{"DotOn", {30, 30}};
    dots->otherSprite = engine::Sprite{"DotOff", {30, 30}};
    for (int i = 0; i < kMaxDots; ++i)
        dots->dots.emplace_back(layout::Picture("dot" + std::to_string(i), row->transform(),
                                                Centred({-270.0f + 60.0f * i, 0}, {30, 30}), "DotOff"));
    return dots;
}

// The figure the cosmetics are tried on: a body with the head bone and its hats, and a plinth
// for the pet. Its first child is the body.
ShopSkinChangerSample* BuildPreview(Transform* root, const std::shared_ptr<DataTextureSkin>& skins) {
    // The body is created before the pet plinth to stay the figure's first child.
    GameObject* figure = GameObject::Create("skinChanger", root);
    GameObject* body = GameObject::Create("Body", figure->transform());
    auto* mesh = body->AddComponent<engine::SkinnedMeshRenderer>();
    mesh->materials.resize(2);
    Transform* bone = body->transform();
    // Each new bone becomes the parent of the next, so the loop builds a chain and leaves `bone`
    // at the head.
    for (const char* name : {"Armature", "body_d", "body_u", "neck", "head"}) bone = GameObject::Create(name, bone)->transform();
    if (skins)
        for (const std::string& hat : skins->Hats) GameObject::Create(hat, bone)->SetActive(false);
    auto* dresser = figure->AddComponent<ShopSkinChangerSample>();
    dresser->dataTextureSkin = skins;
    dresser->renderers.emplace_back(mesh);
    dresser->transPets = GameObject::Create("transPets", figure->transform())->transform();
    figure->AddComponent<Character>();
    return dresser;
}

// The equip and skin video buttons share the middle, from -150 to 150, and overlap the gold and
// video pair at -320 to -20 and 20 to 320. They cannot all be shown together, so the four flags
// start as false.
void BuildActions(ShopCharacter& shop, Transform* panel) {
    shop.btnEquip = layout::Control("btnEquip", panel, Centred({0, -640}, {300, 130}), "BtnGreen", "EQUIP");
    shop.btnBuyGold = layout::Control("btnBuyGold", panel, Centred({-170, -640}, {300, 130}), "BtnBuyGreen", "");
    shop.txtMoneyBuy = layout::Label("txtMoneyBuy", shop.btnBuyGold->transform(), layout::kFullScreen, "");
    shop.btnBuyVideo = layout::Control("btnBuyVideo", panel, Centred({170, -640}, {300, 130}), "BtnAds", "FREE");
    shop.btnBuySkinVideo = layout::Control("btnBuySkinVideo", panel, Centred({0, -640}, {300, 130}), "BtnAds", "UNLOCK");
    shop.spriteBuys = {engine::Sprite{"BtnBuyGreen"}, engine::Sprite{"BtnBuyGrey"}};
    shop.materials = {"TextGreen", "TextGrey"};
    shop.ShowActions(false, false, false, false);
}

}  // namespace

ShopCharacter* BuildShopCharacter(UiController& registry, Transform* canvas) {
    // Must come before the grids, which load this template by its path. The check avoids
    // registering it a second time.
    if (!engine::Resources::Load(kPageTemplate)) engine::Resources::Register(kPageTemplate, [] { return layout::GridPage(kGridSize); });
    GameObject* root = layout::Element("ShopCharacter", canvas, layout::kFullScreen);
    auto* own = root->AddComponent<engine::Canvas>();
    own->overrideSorting = true;
    own->sortingOrder = kSortingOrder;
    layout::Backdrop("imgBG", root->transform());
    Transform* panel = layout::Picture("Panel", root->transform(), Centred({0, 0}, {1000, 1720}), "BgPopup")->transform();
    auto* shop = root->AddComponent<ShopCharacter>();
    shop->dataShopSkin = ContentData::Load<DataShopSkin>("shop.json");
    if (shop->dataShopSkin) {
        // The weights are attached before OnCLick() so that they are in place when it runs. If the
        // shop data fails to load, both steps are skipped and the screen is still built.
        shop->dataShopSkin->dataTexture = ContentData::Load<DataMuscleUp>("weights.json");
        shop->dataShopSkin->OnCLick();
    }
    shop->imgIcon = layout::Picture("imgIcon", panel, Centred({-250, 560}, {250, 250}), "");
    shop->txtName = layout::Label("txtName", panel, Centred({-250, 390}, {420, 70}), "");
    shop->txtNumberMuscle = layout::Label("txtNumberMuscle", panel, Centred({-250, 320}, {420, 60}), "");
    Transform* tabs = layout::Element("Tabs", panel, Centred({0, 220}, {940, 140}))->transform();
    // One pass adds to both lists, which keeps tabs[i] and contents[i] on the same entry of kTabs.
    for (std::size_t i = 0; i < kTabs.size(); ++i) {
        shop->tabs.emplace_back(BuildTab(kTabs[i], tabs, static_cast<int>(i)));
        shop->contents.emplace_back(BuildGrid(kTabs[i], panel));
    }
    shop->listObjTabBottom = BuildDots(panel);
    BuildActions(*shop, panel);
    shop->btnClose = layout::Control("btnClose", panel, Centred({420, 790}, {120, 120}), "btn_close", "X");
    // Placed on the root and not the panel, so it comes after the whole panel in the tree.
    shop->skinChanger = BuildPreview(root->transform(), ContentData::Load<DataTextureSkin>("skins.json"));
    root->SetActive(false);
    registry.ShopCharacter = shop;
    return shop;
}

}  // namespace game
