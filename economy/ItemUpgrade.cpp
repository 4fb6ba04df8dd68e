/*
 * Shows and sells one row of the upgrade panel. InitUpgrade reads the saved level and price into
 * the label, moneyBuy and the button's look; the kinds up to MaxSizeBalloon take their price from
 * the DataUpgrade table and can reach a maximum, the others take theirs from the saved price
 * record and go on without end. A money click and a finished advert both go through Purchase,
 * which raises the level inside one save group, and the panel's LoadItem follows. A table purchase
 * charges moneyBuy as InitUpgrade left it, so the row must be refreshed after each change of
 * level.
 */
#include "economy/ItemUpgrade.h"

#include <cstdint>
#include <utility>

#include <fmt/format.h>

#include "economy/UiUpgrade.h"
#include "engine/core/Debug.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/Calculation.h"
#include "framework/GameManager.h"
#include "framework/Helper.h"
#include "framework/LevelManager.h"
#include "framework/PlayerDataManager.h"
#include "framework/SoundManager.h"
#include "framework/Vibra.h"
#include "gameplay/BalloonRacingController.h"
#include "gameplay/Player.h"
#include "screens/Tutorial.h"
#include "screens/UiController.h"
#include "screens/UiMainLobby.h"
#include "screens/UiSwitch.h"
#include "services/ZephyrAdManager.h"

namespace game {
namespace {

constexpr const char* kPriceFactor = "1.1";
constexpr const char* kDefaultPrice = "300";
constexpr int kVideoGems = 5;
constexpr std::int64_t kBuyVibrationMs = 40;
constexpr long long kIncomePercentPerLevel = 150;  // the payout adds 1.5 x its base per level

Player* Figure() {
    LevelManager* level = LevelManager::Instance();
    BalloonRacingController* controller = level ? level->balloonRacing.get() : nullptr;
    return controller ? controller->player.get() : nullptr;
}

PlayerDataManager* Data() { return PlayerDataManager::Instance; }

UiUpgrade* Panel() {
    UiController* ui = GameManager::Screens();
    return ui ? ui->UiUpgrade.get() : nullptr;
}

void ButtonSound() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundButton();
}

void RefreshLobby() {
    if (GameManager* manager = GameManager::Instance)
        if (UiMainLobby* hud = manager->MainLobby()) hud->UpdateUi();
}

// The saved level's key: "Upgrade" + this name.
const char* LevelKey(TypeItemUpgrade kind) {
    // The default also catches the kinds without a table row, so callers test IsTableKind first;
    // otherwise they would read the balloon size level.
    switch (kind) {
        case TypeItemUpgrade::LiftingSpeed: return "LiftingSpeed";
        case TypeItemUpgrade::XAir: return "Air";
        default: return "MaxSizeBalloon";
    }
}

// Rests on the enum's order: the table kinds must come first, with MaxSizeBalloon as the last of
// them.
bool IsTableKind(TypeItemUpgrade kind) { return static_cast<int>(kind) <= static_cast<int>(TypeItemUpgrade::MaxSizeBalloon); }

// The kind's number is the row's index, so the table must list its rows in enum order; at() throws
// when a row is lacking.
const UpgradeItem* TableRow(TypeItemUpgrade kind) {
    const GameManager* manager = GameManager::Instance;
    if (!manager || !manager->DataUpgrade) return nullptr;
    return &manager->DataUpgrade->upgradeItems.at(static_cast<std::size_t>(kind));
}

// "MoneyUpgrade": the race speed price, "|", the income price. A field that is not a decimal
// integer reads as the default price, so that a damaged record still sells.
struct OpenEndedPrices {
    std::string speed, income;

    // Without a bar the whole record becomes the speed field. For "450|abc" the speed stays 450
    // and the income becomes 300; the rejoined text then differs from the record, which triggers
    // the warning. The saved record itself changes only at the next Write.
    static OpenEndedPrices Read() {
        const std::string record = Data() ? Data()->GetMoneyUpgrade() : std::string(kDefaultPrice) + "|" + kDefaultPrice;
        const std::size_t bar = record.find('|');
        OpenEndedPrices prices{Field(record.substr(0, bar)), Field(bar == std::string::npos ? "" : record.substr(bar + 1))};
        if (prices.speed + "|" + prices.income != record)
            engine::Debug::LogWarning(fmt::format("MoneyUpgrade '{}' is damaged: read as {}|{}", record, prices.speed, prices.income));
        return prices;
    }
    void Write() const {
        if (Data()) Data()->SetMoneyUpgrade(speed + "|" + income);
    }

private:
    static std::string Field(const std::string& text) {
        return DataUpgrade::IsPrice(text) ? text : kDefaultPrice;
    }
};

std::string TableLabel(TypeItemUpgrade kind, const UpgradeItem& row, std::size_t level) {
    switch (kind) {
        case TypeItemUpgrade::LiftingSpeed: return "Lift speed\n" + Helper::FormatGeneral(row.valueShow[level]) + "/s";
        case TypeItemUpgrade::XAir: return "Power\nx" + Helper::FormatGeneral(row.value[level]) + " per click";
        default: return "Max balloon\nsize " + Helper::FormatGeneral(row.valueShow[level]);
    }
}

}  // namespace

