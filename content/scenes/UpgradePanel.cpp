/*
 * Builds the hidden upgrade screen from a table of rows. Each table entry becomes a framed row
 * whose ItemUpgrade component gets its kind and pointers to the widgets made for it. The screen
 * keeps the rows in table order, and the registry keeps the screen. Row texts start blank, and no
 * price is set here.
 */
#include "content/scenes/UpgradePanel.h"

#include <array>
#include <string>

#include "content/scenes/SceneLayout.h"
#include "economy/ItemUpgrade.h"
#include "economy/UiUpgrade.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "screens/UiController.h"

namespace game {
namespace {
using engine::GameObject;
using engine::Transform;
namespace layout = scene_layout;
using layout::Centred;

// Over the lobby HUD, under the settings panel.
constexpr int kSortingOrder = 40;
// Row centres are 220 apart and rows are 200 tall, which leaves a gap of 20. The five rows sit at
// 440, 220, 0, -220 and -440, so the last ends at -540, above the close button's top edge at -575.
// A sixth row would overlap that button.
constexpr float kRowHeight = 220;
constexpr float kFirstRowY = 440;

struct RowKind {
    TypeItemUpgrade kind;
    const char* name;
    const char* icon;
};

constexpr std::array<RowKind, 5> kRows{{
    {TypeItemUpgrade::LiftingSpeed, "LiftingSpeed", "IconUpgradeSpeed"},
    {TypeItemUpgrade::XAir, "XAir", "IconUpgradePower"},
    {TypeItemUpgrade::MaxSizeBalloon, "MaxSizeBalloon", "IconUpgradeBalloon"},
    {TypeItemUpgrade::SpeedBalloon, "SpeedBalloon", "IconUpgradeRace"},
    {TypeItemUpgrade::InComeMoney, "InComeMoney", "IconUpgradeCoin"},
}};

ItemUpgrade* BuildRow(const RowKind& kind, Transform* panel, float y) {
    Transform* frame = layout::Picture(kind.name, panel, Centred({0, y}, {860, 200}), "BgItemUpgrade")->transform();
    layout::Picture("icon", frame, Centred({-340, 0}, {150, 150}), kind.icon);
    auto* row = frame->gameObject()->AddComponent<ItemUpgrade>();
    row->typeItemUpgrade = kind.kind;
    row->txtContent = layout::Label("txtContent", frame, Centred({-90, 0}, {340, 180}), "");
    row->btnBuyMoney = layout::Control("btnBuyMoney", frame, Centred({190, 0}, {220, 120}), "BtnBuyGreen", "");
    row->iconBuy = layout::Picture("iconBuy", row->btnBuyMoney->transform(), Centred({-70, 0}, {60, 60}), "IconCoin");
    row->txtMoneyBuy = layout::Label("txtMoneyBuy", row->btnBuyMoney->transform(), Centred({30, 0}, {140, 100}), "");
    row->btnBuyVideo = layout::Control("btnBuyVideo", frame, Centred({360, 0}, {110, 120}), "BtnAds", "");
    // The order counts for code that picks by index: the button and its grey form, then the coin
    // and its grey form.
    row->iconMoneys = {engine::Sprite{"BtnBuyGreen"}, engine::Sprite{"BtnBuyGrey"}, engine::Sprite{"IconCoin"},
                       engine::Sprite{"IconCoinGrey"}};
    // The badge takes the money button's place: it shares the button's centre and is 300 wide
    // against 220.
    row->objMaxUpgrade = layout::Picture("objMaxUpgrade", frame, Centred({190, 0}, {300, 120}), "BadgeMax")->gameObject();
    layout::Label("txtMax", row->objMaxUpgrade->transform(), layout::kFullScreen, "MAX");
    row->objMaxUpgrade->SetActive(false);
    return row;
}

}  // namespace

UiUpgrade* BuildUpgradePanel(UiController& registry, Transform* canvas) {
    GameObject* root = layout::Overlay("UiUpgrade", canvas, kSortingOrder)->gameObject();
    Transform* panel = layout::Dialog(root->transform(), {940, 1500}, 660, "UPGRADES");
    auto* screen = root->AddComponent<UiUpgrade>();
    for (std::size_t i = 0; i < kRows.size(); ++i)
        screen->itemUpgrades.emplace_back(BuildRow(kRows[i], panel, kFirstRowY - kRowHeight * static_cast<float>(i)));
    screen->btnClose = layout::Control("btnClose", panel, Centred({0, -640}, {340, 130}), "btn_close", "CLOSE");
    root->SetActive(false);
    registry.UiUpgrade = screen;
    return screen;
}

}  // namespace game
