// The upgrade panel on the game's own master scene and gym: prices and labels of each row, the
// table levels and the maximum badge, money and advert purchases, the cheapest price and the
// lobby's notice dot, and each purchase's effect on the gym figure.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/Content.h"
#include "economy/DataUpgrade.h"
#include "economy/ItemUpgrade.h"
#include "economy/UiUpgrade.h"
#include "engine/anim/Animator.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/GameManager.h"
#include "framework/LevelManager.h"
#include "framework/PlayerDataManager.h"
#include "gameplay/BalloonRacingController.h"
#include "gameplay/Player.h"
#include "screens/UiController.h"
#include "screens/UiMainLobby.h"
#include "screens/UiWin.h"
#include "sdk/ads/AdsSdk.h"
#include "tests/support/GameFixture.h"

namespace game::economy_test {
namespace {

using engine::PlayerPrefs;

class UpgradeTest : public gametest::GameTest {
protected:
    UpgradeTest() : GameTest(3) { RegisterContent(); }
    ~UpgradeTest() override { sdk::AdsSdk::Reset(); }

    // A player past the tutorial with `money`, in the gym with the panel built and its list loaded.
    void Boot(const std::string& money, std::initializer_list<int> steps = {0, 1, 2, 3, 4, 6, 9, 10, 11, 12, 13, 14, 15}) {
        // The money is saved before the gym boots, so the game starts with it and the rows are
        // first loaded against it.
        PlayerPrefs::SetString("MONEY", money);
        BootIntoGym(steps);
        ui = GameManager::Screens();
        // Both pointers are checked before the panel is taken. The test keeps plain pointers to
        // objects the scene owns, so they are valid only after Boot.
        ASSERT_TRUE(ui && ui->UiUpgrade) << "no upgrade panel";
        panel = ui->UiUpgrade.get();
        StartAdverts();
    }

    void Open() {
        ui->OpenUiUpgrade(true);
        Frames(1);
    }

    // The kind's number is used as the index, so the panel's list has to be in the same order as
    // the enum.
    ItemUpgrade& Row(TypeItemUpgrade kind) const { return *panel->itemUpgrades.at(static_cast<std::size_t>(kind)); }
    static std::string Label(const ItemUpgrade& row) { return row.txtContent ? row.txtContent->text : "<none>"; }
    static BalloonRacingController* Controller() {
        return BalloonRacingController::Current();
    }
    static Player& Figure() { return *Controller()->player; }
    static const DataUpgrade& Table() { return *GameManager::Instance->DataUpgrade; }
    // Also false when the lobby or its icon is missing, so tests that expect no notice pair it
    // with one that expects it.
    bool NoticeShown() const {
        const UiMainLobby* hud = GameManager::Instance->MainLobby();
        return hud && hud->objIconNotify && hud->objIconNotify->activeSelf();
    }