void ItemUpgrade::Awake() {
    // The listeners hold a Ref and look it up at each click, so a click that comes after the row
    // is gone does nothing.
    const engine::Ref<ItemUpgrade> self(this);
    auto bind = [&self](const engine::Ref<engine::Button>& button, void (ItemUpgrade::*handler)()) {
        if (button) button->onClick.AddListener([self, handler] {
            if (ItemUpgrade* row = self.get()) (row->*handler)();
        });
    };
    bind(btnBuyMoney, &ItemUpgrade::OnClickBuyMoney);
    bind(btnBuyVideo, &ItemUpgrade::OnClickBuyVideo);
    xNumber = kPriceFactor;
}

// The level counts the purchases made and priceBuy[level] is the next price, so a row with 10
// prices is at its maximum at level 10. The open-ended kinds have no row and get false.
bool ItemUpgrade::IsMax() const {
    const UpgradeItem* row = IsTableKind(typeItemUpgrade) ? TableRow(typeItemUpgrade) : nullptr;
    return row && Data() && Data()->GetDataUpgrade(LevelKey(typeItemUpgrade)) >= static_cast<int>(row->priceBuy.size());
}

void ItemUpgrade::InitUpgrade() {
    PlayerDataManager* data = Data();
    if (!data) return;
    std::string label;
    if (IsTableKind(typeItemUpgrade)) {
        const UpgradeItem* row = TableRow(typeItemUpgrade);
        if (!row) return;
        const bool max = IsMax();
        UiSwitch::SetShown(btnBuyMoney, !max);
        UiSwitch::SetShown(btnBuyVideo, !max);
        UiSwitch::SetShown(txtContent, !max);
        UiSwitch::SetActive(objMaxUpgrade, max);
        // At the maximum priceBuy[level] would lie past the end, so the row leaves here with the
        // last price in moneyBuy, and IsMax bars further purchases.
        if (max) {
            moneyBuy = row->priceBuy.back();
            return;
        }
        const auto level = static_cast<std::size_t>(data->GetDataUpgrade(LevelKey(typeItemUpgrade)));
        moneyBuy = row->priceBuy[level];
        label = TableLabel(typeItemUpgrade, *row, level);
    } else if (typeItemUpgrade == TypeItemUpgrade::SpeedBalloon) {
        moneyBuy = OpenEndedPrices::Read().speed;
        label = fmt::format("Balloon speed lv {}", static_cast<long long>(data->GetLvSpeed()) + 1);
    } else {
        moneyBuy = OpenEndedPrices::Read().income;
        label = fmt::format("Race rewards {}%", kIncomePercentPerLevel * data->GetLvCoin());
    }
    UiSwitch::SetText(txtMoneyBuy, Calculation::FormatValue(moneyBuy));
    UiSwitch::SetText(txtContent, label);
    const Player* player = Figure();
    ShowBuyLook(player && player->IsMoneyBuy(moneyBuy));
}

void ItemUpgrade::ShowBuyLook(bool affordable) {
    const std::size_t look = affordable ? 0 : 1;
    if (btnBuyMoney)
        if (auto* image = btnBuyMoney->GetComponent<engine::Image>()) image->sprite = iconMoneys[look];
    if (iconBuy) iconBuy->sprite = iconMoneys[look + 2];
}

// ---- Purchases ----

void ItemUpgrade::OnClickBuyMoney() {
    const Player* player = Figure();
    if (!player || IsMax() || !player->IsMoneyBuy(moneyBuy)) return;
    BuyItem();
}

void ItemUpgrade::BuyItem() {
    Purchase(true);
    if (UiUpgrade* panel = Panel()) panel->LoadItem();
    UiUpgrade::RecordTutorialSteps();
    if (Tutorial* tutorial = Tutorial::Current()) {
        UiSwitch::SetActive(tutorial->objItemUpgrade, false);
        tutorial->StopTutUpgrade();
    }
}

void ItemUpgrade::OnClickBuyVideo() {
    UiUpgrade* panel = Panel();
    if (!panel || !panel->isTutUpgrade || IsMax()) return;
    const engine::Ref<ItemUpgrade> self(this);
    ZephyrAdManager::ShowAdsReward(
        [self] {
            if (ItemUpgrade* row = self.get()) row->BuyItemVideo();
        },
        fmt::format("Ads_Up_{}", static_cast<int>(typeItemUpgrade)), true);
}

