// The gym loop on the game's own master scene and gym: lifts by button and idle timer, growth,
// tiers, the sale, buying the next weight, the height display and the saved body.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Debug.h"
#include "engine/platform/AndroidVibrator.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/DataSize.h"
#include "framework/GameManager.h"
#include "gameplay/DataMuscleSetting.h"
#include "gameplay/DataMuscleUp.h"
#include "engine/core/FindObjects.h"
#include "engine/ui/Button.h"
#include "framework/Calculation.h"
#include "gameplay/GymFixture.h"

namespace game::gym_test {
namespace {

using engine::PlayerPrefs;
using engine::Vector3;

std::size_t Pulses(std::int64_t milliseconds) {
    std::size_t count = 0;
    for (const engine::VibrationPulse& pulse : engine::AndroidVibrator::Pulses()) count += pulse.milliseconds == milliseconds;
    return count;
}

class PlayerGymTest : public GymTest {
protected:
    void Lift() { GameManager::Instance->btnWeightLifting->onClick.Invoke(); }
    void Sell() { GameManager::Instance->btnSellMuscle->onClick.Invoke(); }
    // Lets a running cooldown end, so that the next request lifts.
    void Ready() {
        for (int i = 0; i < 120 && player->isClick; ++i) Frames(1);
    }
};

TEST_F(PlayerGymTest, ALiftGainsTheWeightsMuscleTimesThePowerUpgradeAndGrowsByTheCubeRoot) {
    PlayerPrefs::SetInt("UpgradeAir", 5);  // the fifth power level multiplies by 1.5
    Boot();
    EXPECT_FLOAT_EQ(player->value_x_muscle, 1.5f);
    Ready();
    player->SetMuscle("100");
    player->SetMuscleUp("40");
    player->transform()->SetLocalScale(Vector3::one() * 1.2f);
    player->scaleTarget = Vector3::one() * 1.2f;
    engine::AndroidVibrator::Reset();

    Lift();
    EXPECT_EQ(player->GetMuscle(), "160");
    EXPECT_NEAR(player->GetScaleTarget(), 1.4779f, 1e-4f);
    EXPECT_EQ(Label(lobby()->txtNumberMuscle), "160");
    EXPECT_EQ(Label(lobby()->txtGetMoney), "Get 160");
    EXPECT_EQ(Pulses(30), 1u) << "a lift the player made vibrates";
    Seconds(2);
    EXPECT_NEAR(player->transform()->localScale().x, 1.4779f, 1e-3f) << "the body follows its target";
}

TEST_F(PlayerGymTest, TapsDuringTheCooldownAreDroppedNotQueued) {
    Boot();
    Ready();
    player->SetMuscle("0");
    Lift();
    Lift();
    Seconds(0.5);
    Lift();
    EXPECT_EQ(player->GetMuscle(), "1");
    Seconds(0.6);  // the one-second cooldown is over
    Lift();
    EXPECT_EQ(player->GetMuscle(), "2");
}

TEST_F(PlayerGymTest, IdleLiftsComeOneSecondAfterSetUpThenEverySixSecondsWithoutVibrating) {
    Boot();
    const double first = UntilMuscleChanges(3);
    EXPECT_NEAR(first, 1.0, 3 * kFrame);
    const double second = UntilMuscleChanges(10);
    EXPECT_NEAR(second, 6.0, 3 * kFrame) << "five idle seconds after the one-second cooldown";
    EXPECT_EQ(player->GetMuscle(), "2");
    EXPECT_EQ(Pulses(30), 0u);
}

TEST_F(PlayerGymTest, FiveClickBoostLiftsFiveTimesAndThePoolOfGainTextsStopsAtThirty) {
    Boot();
    controller()->isBuff_X5_Click = true;
    player->SetMuscle("0");
    for (int request = 0; request < 7; ++request) {
        Ready();
        Lift();
    }
    EXPECT_EQ(player->GetMuscle(), "35");
    EXPECT_EQ(player->uiMuscleUps.size(), 30u);
    EXPECT_EQ(player->indexUi, 5) << "the five texts past the pool reused its first five";
}

TEST_F(PlayerGymTest, ATierIsReachedOnlyPastItsSizeAndChangesModelSkinAndTarget) {
    Boot();
    auto tiers = std::make_shared<DataMuscleSetting>();
    tiers->muscleUpSizes = {{0, 1.5f, 1.6f, 1, 16, {"skin_a"}}, {1, 2.5f, 3.2f, 2, 17, {"skin_b"}}, {2, 4.0f, 4.5f, 3, 18, {"skin_c"}}};
    player->muscleUp = tiers;

    player->scaleTarget = Vector3::one() * 1.5f;
    tiers->SetLevelUp(*player);
    EXPECT_EQ(player->indexMuscleTarget, -1) << "a size equal to sizeMax is not past it";

    player->scaleTarget = Vector3::one() * 3.0f;
    tiers->SetLevelUp(*player);
    EXPECT_EQ(player->indexMuscleTarget, 1);
    EXPECT_EQ(player->indexRobBig, 2);
    EXPECT_TRUE(player->animtorRobBigs[2]->gameObject()->activeSelf());
    EXPECT_FALSE(player->animtorRobBigs[0]->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(player->GetScaleTarget(), 3.2f);
    EXPECT_EQ(player->idSkinNoob, 17);
    EXPECT_EQ(player->skinnedMesh->GetShownTexture("_BaseMap").name, "skin_b");
    EXPECT_EQ(GameManager::Instance->idModel, 2);
    EXPECT_EQ(GameManager::Instance->skinLifting.name, "skin_b");
    EXPECT_EQ(player->itemWeights[2]->transform()->parent(), player->posItemWeightRights[2].get())
        << "the weight moves into the new body's hand";
}

TEST_F(PlayerGymTest, ASaleSellsAllMuscleResetsTheBodyAndStoresMoneyAndBodyTogether) {
    Boot();
    Ready();
    player->SetMuscle("1234");
    player->scaleTarget = Vector3::one() * 2.5f;
    player->transform()->SetLocalScale(Vector3::one() * 2.5f);
    player->indexMuscleTarget = 1;
    player->SetModel(2, false);
    engine::AndroidVibrator::Reset();

    Sell();
    EXPECT_EQ(player->GetMoney(), "1234");
    EXPECT_EQ(player->GetMuscle(), "0");
    EXPECT_EQ(player->indexMuscleTarget, -1);
    EXPECT_EQ(player->indexRobBig, 0);
    EXPECT_FLOAT_EQ(player->GetScaleTarget(), 1.0f);
    EXPECT_EQ(Label(lobby()->txtHighScore), " 5.38ft");
    EXPECT_EQ(Label(lobby()->txtGetMoney), "Get 0");
    EXPECT_EQ(Pulses(60), 1u);
    // Stored in the same step: a run killed now neither loses the money nor sells the muscle again.
    EXPECT_EQ(PlayerPrefs::GetString("MONEY"), "1234");
    EXPECT_EQ(PlayerPrefs::GetString("Muscle"), "0");
    const auto record = DataSize::FromJson(PlayerPrefs::GetString("DataSize"));
    ASSERT_TRUE(record);
    EXPECT_FLOAT_EQ(record->size, 1.0f);
    EXPECT_EQ(record->idLevel, -1);
    EXPECT_EQ(record->indexModel, 0);

    EXPECT_TRUE(player->isSell);
    Seconds(0.7);
    EXPECT_FALSE(player->isSell);
    EXPECT_NEAR(player->transform()->localScale().x, 1.0f, 1e-3f);
}

TEST_F(PlayerGymTest, TheVideoSaleGivesFiveTimesAndASaleWithoutMuscleDoesNothing) {
    Boot();
    player->SetMuscle("1234");
    player->OnClickSellMuscleX3();
    EXPECT_EQ(player->GetMoney(), "6170");

    engine::AndroidVibrator::Reset();
    for (const char* none : {"0", ""}) {
        player->SetMuscle(none);
        Sell();
        EXPECT_EQ(player->GetMoney(), "6170");
    }
    EXPECT_EQ(Pulses(60), 0u);
}

TEST_F(PlayerGymTest, BuyingWithExactlyEnoughMoneyLeavesZeroAndTakesTheNextWeight) {
    Boot();
    const DataMuscleUp::ItemWeight& next = player->data->GetItemWeight(1);
    engine::Button* buy = lobby()->btnBuy.get();  // the weight panel's buy button
    ASSERT_NE(buy, nullptr);

    player->SetMoney(Calculation::Subtraction(next.moneyBuy, "1"));
    buy->onClick.Invoke();
    EXPECT_EQ(PlayerPrefs::GetInt("IdItemWeight", 0), 0) << "one short of the price buys nothing";

    player->SetMoney(next.moneyBuy);
    buy->onClick.Invoke();
    EXPECT_EQ(player->GetMoney(), "0");
    EXPECT_EQ(PlayerPrefs::GetString("MONEY"), "0");
    EXPECT_EQ(PlayerPrefs::GetInt("IdItemWeight", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("IdItemWeightUse", 0), 1);
    EXPECT_EQ(player->indexItem, 1);
    EXPECT_EQ(player->GetMuscleUp(), next.numberMuscleUp);
    Frames(1);
    ASSERT_TRUE(player->itemWeights[0]);
    EXPECT_EQ(player->itemWeights[0]->name, "Weight01");
    EXPECT_EQ(player->posItemWeightRights[0]->childCount(), 1) << "the old weight is gone";
}

TEST_F(PlayerGymTest, TheWeightInHandKeepsTheModeControllersScaleHoweverTheBodyGrows) {
    Boot();
    ASSERT_TRUE(player->itemWeights[0]);
    EXPECT_EQ(player->itemWeights[0]->name, "Weight00");
    player->scaleTarget = Vector3::one() * 3.0f;
    Seconds(2);
    ASSERT_GT(player->transform()->localScale().x, 2.9f);
    engine::GameObject* weight = player->itemWeights[static_cast<std::size_t>(player->indexRobBig)].get();
    ASSERT_NE(weight, nullptr);
    const Vector3 held = weight->transform()->lossyScale();
    EXPECT_NEAR(held.x, controller()->transform()->lossyScale().x, 1e-4f);
    EXPECT_NEAR(held.y, 1.0f, 1e-4f);
}

TEST_F(PlayerGymTest, FirstRunShowsTheSlimBodysHeightAndTheFirstRecord) {
    Boot();
    EXPECT_FLOAT_EQ(player->GetHighScore(), 5.38f);
    EXPECT_EQ(Label(lobby()->txtHighScoreRecord1), "HIGH\nSCORE\n5.53ft");
    EXPECT_EQ(Label(lobby()->txtHighScore), "5.38ft");
    EXPECT_TRUE(Shown(lobby()->txtHighScore)) << "below the record the height shows";

    Ready();
    player->SetMuscleUp("40");
    Lift();
    Seconds(0.5);  // the count has run
    const std::string height = Player::FormatFt(player->GetHighScore()) + "ft";
    EXPECT_EQ(Label(lobby()->txtHighScore), height);
    EXPECT_EQ(Label(lobby()->txtHighScoreRecord), "HIGH\nSCORE\n" + height);
    EXPECT_FALSE(Shown(lobby()->txtHighScore)) << "a new record shows the record label instead";
    EXPECT_TRUE(Shown(lobby()->txtHighScoreRecord));
    EXPECT_FLOAT_EQ(player->GetFt(), player->GetHighScore());
}

TEST_F(PlayerGymTest, TheSavedBodyComesBackWithItsTierSkin) {
    DataSize record;
    record.size = 4.5f;
    record.indexModel = 2;
    record.highScoreTarget = 60.0f;
    record.idSkin = 17;
    record.idLevel = 3;
    PlayerPrefs::SetString("DataSize", record.ToJson());
    PlayerPrefs::SetString("Muscle", "500");
    Boot();
    EXPECT_FLOAT_EQ(player->transform()->localScale().x, 4.5f);
    EXPECT_EQ(player->indexRobBig, 2);
    EXPECT_EQ(player->indexMuscleTarget, 3);
    EXPECT_EQ(player->GetMuscle(), "500");
    EXPECT_EQ(Label(lobby()->txtNumberMuscle), "500");
    EXPECT_EQ(Label(lobby()->txtHighScoreRecord1), "HIGH\nSCORE\n60.00ft");
    const std::string tierSkin = player->muscleUp->GetMuscleUpSize(3).skinUp.name;
    EXPECT_EQ(player->skinnedMesh->GetShownTexture("_BaseMap").name, tierSkin);
    EXPECT_EQ(GameManager::Instance->idModel, 2);
}

TEST_F(PlayerGymTest, SavedIndexesOutsideTheTablesFallBackInsteadOfReadingPastThem) {
    DataSize record;
    record.size = 2.0f;
    record.indexModel = 9;
    record.idLevel = 42;
    PlayerPrefs::SetString("DataSize", record.ToJson());
    PlayerPrefs::SetInt("IdItemWeightUse", 999);
    Boot();
    EXPECT_EQ(player->indexRobBig, 0);
    EXPECT_EQ(player->indexMuscleTarget, -1);
    EXPECT_EQ(player->GetMuscleUp(), player->data->itemWeights.back().numberMuscleUp) << "the last weight";
    Ready();
    Lift();
    EXPECT_NE(player->GetMuscle(), "0");
}

TEST_F(PlayerGymTest, ReturningToTheGymShowsTheOldBodyThenTheSlimOne) {
    Boot();
    GameManager* manager = GameManager::Instance;
    manager->idModel = 3;
    manager->isScaleMin = true;
    manager->isChangeToMapLifting = true;
    player->indexMuscleTarget = 4;
    player->ModelScaleMin();
    EXPECT_EQ(player->indexRobBig, 3);
    EXPECT_FALSE(manager->isChangeToMapLifting);
    Seconds(0.75);
    EXPECT_EQ(player->indexRobBig, 0);
    EXPECT_EQ(player->indexMuscleTarget, -1);
    EXPECT_FLOAT_EQ(player->GetScaleTarget(), 1.0f);
    EXPECT_EQ(manager->idModel, 0);
    EXPECT_FALSE(manager->isScaleMin);
    EXPECT_EQ(Label(lobby()->txtHighScore), " 5.38ft");
}

}  // namespace
}  // namespace game::gym_test