    UiController* ui = nullptr;
    UiUpgrade* panel = nullptr;
};

// ---- Prices and labels ----

TEST_F(UpgradeTest, OpenEndedPricesGrowByATenthWithItsFractionDropped) {
    Boot("100000");
    Open();
    struct Step {
        TypeItemUpgrade kind;
        std::string record, speedLabel, incomeLabel;
    };
    // The saved record is the speed row's next price, a bar, then the income row's. From 300 the
    // speed price goes to 330, 363 and 399, the last being 399.3 with the fraction dropped. Buying
    // one row leaves the other's half as it was.
    const std::vector<Step> steps = {
        {TypeItemUpgrade::SpeedBalloon, "330|300", "Balloon speed lv 2", "Race rewards 0%"},
        {TypeItemUpgrade::SpeedBalloon, "363|300", "Balloon speed lv 3", "Race rewards 0%"},
        {TypeItemUpgrade::SpeedBalloon, "399|300", "Balloon speed lv 4", "Race rewards 0%"},
        {TypeItemUpgrade::InComeMoney, "399|330", "Balloon speed lv 4", "Race rewards 150%"},
        {TypeItemUpgrade::InComeMoney, "399|363", "Balloon speed lv 4", "Race rewards 300%"},
    };
    EXPECT_EQ(Label(Row(TypeItemUpgrade::SpeedBalloon)), "Balloon speed lv 1");
    EXPECT_EQ(Label(Row(TypeItemUpgrade::InComeMoney)), "Race rewards 0%");
    std::string money = "100000";
    for (const Step& step : steps) {
        SCOPED_TRACE(step.record);
        // The price is copied before the click, because the purchase replaces moneyBuy with the
        // next one.
        const std::string price = Row(step.kind).moneyBuy;
        Row(step.kind).OnClickBuyMoney();
        // The expected total is worked out from the price the row showed. The five purchases cost
        // 300, 330, 363, 300 and 330.
        money = std::to_string(std::stoll(money) - std::stoll(price));
        EXPECT_EQ(PlayerPrefs::GetString("MoneyUpgrade", ""), step.record);
        EXPECT_EQ(PlayerPrefs::GetString("MONEY", ""), money);
        EXPECT_EQ(Figure().GetMoney(), money);
        EXPECT_EQ(Label(Row(TypeItemUpgrade::SpeedBalloon)), step.speedLabel);
        EXPECT_EQ(Label(Row(TypeItemUpgrade::InComeMoney)), step.incomeLabel);
    }
    // The saved level counts purchases from zero while the label starts at one, so 3 is shown as
    // "lv 4". Each income level adds 150% to the label.
    EXPECT_EQ(PlayerPrefs::GetInt("LvSpeed", 0), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("LvCoin", 0), 2);
    EXPECT_EQ(Row(TypeItemUpgrade::InComeMoney).txtMoneyBuy->text, "363");
}

TEST_F(UpgradeTest, ADamagedPriceRecordSellsAtTheDefaultPrice) {
    // The two halves are read separately: the damaged one falls back to 300 and the other keeps
    // its 1000. The next purchase writes the record whole again, as "330|1000".
    PlayerPrefs::SetString("MoneyUpgrade", "abc|1000");
    Boot("5000");
    Open();
    EXPECT_EQ(Row(TypeItemUpgrade::SpeedBalloon).moneyBuy, "300");
    EXPECT_EQ(Row(TypeItemUpgrade::InComeMoney).moneyBuy, "1000");
    Row(TypeItemUpgrade::SpeedBalloon).OnClickBuyMoney();
    EXPECT_EQ(PlayerPrefs::GetString("MoneyUpgrade", ""), "330|1000");
    EXPECT_EQ(PlayerPrefs::GetString("MONEY", ""), "4700");
}

TEST_F(UpgradeTest, TableRowsShowTheNextLevelAndTheMaximumBadgeAtTheEnd) {
    // The level has to be saved before Boot, when the table is not yet at hand, so the count is
    // written out here and checked against the table afterwards.
    const int airLevels = 30;
    PlayerPrefs::SetInt("UpgradeLiftingSpeed", 2);
    PlayerPrefs::SetInt("UpgradeAir", airLevels);
    Boot("0");
    Open();
    const UpgradeItem& speed = Table().GetLiftingSpeed();
    ASSERT_EQ(Table().GetCountXAir(), airLevels);
    ASSERT_GE(speed.value.size(), 51u);
    const ItemUpgrade& lift = Row(TypeItemUpgrade::LiftingSpeed);
    // The saved level is also the index of the next price: with two levels bought, entry 2 is for
    // sale.
    EXPECT_EQ(lift.moneyBuy, speed.priceBuy[2]);
    EXPECT_EQ(Label(lift), "Lift speed\n1.04/s");
    EXPECT_EQ(Label(Row(TypeItemUpgrade::MaxSizeBalloon)), "Max balloon\nsize 1.1");
    EXPECT_FALSE(lift.objMaxUpgrade->activeSelf());

    const ItemUpgrade& air = Row(TypeItemUpgrade::XAir);
    EXPECT_TRUE(air.IsMax());
    EXPECT_TRUE(air.objMaxUpgrade->activeSelf());
    EXPECT_FALSE(air.btnBuyMoney->gameObject()->activeSelf());
    EXPECT_FALSE(air.btnBuyVideo->gameObject()->activeSelf());
    EXPECT_FALSE(air.txtContent->gameObject()->activeSelf());
    // A finished row has no next price and keeps the last one, so code comparing prices has to ask
    // IsMax first.
    EXPECT_EQ(air.moneyBuy, Table().GetXAir().priceBuy.back());
}

// ---- Money ----

TEST_F(UpgradeTest, MoneyShortOfThePriceBuysNothingAndExactMoneyLeavesZero) {
    Boot("299");
    Open();
    ItemUpgrade& speed = Row(TypeItemUpgrade::SpeedBalloon);
    EXPECT_EQ(speed.btnBuyMoney->GetComponent<engine::Image>()->sprite, speed.iconMoneys[1]) << "the unaffordable look";
    speed.OnClickBuyMoney();
    EXPECT_EQ(PlayerPrefs::GetInt("LvSpeed", 0), 0);
    EXPECT_EQ(PlayerPrefs::GetString("MONEY", ""), "299");
    // The default given here equals the starting record, so the check holds whether the record was
    // never saved or was saved unchanged.
    EXPECT_EQ(PlayerPrefs::GetString("MoneyUpgrade", "300|300"), "300|300");

    Figure().SetMoney("300");
    // Changing the money does not by itself promise a redrawn button in this test, so the rows are
    // loaded again before the sprite is checked.
    panel->LoadItem();
    EXPECT_EQ(speed.btnBuyMoney->GetComponent<engine::Image>()->sprite, speed.iconMoneys[0]);
    speed.OnClickBuyMoney();
    EXPECT_EQ(PlayerPrefs::GetInt("LvSpeed", 0), 1);
    // A price equal to the money held is affordable, and the empty purse is saved as "0".
    EXPECT_EQ(PlayerPrefs::GetString("MONEY", ""), "0");
    EXPECT_EQ(PlayerPrefs::GetInt("GEM", 0), 0) << "a money purchase pays no gems";
}

TEST_F(UpgradeTest, AMoneyPurchaseStoresTheUpgradeTutorialSteps) {
    // The boot leaves out steps 4 and 6, so the two keys checked below can only have been set
    // after it.
    Boot("1000", {0, 1, 2, 3});
    Open();
    Row(TypeItemUpgrade::InComeMoney).OnClickBuyMoney();
    EXPECT_EQ(PlayerPrefs::GetInt("IdTutLifting6", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("IdTutLifting4", 0), 1);
}

// ---- Advert ----

TEST_F(UpgradeTest, AnAdvertPurchaseWaitsForTheTutorialThenPaysGemsAndNoMoney) {
    Boot("1000", {0, 1, 2, 3, 4});
    Open();
    ASSERT_FALSE(panel->isTutUpgrade) << "step 6 was open when the panel first showed";
    Row(TypeItemUpgrade::XAir).OnClickBuyVideo();
    // The wait is as long as the one that succeeds below, so the missing upgrade is a refusal and
    // not a video still running.
    Seconds(5);
    EXPECT_EQ(PlayerPrefs::GetInt("UpgradeAir", 0), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("GEM", 0), 0);

    // Closing the panel ends its tutorial and releases the gym's tutorial flag. After that the
    // same click is accepted.
    panel->OnClickClose();
    EXPECT_TRUE(panel->isTutUpgrade);
    EXPECT_FALSE(Controller()->isTutLifting);
    Open();
    const int gems = PlayerPrefs::GetInt("GEM", 0);
    Row(TypeItemUpgrade::XAir).OnClickBuyVideo();
    Seconds(5);
    EXPECT_EQ(PlayerPrefs::GetInt("UpgradeAir", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("GEM", 0), gems + 5);
    EXPECT_EQ(PlayerPrefs::GetString("MONEY", ""), "1000");
    // Entry 0 is the effect of level 1: values are indexed by level less one, unlike prices, where
    // entry 0 is the cost of reaching level 1.
    EXPECT_FLOAT_EQ(Figure().GetXMuscle(), Table().GetXAir().value[0]);
}

// ---- Cheapest price and notice ----

TEST_F(UpgradeTest, RowsAtTheirMaximumDoNotLightTheNotice) {
    Boot("50");
    // A table whose last prices are cheaper than the open-ended ones, every row bought out.
    auto table = std::make_shared<DataUpgrade>(Table());
    // The table is copied before its prices are lowered, so the shared one keeps its own. A last
    // price of 10 is within the 50 held, so a finished row that was still counted would light the
    // notice.
    for (UpgradeItem& row : table->upgradeItems) row.priceBuy.back() = "10";
    GameManager::Instance->DataUpgrade = table;
    PlayerPrefs::SetInt("UpgradeLiftingSpeed", table->GetCountLiftingSpeed());
    PlayerPrefs::SetInt("UpgradeAir", table->GetCountXAir());
    PlayerPrefs::SetInt("UpgradeMaxSizeBalloon", table->GetCountMaxSizeBalloon());
    // The levels were written after Boot, so the rows are loaded again to take them in. With the
    // three table rows finished, only the two open-ended rows at 300 remain.
    panel->LoadItem();
    EXPECT_EQ(panel->GetMoneyUpgradeMin(), "300");
    EXPECT_FALSE(NoticeShown());

    // The limit is inclusive: 300 lights the dot and 299 puts it out, with no reload of the rows
    // between.
    Figure().SetMoney("300");
    EXPECT_TRUE(NoticeShown()) << "the money change refreshes the notice";
    Figure().SetMoney("299");
    EXPECT_FALSE(NoticeShown());
}

TEST_F(UpgradeTest, TheCheapestRowLightsTheNoticeOnTheFirstGymEntry) {
    Boot("120");
    // The panel is not opened in this test, so the minimum has to come from rows loaded during the
    // boot.
    EXPECT_EQ(panel->GetMoneyUpgradeMin(), Table().GetLiftingSpeed().priceBuy[0]);
    EXPECT_TRUE(NoticeShown()) << "loaded before the panel was ever opened";
}

// ---- Effects ----

TEST_F(UpgradeTest, LiftingSpeedSpeedsTheAnimationAtOnceAndTheIntervalAtTheNextSetUp) {
    Boot("1000");
    Open();
    Player& figure = Figure();
    ASSERT_TRUE(figure.GetAnimator());
    const float interval = Table().GetLiftingSpeed().value[0];
    Row(TypeItemUpgrade::LiftingSpeed).OnClickBuyMoney();
    EXPECT_EQ(PlayerPrefs::GetInt("UpgradeLiftingSpeed", 0), 1);
    // The animation speed is inversely proportional to the interval, so a shorter interval plays
    // the lift faster: 0.5 would give 1.134, and 0.9 would give 0.63.
    EXPECT_FLOAT_EQ(figure.GetAnimator()->GetFloat("SpeedLifting"), 0.567f / interval);
    EXPECT_FLOAT_EQ(figure.GetTimeClick(), 1.0f) << "the interval waits for the set-up";
    // Init reads the saved level again, and this is when the new interval replaces the 1.0 in use
    // until then.
    figure.Init();
    EXPECT_FLOAT_EQ(figure.GetTimeClick(), interval);
}

TEST_F(UpgradeTest, PowerRaisesTheMuscleMultiplierAndTheBalloonLimitItsLevel) {
    Boot("1000");
    Open();
    Row(TypeItemUpgrade::XAir).OnClickBuyMoney();
    EXPECT_FLOAT_EQ(Figure().GetXMuscle(), Table().GetXAir().value[0]);
    Row(TypeItemUpgrade::MaxSizeBalloon).OnClickBuyMoney();
    // The name passed here is the saved key without its "Upgrade" prefix.
    EXPECT_EQ(PlayerDataManager::Instance->GetDataUpgrade("MaxSizeBalloon"), 1);
    // The label names the size the next purchase gives: 1.1 with nothing bought, and 1.2 after one
    // level.
    EXPECT_EQ(Label(Row(TypeItemUpgrade::MaxSizeBalloon)), "Max balloon\nsize 1.2");
}

TEST_F(UpgradeTest, IncomeLevelsRaiseTheWinPayoutByTheBonusTheirLabelStates) {
    Boot("1000");
    Open();
    ItemUpgrade& income = Row(TypeItemUpgrade::InComeMoney);
    income.OnClickBuyMoney();
    // The second level costs 330 after the first one's 300, so the 1000 held covers both.
    income.OnClickBuyMoney();
    EXPECT_EQ(Label(income), "Race rewards 300%");
    // In the gym no balloon flew: the payout is the income bonus alone, 3 x its base.
    GameManager::Instance->moneyEndGame = "1000";
    ui->OpenUiWin(0);
    // The 300% bonus on a base of 1000 is 3000, which the button writes shortened as 3.00K.
    EXPECT_EQ(ui->UiWin->txtCoin->text, "COLLECT 3.00K");
}

}  // namespace
}  // namespace game::economy_test