// Purchase opens a group of its own inside this one; the outer group is what ties the gems to the
// level. It closes before LoadItem, so the panel is redrawn after the purchase is complete.
void ItemUpgrade::BuyItemVideo() {
    {
        PlayerDataManager::Group group;  // the level, its price and the gems commit together
        Purchase(false);
        if (GameManager* manager = GameManager::Instance) manager->Profile.AddGem(kVideoGems, "Upgrade");
    }
    ButtonSound();
    if (UiUpgrade* panel = Panel()) panel->LoadItem();
    if (Tutorial* tutorial = Tutorial::Current()) {
        UiSwitch::SetActive(tutorial->objItemUpgrade, false);
        UiSwitch::SetActive(tutorial->objTutHandOut, false);
    }
}

void ItemUpgrade::Purchase(bool pay) {
    PunchButton();
    Vibra::Vibrate(kBuyVibrationMs);
    {
        PlayerDataManager::Group group;  // the money, the level and the prices commit together
        if (IsTableKind(typeItemUpgrade))
            BuyTableLevel(pay);
        else
            BuyOpenEnded(pay);
    }
    if (UiController* ui = GameManager::Screens()) ui->OpenFxPhao();
}

void ItemUpgrade::BuyTableLevel(bool pay) {
    const UpgradeItem* row = TableRow(typeItemUpgrade);
    PlayerDataManager* data = Data();
    if (!row || !data) return;
    const int level = data->GetDataUpgrade(LevelKey(typeItemUpgrade));
    // Tested again because the level may have risen between the click and the advert's reward; at
    // the maximum no level is added and no money taken.
    if (level >= static_cast<int>(row->priceBuy.size())) return;
    // The level is saved before ApplyEffect, because RefreshLiftAnimation is passed no level and
    // must find the new one in place.
    data->SetDataUpgrade(LevelKey(typeItemUpgrade), level + 1);
    if (Player* player = Figure(); pay && player) Pay(*player);
    ApplyEffect(*row, level + 1);
}

// The local price refers into prices, so raising it changes the field that Write saves. moneyBuy
// copies the old price first, as Pay charges that one: from "300|300" a speed purchase takes 300
// and saves "330|300". An advert skips the payment, yet the price still grows.
void ItemUpgrade::BuyOpenEnded(bool pay) {
    PlayerDataManager* data = Data();
    if (!data) return;
    OpenEndedPrices prices = OpenEndedPrices::Read();
    const bool speed = typeItemUpgrade == TypeItemUpgrade::SpeedBalloon;
    std::string& price = speed ? prices.speed : prices.income;
    moneyBuy = price;
    if (speed)
        data->SetLvSpeed();
    else
        data->SetLvCoin();
    if (Player* player = Figure(); pay && player) Pay(*player);
    price = Calculation::MultiplyDecimal(price, xNumber.empty() ? kPriceFactor : xNumber);
    prices.Write();
    ButtonSound();
}

// Money is decimal text; an empty difference is stored as "0". Nothing here checks the balance, so
// the caller must have done so. The profile is handed the balance left, not the sum spent.
void ItemUpgrade::Pay(Player& player) {
    std::string left = Calculation::Subtraction(player.GetMoney(), moneyBuy);
    player.SetMoney(left.empty() ? "0" : std::move(left));
    if (GameManager* manager = GameManager::Instance) manager->Profile.AddMoney(player.GetMoney(), "Upgrade");
}

// The lift interval itself follows the new level at the figure's next set-up; the animation
// speeds up at once.
void ItemUpgrade::ApplyEffect(const UpgradeItem& row, int newLevel) const {
    Player* player = Figure();
    const float value = row.ValueAtLevel(newLevel);
    switch (typeItemUpgrade) {
        case TypeItemUpgrade::LiftingSpeed:
            if (player) player->RefreshLiftAnimation();  // the new level, under any running boost
            return;
        case TypeItemUpgrade::XAir:
            if (player) player->SetXMuscle(value);
            RefreshLobby();
            return;
        default: RefreshLobby(); return;
    }
}

void ItemUpgrade::PunchButton() {
    engine::Transform* frame = btnBuyMoney ? btnBuyMoney->transform()->parent() : nullptr;
    if (!frame) return;
    // A punch still running would leave the frame off its normal size and the next one would start
    // from there, so it is stopped and the scale reset first.
    engine::Tweens::Kill(frame);
    frame->SetLocalScale(engine::Vector3::one());
    engine::TransformTweens::DOPunchScale(frame, {0.5f, 0.5f, 0.5f}, 0.5f, 8, 0.0f);
}

}  // namespace game
