/*
 * Builds the three gacha overlays, each on its own sorting order, and fills the fields of their UI
 * components with the new widgets. The stand popup needs no data, while the roll and the
 * collection load gacha.json. The collection takes its UiGachapon from the registry, so the roll
 * has to be built before it. Its grids get no cells here: BuildGrid gives them page and cell
 * templates kept in engine::Resources by path. StarRow, Bar and the shared sprite arrays keep the
 * star order and the bars alike on the screens that use them.
 */
#include "content/scenes/GachaScreens.h"

#include <array>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "content/ContentData.h"
#include "content/scenes/SceneLayout.h"
#include "economy/DataGacha.h"
#include "economy/DataShopGacha.h"
#include "economy/GachaItemMono.h"
#include "economy/ItemShopGacha.h"
#include "economy/PreviewShopRotate.h"
#include "economy/ShopContentGacha.h"
#include "economy/ShopGachaCharacter.h"
#include "economy/ShopTabGacha.h"
#include "economy/UiGacha.h"
#include "economy/UiGachapon.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PagedScrollView.h"
#include "screens/AnimationUI.h"
#include "screens/UiController.h"

namespace game {
namespace {
using engine::GameObject;
using engine::Sprite;
using engine::Transform;
using engine::Vector2;
namespace layout = scene_layout;
using layout::Centred;

// The popup sits over the lobby HUD; the collection and the roll screen over it, the roll on top.
constexpr int kPopupOrder = 36;
constexpr int kCollectionOrder = 44;
constexpr int kRollOrder = 46;

// StarRow centres its stars with a fixed middle index of 2, which holds only for five stars.
// Change the two together.
constexpr int kStars = 5;
constexpr int kReelSlots = 20;  // the prize slot (17) and a few after it
// Both the distance between slot centres and the value given to the roll as slotStep. The two must
// agree, or the reel would stop between slots.
constexpr float kSlotStep = 200;
// A cell steps by its size plus a gap, 300 across and 320 down, so a page of 900 by 640 fits three
// columns and two rows exactly. Changing the cell size, the gaps or the page size alters how many
// cells fit.
constexpr Vector2 kGridSize{900, 640};
constexpr Vector2 kCellSize{270, 300};
// The dot row's start of -150 and pitch of 60 are worked out for six dots, so another count puts
// the row off centre.
constexpr int kMaxDots = 6;
constexpr const char* kPageTemplate = "UI/Gacha/Page";

// Normal, medium, VIP: the same order as spriteBgUpgrades in BuildCell, so one index picks a
// matching pair of backgrounds there.
const std::array<Sprite, 3> kTierBackgrounds{Sprite{"BgGachaNormal"}, Sprite{"BgGachaMedium"}, Sprite{"BgGachaVip"}};
// Index 0 is the empty star and index 1 the full one, on the prize panel, the cells and the
// details panel alike.
const std::array<Sprite, 2> kStarSprites{Sprite{"StarEmpty", {60, 60}}, Sprite{"StarFull", {60, 60}}};

// A horizontal progress bar that starts empty, so no stale progress shows before the first update
// sets its fill.
engine::Image* Bar(const std::string& name, Transform* parent, const layout::Layout& place) {
    engine::Image* bar = layout::Display(name, parent, place, "BarCopies");
    bar->type = engine::ImageType::Filled;
    bar->fillMethod = engine::FillMethod::Horizontal;
    bar->SetFillAmount(0);
    return bar;
}

// Splits the width into five square stars, first one leftmost. A width of 400 gives a step of 80
// and centres at -160, -80, 0, 80 and 160; a width of 230 gives stars of 46, the height of a
// cell's star strip.
std::vector<engine::Ref<engine::Image>> StarRow(Transform* parent, float width) {
    std::vector<engine::Ref<engine::Image>> stars;
    const float step = width / kStars;
    for (int i = 0; i < kStars; ++i) {
        stars.emplace_back(layout::Display(fmt::format("star{}", i), parent,
                                      Centred({(static_cast<float>(i) - 2) * step, 0}, {step, step}), "StarEmpty"));
    }
    return stars;
}

// ---- the stand popup

engine::Text* OddsRow(const char* name, const char* label, Transform* panel, float y) {
    Transform* row = layout::Element(name, panel, Centred({0, y}, {600, 70}))->transform();
    layout::Label("label", row, Centred({-120, 0}, {340, 70}), label);
    // Skips the first three letters of the row's name, so "rowLegendary" yields a text named
    // "txtLegendary". The name must therefore begin with a three-letter prefix; a shorter one
    // would be read past its end.
    return layout::Label(std::string("txt") + (name + 3), row, Centred({190, 0}, {200, 70}), "");
}

void BuildPopup(UiController& registry, Transform* canvas) {
    GameObject* root = layout::Overlay("UiGacha", canvas, kPopupOrder)->gameObject();
    Transform* panel = layout::Picture("Panel", root->transform(), Centred({0, 250}, {820, 760}), "BgPopup")->transform();
    layout::Label("txtTitle", panel, Centred({0, 300}, {600, 90}), "GACHA");
    auto* popup = root->AddComponent<UiGacha>();
    popup->txtLegendary = OddsRow("rowLegendary", "LEGENDARY", panel, 180);
    popup->txtRare = OddsRow("rowRare", "RARE", panel, 100);
    popup->txtCommon = OddsRow("rowCommon", "COMMON", panel, 20);
    popup->btnGem = layout::Control("btnGem", panel, Centred({-190, -130}, {320, 130}), "BtnGem", "");
    layout::Display("iconGem", popup->btnGem->transform(), Centred({-90, 0}, {70, 70}), "IconGem");
    popup->txtGem = layout::Label("txtGem", popup->btnGem->transform(), Centred({40, 0}, {180, 100}), "");
    // Grey comes first here, as in bgUpgrades, while the tabs below put their active sprite first.
    // Check the order of each list before indexing it.
    popup->sprites = {Sprite{"BtnGemGrey"}, Sprite{"BtnGem"}};
    popup->btnVideo = layout::Control("btnVideo", panel, Centred({190, -130}, {320, 130}), "BtnAds", "ROLL");
    popup->btnGacha = layout::Control("btnGacha", panel, Centred({0, -290}, {420, 110}), "BtnCollection", "COLLECTION");
    popup->btnClose = layout::Control("btnClose", panel, Centred({360, 330}, {100, 100}), "btn_close", "X");
    root->SetActive(false);
    // The registry receives the root object and not the UiGacha component, so users have to fetch
    // the component from it.
    registry.uigacha = root;
}

// ---- the roll screen

void BuildReel(UiGachapon& roll, Transform* screen) {
    // The view is a fixed window of 1000, wide enough for five slots at a step of 200, and the
    // reel is the long strip that moves behind it. The mask cuts off the slots outside, and the
    // clear image keeps the window itself invisible.
    GameObject* view = layout::Element("panelGachaRoll", screen, Centred({0, 300}, {1000, 240}));
    view->AddComponent<engine::Image>()->color = engine::Color::clear();
    view->AddComponent<engine::Mask>();
    GameObject* reel = layout::Element("reel", view->transform(), Centred({0, 0}, {kSlotStep, 240}));
    roll.reel = engine::RectTransform::Of(*reel);
    roll.slotStep = kSlotStep;
    // Slot i is centred at 200 * i from the reel's centre. The reel starts at x = 0 with slot 0
    // under the centre line, so bringing slot 17 there means moving the reel to x = -3400.
    for (int i = 0; i < kReelSlots; ++i) {
        engine::Image* holder = layout::Display(fmt::format("Slot_{}", i), reel->transform(),
                                           Centred({kSlotStep * static_cast<float>(i), 0}, {180, 200}), "BgGachaNormal");
        // The highlight covers the slot but starts with a fill of 0, so it stays unseen until
        // GachaItemMono's image is filled.
        engine::Image* glow = layout::Display("imgHighlight", holder->transform(), layout::kFullScreen, "SlotHighlight");
        glow->type = engine::ImageType::Filled;
        glow->SetFillAmount(0);
        auto* slot = holder->gameObject()->AddComponent<GachaItemMono>();
        slot->image = glow;
        engine::Image* icon = layout::Display("icon", holder->transform(), Centred({0, 0}, {150, 150}), "");
        // The three lists grow together, so index i means the same slot in each: its background,
        // its icon and its highlight component. Adding to only one of them would break that
        // pairing.
        roll.listHolder.emplace_back(holder);
        roll.listImage.emplace_back(icon);
        roll.gachaItemMonos.emplace_back(slot);
    }
    // A child of the view and not of the reel, so it stays put while the slots pass it.
    roll.centerLine = engine::RectTransform::Of(*layout::Element("centerLine", view->transform(), Centred({0, 0}, {4, 240})));
}

void BuildPrizePanel(UiGachapon& roll, Transform* screen) {
    Transform* panel = layout::Picture("panelReward", screen, Centred({0, -250}, {860, 760}), "BgPopup")->transform();
    roll.panelReward = panel->gameObject();
    roll.packReward = layout::Picture("packReward", panel, Centred({0, 200}, {260, 260}), "BgGachaNormal");
    roll.iconReward = layout::Picture("iconReward", roll.packReward->transform(), Centred({0, 0}, {200, 200}), "");
    roll.txtLv = layout::Label("txtLv", panel, Centred({-300, 300}, {140, 70}), "0");
    Transform* stars = layout::Element("imgStars", panel, Centred({0, 20}, {400, 80}))->transform();
    roll.imgStars = StarRow(stars, 400);
    roll.iconStars = kStarSprites;
    roll.imgNumberItem = Bar("imgNumberItem", panel, Centred({0, -60}, {500, 50}));
    roll.txtNumber = layout::Label("txtNumber", panel, Centred({0, -60}, {200, 50}), "");
    roll.txtParam = layout::Label("txtParam", panel, Centred({0, -200}, {700, 200}), "");
    // btnLv is a child of objUpgrade, so switching the holder shows or hides the button with it.
    roll.objUpgrade = layout::Element("objUpgrade", panel, Centred({300, -60}, {160, 100}));
    roll.btnLv = layout::Control("btnLv", roll.objUpgrade->transform(), layout::kFullScreen, "BtnUpgrade", "LV UP");
    roll.objUpgrade->SetActive(false);
    roll.panelReward->SetActive(false);
    // Claim hangs off the screen and not off panelReward, so opening the panel doesn't reveal it.
    // Each of the two has to be activated separately.
    roll.btnClaim = layout::Control("btnClaim", screen, Centred({0, -720}, {420, 140}), "BtnClaim", "CLAIM");
    roll.btnClaim->gameObject()->SetActive(false);
}

void BuildRoll(UiController& registry, Transform* canvas) {
    GameObject* root = layout::Overlay("UiGachapon", canvas, kRollOrder)->gameObject();
    layout::Backdrop("imgBG", root->transform());
    auto* roll = root->AddComponent<UiGachapon>();
    roll->bg = kTierBackgrounds;
    BuildReel(*roll, root->transform());
    BuildPrizePanel(*roll, root->transform());
    roll->dataGacha = ContentData::Load<DataGacha>("gacha.json");
    root->SetActive(false);
    // Has to be set before BuildCollection runs, which looks up the UiGachapon component on this
    // object.
    registry.uiGachapon = root;
}

// ---- the collection

GameObject* BuildPage() {
    // Builds the template of one page: a root as large as the grid's window, so each page fills
    // the view, with a full-size child named Grid.
    GameObject* page = GameObject::Create("Page");
    engine::RectTransform::Of(*page)->SetSizeDelta(kGridSize);
    layout::Element("Grid", page->transform(), layout::kFullScreen);
    return page;
}

// Builds the template of one collection cell for a kind of equipment. It has no parent, since it
// is a pattern to copy and not part of the scene. The icon, captions and progress are left blank,
// to be set for the item that a copy shows.
GameObject* BuildCell(TypeEquipment kind) {
    GameObject* root = layout::Picture("Item", nullptr, Centred({0, 0}, kCellSize), "BgGachaNormal")->gameObject();
    auto* cell = root->AddComponent<ItemShopGacha>();
    cell->TypeEquipment = kind;
    cell->bg = root->GetComponent<engine::Image>();
    cell->spriteBgs = kTierBackgrounds;
    // The select button covers the whole cell, and its image is made clear so the cell's
    // background shows through. The btnEvent slots are filled by ItemShopGacha's own constants, so
    // the order of creation doesn't matter to them.
    cell->btnEvent[ItemShopGacha::kSelect] = layout::Control("btnSelect", root->transform(), layout::kFullScreen, "", "");
    cell->btnEvent[ItemShopGacha::kSelect]->GetComponent<engine::Image>()->color = engine::Color::clear();
    cell->bgUpgrade = layout::Display("bgUpgrade", root->transform(), Centred({0, 110}, {250, 60}), "BgUpgradeNormal");
    cell->spriteBgUpgrades = {Sprite{"BgUpgradeNormal"}, Sprite{"BgUpgradeMedium"}, Sprite{"BgUpgradeVip"}};
    cell->icon = layout::Display("icon", root->transform(), Centred({0, 20}, {160, 160}), "");
    cell->imgNumber = Bar("imgNumber", root->transform(), Centred({0, -80}, {220, 36}));
    cell->txtNumber = layout::Label("txtNumber", root->transform(), Centred({0, -80}, {200, 36}), "");
    cell->objStars = layout::Element("objStars", root->transform(), Centred({0, 110}, {230, 46}));
    cell->iconStars = StarRow(cell->objStars->transform(), 230);
    cell->spriteStars = kStarSprites;
    cell->objUpgrade = layout::Display("objUpgrade", root->transform(), Centred({110, 40}, {50, 50}), "IconArrowUp")->gameObject();
    cell->objMaxlv = layout::Display("objMaxlv", root->transform(), Centred({0, 60}, {140, 50}), "BadgeMax")->gameObject();
    cell->objLock = layout::Display("objLock", root->transform(), layout::kFullScreen, "VeilLock")->gameObject();
    // Equip and Unequip occupy the same place at the foot of the cell. Both start hidden, so a
    // fresh cell offers neither until its state is known.
    cell->btnEvent[ItemShopGacha::kEquip] = layout::Control("btnEquip", root->transform(), Centred({0, -125}, {200, 60}), "BtnEquip", "EQUIP");
    cell->btnEvent[ItemShopGacha::kUnequip] =
        layout::Control("btnUnequip", root->transform(), Centred({0, -125}, {200, 60}), "BtnUnequip", "UNEQUIP");
    cell->btnEvent[ItemShopGacha::kEquip]->gameObject()->SetActive(false);
    cell->btnEvent[ItemShopGacha::kUnequip]->gameObject()->SetActive(false);
    return root;
}

// Registers a builder under a path once and returns the known template on later calls. BuildGrid
// asks for the page path for pets and again for wings, and the second call gets the first one's
// template. As the path alone decides, two different builders must not share one; this is why the
// cell paths end in the kind's name.
const engine::Prefab* Template(const std::string& path, std::function<GameObject*()> build) {
    if (const engine::Prefab* known = engine::Resources::Load(path)) return known;
    return engine::Resources::Register(path, std::move(build));
}

// Builds one kind's paged grid: a masked window, a Content strip inside it that PagedScrollView
// moves, and the ShopContentGacha that owns the settings. The grid and the scroll view must point
// at the same Content, or pages would be added to a strip that doesn't scroll.
ShopContentGacha* BuildGrid(TypeEquipment kind, Transform* panel) {
    const std::string name(TypeEquipmentName(kind));
    GameObject* view = layout::Element("content" + name, panel, Centred({0, -260}, kGridSize));
    view->AddComponent<engine::Image>()->color = engine::Color::clear();
    view->AddComponent<engine::Mask>();
    auto* pages = view->AddComponent<engine::PagedScrollView>();
    pages->axis = engine::PagedScrollView::Axis::Horizontal;
    GameObject* content = layout::Element("Content", view->transform(), layout::kFullScreen);
    pages->content = engine::RectTransform::Of(*content);
    auto* grid = view->AddComponent<ShopContentGacha>();
    grid->typeEquipment = kind;
    // The vertical step is negative because y grows upwards, so later rows go down. The steps come
    // to 300 and -320.
    grid->layout.cellStep = {kCellSize.x + 30, -(kCellSize.y + 20)};
    grid->pageTemplate = Template(kPageTemplate, BuildPage);
    // The builder captures kind by value, so it stays valid after this function has returned.
    grid->itemTemplate = Template("UI/Gacha/Cell" + name, [kind] { return BuildCell(kind); });
    grid->rectTransParent = pages->content;
    grid->scrollViewController = pages;
    // Both grids occupy the same rectangle, so each starts hidden and only the chosen tab's grid
    // should be active.
    view->SetActive(false);
    return grid;
}

ShopTabGacha* BuildTab(TypeEquipment kind, Transform* row, float x) {
    const std::string name(TypeEquipmentName(kind));
    const Vector2 size{300, 110};
    engine::Button* button = layout::Control("tab" + name, row, Centred({x, 0}, size), "TabOff", "");
    auto* tab = button->gameObject()->AddComponent<ShopTabGacha>();
    tab->type = kind;
    tab->btnTab = button;
    tab->imgButton = button->GetComponent<engine::Image>();
    // Sprites and colours are parallel: index 0 is the selected look and index 1 the resting one,
    // which matches the TabOff sprite the button is made with.
    tab->listSprStateTabs = {Sprite{"TabOn", size}, Sprite{"TabOff", size}};
    tab->colors = {engine::Color::white(), engine::Color::gray()};
    // Any kind other than Pet is captioned WINGS, so a third kind would need its own case here.
    tab->txtTab = layout::Label("txtTab", button->transform(), layout::kFullScreen, kind == TypeEquipment::Pet ? "PETS" : "WINGS");
    return tab;
}

engine::PageDots* BuildDots(Transform* panel) {
    GameObject* row = layout::Element("listObjTabBottom", panel, Centred({0, -620}, {400, 40}));
    auto* dots = row->AddComponent<engine::PageDots>();
    dots->currentSprite = Sprite{"DotOn", {30, 30}};
    dots->otherSprite = Sprite{"DotOff", {30, 30}};
    // Dots stand 60 apart from x = -150 to x = 150. All six are created whatever the number of
    // pages.
    for (int i = 0; i < kMaxDots; ++i)
        dots->dots.emplace_back(layout::Picture(fmt::format("dot{}", i), row->transform(),
                                                Centred({-150.0f + 60.0f * static_cast<float>(i), 0}, {30, 30}), "DotOff"));
    return dots;
}

// One preview model per catalogue item on a stage that turns with a drag.
PreviewShopRotate* BuildStage(const char* name, const std::vector<ItemGacha>& items, Transform* turntable,
                              std::vector<engine::Ref<GameObject>>& models) {
    engine::Image* area = layout::Picture(name, turntable, layout::kFullScreen, "");
    area->color = engine::Color::clear();
    auto* stage = area->gameObject()->AddComponent<PreviewShopRotate>();
    // Models are appended in catalogue order, so a position in the list matches the item's
    // position in the catalogue, while the item's id appears only in the object's name. An empty
    // catalogue leaves a stage without models.
    for (const ItemGacha& item : items) {
        GameObject* model = GameObject::Create(fmt::format("model{}", item.id), area->transform());
        model->AddComponent<engine::MeshRenderer>()->materials.emplace_back().SetTexture("_BaseMap", {item.icon.name});
        // Models and their stage are both switched off, so a model appears only when the two are
        // active.
        model->SetActive(false);
        models.emplace_back(model);
    }
    area->gameObject()->SetActive(false);
    return stage;
}

void BuildTurntable(ShopGachaCharacter& screen, Transform* panel) {
    Transform* turntable = layout::Element("turntable", panel, Centred({-200, 380}, {440, 440}))->transform();
    const std::shared_ptr<DataGacha> gacha = ContentData::Load<DataGacha>("gacha.json");
    // An empty list to fall back on if the catalogue fails to load. It is a named local so that
    // both branches of the conditional below are lvalues and no list is copied.
    const std::vector<ItemGacha> none;
    // Pets first, then wings, the order in which BuildCollection adds contents and tabs. Each call
    // also fills objPets or objWings as it goes.
    screen.previewShops = {BuildStage("stagePet", gacha ? gacha->itemGachaPets : none, turntable, screen.objPets),
                           BuildStage("stageWing", gacha ? gacha->itemGachaWings : none, turntable, screen.objWings)};
    screen.objShadow = layout::Display("objShadow", turntable, Centred({0, -180}, {300, 60}), "Shadow")->gameObject();
    screen.objShadow->SetActive(false);
}

void BuildDetails(ShopGachaCharacter& screen, Transform* panel) {
    Transform* details = layout::Element("details", panel, Centred({230, 380}, {420, 440}))->transform();
    screen.txtName = layout::Label("txtName", details, Centred({0, 190}, {400, 60}), "");
    Transform* stars = layout::Element("listStars", details, Centred({0, 120}, {400, 70}))->transform();
    screen.listStars = StarRow(stars, 400);
    screen.iconStars = kStarSprites;
    // One effect for each star, at the same index as in listStars. They neither loop nor play on
    // waking, so each runs only when it is started.
    for (int i = 0; i < kStars; ++i) {
        GameObject* effect = GameObject::Create(fmt::format("fxStar{}", i), details);
        auto* particles = effect->AddComponent<engine::ParticleSystem>();
        particles->loop = false;
        particles->playOnAwake = false;
        screen.particles.emplace_back(particles);
    }
    screen.power = Bar("power", details, Centred({0, 50}, {360, 44}));
    screen.txtNumber = layout::Label("txtNumber", details, Centred({0, 50}, {200, 44}), "");
    // Rows go down by 60 from y = -30, so row 2 is at -150; with a height of 56 they keep a gap of
    // 4. The five arrays filled below share the row as their index.
    for (int row = 0; row < ShopGachaCharacter::kOptionRows; ++row) {
        GameObject* option = layout::Element(fmt::format("option{}", row), details, Centred({0, -30.0f - 60.0f * static_cast<float>(row)}, {420, 56}));
        const auto at = static_cast<std::size_t>(row);
        screen.objOptions[at] = option;
        screen.txtOptions[at] = layout::Label("txtOptions", option->transform(), Centred({-60, 0}, {300, 56}), "");
        screen.objIconUpgrade[at] = layout::Picture("objIconUpgrade", option->transform(), Centred({110, 0}, {40, 40}), "IconArrowUp")->gameObject();
        screen.txtUpgradeOptions[at] = layout::Label("txtUpgradeOptions", option->transform(), Centred({170, 0}, {100, 56}), "");
        // The max badge covers the place of the upgrade amount, so a row should show one or the
        // other.
        screen.objMaxlv[at] = layout::Picture("objMaxlv", option->transform(), Centred({170, 0}, {100, 50}), "BadgeMax")->gameObject();
        option->SetActive(false);
    }
    screen.btnUpgrade = layout::Control("btnUpgrade", details, Centred({0, -220}, {300, 110}), "BtnUpgradeGrey", "LEVEL UP");
    screen.bgUpgrades = {Sprite{"BtnUpgradeGrey"}, Sprite{"BtnUpgrade"}};
    screen.animationUI = screen.btnUpgrade->gameObject()->AddComponent<AnimationUI>();
    // The animation starts stopped, in step with the grey sprite that the button is made with.
    screen.animationUI->isStop = true;
}

void BuildCollection(UiController& registry, Transform* canvas) {
    GameObject* root = layout::Overlay("ShopGachaCharacter", canvas, kCollectionOrder)->gameObject();
    layout::Backdrop("imgBG", root->transform());
    Transform* panel = layout::Picture("Panel", root->transform(), Centred({0, 0}, {1000, 1700}), "BgPopup")->transform();
    auto* screen = root->AddComponent<ShopGachaCharacter>();
    BuildTurntable(*screen, panel);
    BuildDetails(*screen, panel);
    Transform* tabs = layout::Element("Tabs", panel, Centred({0, 80}, {700, 120}))->transform();
    // One pass adds a grid and its tab together, so contents and tabs share an index: 0 for pets
    // and 1 for wings. The tabs are 300 wide and centred at -170 and 170, which leaves 40 between
    // them.
    for (TypeEquipment kind : {TypeEquipment::Pet, TypeEquipment::Wing}) {
        screen->contents.emplace_back(BuildGrid(kind, panel));
        screen->tabs.emplace_back(BuildTab(kind, tabs, kind == TypeEquipment::Pet ? -170.0f : 170.0f));
    }
    screen->listObjTabBottom = BuildDots(panel);
    screen->btnClose = layout::Control("btnClose", panel, Centred({420, 770}, {110, 110}), "btn_close", "X");
    // Without a catalogue the screen is still built, and dataShopGacha keeps its default value.
    if (const std::shared_ptr<DataGacha> gacha = ContentData::Load<DataGacha>("gacha.json"))
        screen->dataShopGacha = DataShopGacha::FromCatalogue(*gacha);
    // The check lets the collection be built without a roll screen; its UiGachapon field is then
    // left as it was.
    if (registry.uiGachapon) screen->UiGachapon = registry.uiGachapon->GetComponent<UiGachapon>();
    root->SetActive(false);
    registry.shopGachaCharacter = root;
}

}  // namespace

// The roll must come before the collection, which reads it from the registry. The popup depends on
// neither of them.
void BuildGachaScreens(UiController& registry, Transform* canvas) {
    BuildPopup(registry, canvas);
    BuildRoll(registry, canvas);
    BuildCollection(registry, canvas);
}

}  // namespace game
