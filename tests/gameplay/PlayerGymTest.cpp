// The gym loop on the game's own master scene and gym: lifts by button and idle timer, growth,
// tiers, the sale, buying the next weight, the height display and the saved body.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/CommittedPrefs.h"
#include "engine/core/Debug.h"
#include "engine/platform/AndroidVibrator.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/DataSize.h"
#include "framework/GameManager.h"
#include "framework/PlayerDataManager.h"
#include "gameplay/DataMuscleSetting.h"
#include "gameplay/DataMuscleUp.h"
#include "engine/core/FindObjects.h"
#include "engine/ui/Button.h"
#include "framework/Calculation.h"
#include "gameplay/GymFixture.h"
#include "gameplay/HeightText.h"
#include "screens/UiHighScore.h"
#include "gameplay/UiMuscleUp.h"

namespace game::gym_test {
namespace {

using engine::PlayerPrefs;
using engine::Vector3;

// The lambda takes unsigned char because std::toupper is undefined for a negative char, which a
// plain char can be for bytes above 127.
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Counts recorded pulses of exactly this length; each match adds the bool as 1. The tests tell the
// sources apart by length: 30 for a lift by button, 60 for a sale. A test that wants the pulses of
// one action only calls AndroidVibrator::Reset just before it.
std::size_t Pulses(std::int64_t milliseconds) {
    std::size_t count = 0;
    for (const engine::VibrationPulse& pulse : engine::AndroidVibrator::Pulses()) count += pulse.milliseconds == milliseconds;
    return count;
}

// Lifts and sales go through the buttons' click events rather than player methods, so the wiring
// from button to player is under test too. The buttons are reached through GameManager::Instance,
// so Boot comes first.
class PlayerGymTest : public GymTest {
protected:
    void Lift() { GameManager::Instance->btnWeightLifting->onClick.Invoke(); }
    void Sell() { GameManager::Instance->btnSellMuscle->onClick.Invoke(); }
    // Lets a running cooldown end, so that the next request lifts.
    void Ready() {
        // The limit of 120 frames keeps a cooldown that never ends from hanging the run; the loop
        // then gives up with isClick still set and leaves the failure to the test's own checks.
        for (int i = 0; i < 120 && player->isClick; ++i) Frames(1);
    }
};

// The gain is 40 * 1.5 = 60, so 100 becomes 160. For the size, 1.2 cubed is 1.728 and 1.4779 cubed
// is about 3.228: the lift adds 1.5 to the cube of the scale, not to the scale itself.
TEST_F(PlayerGymTest, ALiftGainsTheWeightsMuscleTimesThePowerUpgradeAndGrowsByTheCubeRoot) {
    // Saved before Boot because the player takes its multiplier from the stored level while it is
    // set up.
    PlayerPrefs::SetInt("UpgradeAir", 5);  // the fifth power level multiplies by 1.5
    Boot();
    EXPECT_FLOAT_EQ(player->value_x_muscle, 1.5f);
    Ready();
    player->SetMuscle("100");
    player->SetMuscleUp("40");
    // The shown scale and its target are set to the same value, so no earlier growth is still
    // running when the lift is measured.
    player->transform()->SetLocalScale(Vector3::one() * 1.2f);
    player->scaleTarget = Vector3::one() * 1.2f;
    engine::AndroidVibrator::Reset();

    Lift();
    EXPECT_EQ(player->GetMuscle(), "160");
    // The target jumps within the click itself, while the transform needs time to reach it; that
    // is why the body's own scale is checked only two seconds later.
    EXPECT_NEAR(player->GetScaleTarget(), 1.4779f, 1e-4f);
    EXPECT_EQ(Label(lobby()->txtNumberMuscle), "160");
    EXPECT_EQ(Label(lobby()->txtGetMoney), "Get 160");
    EXPECT_EQ(Pulses(30), 1u) << "a lift the player made vibrates";
    Seconds(2);
    EXPECT_NEAR(player->transform()->localScale().x, 1.4779f, 1e-3f) << "the body follows its target";
}

// With the default weight a lift gains 1, so the muscle counts the lifts. The second tap falls in
// the same frame as the first and the third half a second later; both are lost. Had either been
// queued, the total would pass 1 as soon as the cooldown ended.
TEST_F(PlayerGymTest, TapsDuringTheCooldownAreDroppedNotQueued) {
    Boot();
    Ready();
    player->SetMuscle("0");
    Lift();
    Lift();
    Seconds(0.5);
    Lift();
    EXPECT_EQ(player->GetMuscle(), "1");
    // 0.5 + 0.6 puts this tap 1.1 seconds after the first lift.
    Seconds(0.6);  // the one-second cooldown is over
    Lift();
    EXPECT_EQ(player->GetMuscle(), "2");
}

// No button is pressed here, so both changes come from the idle timer. The second gap is the
// cooldown of 1 second plus 5 idle seconds, 6 in all, and three frames of slack absorb the
// rounding to whole frames.
TEST_F(PlayerGymTest, IdleLiftsComeOneSecondAfterSetUpThenEverySixSecondsWithoutVibrating) {
    Boot();
    const double first = UntilMuscleChanges(3);
    EXPECT_NEAR(first, 1.0, 3 * kFrame);
    const double second = UntilMuscleChanges(10);
    EXPECT_NEAR(second, 6.0, 3 * kFrame) << "five idle seconds after the one-second cooldown";
    EXPECT_EQ(player->GetMuscle(), "2");
    EXPECT_EQ(Pulses(30), 0u);
}

// Seven requests of five lifts make 35 lifts and need 35 gain texts. The pool stops at 30, so
// texts 31 to 35 take slots 0 to 4 again and indexUi ends on 5, the next slot to use.
TEST_F(PlayerGymTest, FiveClickBoostLiftsFiveTimesAndThePoolOfGainTextsStopsAtThirty) {
    Boot();
    controller()->isBuff_X5_Click = true;
    player->SetMuscle("0");
    for (int request = 0; request < 7; ++request) {
        // Without this wait the cooldown would swallow requests, and the total of 35 would not be
        // reached.
        Ready();
        Lift();
    }
    EXPECT_EQ(player->GetMuscle(), "35");
    EXPECT_EQ(player->uiMuscleUps.size(), 30u);
    EXPECT_EQ(player->indexUi, 5) << "the five texts past the pool reused its first five";
}

// The tier is judged by scaleTarget, the size the body is growing to; the test never touches the
// transform's scale. Reaching a tier also replaces that target with the tier's own.
TEST_F(PlayerGymTest, ATierIsReachedOnlyPastItsSizeAndChangesModelSkinAndTarget) {
    Boot();
    auto tiers = std::make_shared<DataMuscleSetting>();
    // A small table of its own keeps the numbers independent of the game's data. Row 1 reads:
    // index 1, sizeMax 2.5, new target 3.2, model 2, skin id 17 and its texture.
    tiers->muscleUpSizes = {{0, 1.5f, 1.6f, 1, 16, {"skin_a"}}, {1, 2.5f, 3.2f, 2, 17, {"skin_b"}}, {2, 4.0f, 4.5f, 3, 18, {"skin_c"}}};
    player->muscleUp = tiers;

    player->scaleTarget = Vector3::one() * 1.5f;
    tiers->SetLevelUp(*player);
    EXPECT_EQ(player->indexMuscleTarget, -1) << "a size equal to sizeMax is not past it";

    // 3.0 is past the limits 1.5 and 2.5 but not 4.0, so the body skips straight from no tier to
    // tier 1 in one call, and row 1 supplies each value checked below.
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
    PlayerPrefs::SetInt("IdTutLifting1", 1);  // past the tutorial's first sale, which lifts once more
    Boot();
    Ready();
    player->SetMuscle("1234");
    // The grown body is built by hand: size, tier and model all differ from the starting state, so
    // that each reset checked after the sale is a real change.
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
    // The text after a sale begins with a space, unlike the one shown after Boot, and the
    // comparison is exact.
    EXPECT_EQ(Label(lobby()->txtHighScore), " 5.38ft");
    EXPECT_EQ(Label(lobby()->txtGetMoney), "Get 0");
    EXPECT_EQ(Pulses(60), 1u);
    // Stored in the same step: a run killed now neither loses the money nor sells the muscle again.
    EXPECT_EQ(PlayerPrefs::GetString("MONEY"), "1234");
    EXPECT_EQ(PlayerPrefs::GetString("Muscle"), "0");
    // The stored record is read back with the parser of DataSize, and a tier of -1 stands for no
    // tier reached. The ASSERT stops the test before an empty result is dereferenced.
    const auto record = DataSize::FromJson(PlayerPrefs::GetString("DataSize"));
    ASSERT_TRUE(record);
    EXPECT_FLOAT_EQ(record->size, 1.0f);
    EXPECT_EQ(record->idLevel, -1);
    EXPECT_EQ(record->indexModel, 0);

    // isSell is up as soon as the sale is made and drops within 0.7 seconds, by which time the
    // body has shrunk from 2.5 to 1. Money and muscle do not wait for that animation.
    EXPECT_TRUE(player->isSell);
    Seconds(0.7);
    EXPECT_FALSE(player->isSell);
    EXPECT_NEAR(player->transform()->localScale().x, 1.0f, 1e-3f);
}

// Whatever its name says, OnClickSellMuscleX3 pays five times the muscle: 1234 * 5 = 6170.
TEST_F(PlayerGymTest, TheVideoSaleGivesFiveTimesAndASaleWithoutMuscleDoesNothing) {
    Boot();
    player->SetMuscle("1234");
    player->OnClickSellMuscleX3();
    EXPECT_EQ(player->GetMoney(), "6170");

    engine::AndroidVibrator::Reset();
    // Muscle is kept as text, so nothing to sell can be either a zero or an empty string. Both
    // must leave the money alone and give no sale pulse.
    for (const char* none : {"0", ""}) {
        player->SetMuscle(none);
        Sell();
        EXPECT_EQ(player->GetMoney(), "6170");
    }
    EXPECT_EQ(Pulses(60), 0u);
}

TEST_F(PlayerGymTest, BuyingWithExactlyEnoughMoneyLeavesZeroAndTakesTheNextWeight) {
    Boot();
    // Entry 0 is the weight a new player holds, so entry 1 is the first one on offer.
    const DataMuscleUp::ItemWeight& next = player->data->GetItemWeight(1);
    engine::Button* buy = lobby()->btnBuy.get();  // the weight panel's buy button
    ASSERT_NE(buy, nullptr);

    // Money and prices are decimal strings, so one short of the price is worked out with
    // Calculation rather than integer arithmetic.
    player->SetMoney(Calculation::Subtraction(next.moneyBuy, "1"));
    buy->onClick.Invoke();
    EXPECT_EQ(PlayerPrefs::GetInt("IdItemWeight", 0), 0) << "one short of the price buys nothing";

    // Having exactly the price is enough, and the purchase then does three things: it takes the
    // money, stores the weight as both bought and in use, and hands it to the player with its gain
    // per lift.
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

// A child's world scale is normally multiplied by its parents' scales, so a weight under a body of
// scale 3 would be three times as large unless its local scale made up for it. lossyScale is that
// world scale, and it must match the mode controller's.
TEST_F(PlayerGymTest, TheWeightInHandKeepsTheModeControllersScaleHoweverTheBodyGrows) {
    Boot();
    ASSERT_TRUE(player->itemWeights[0]);
    EXPECT_EQ(player->itemWeights[0]->name, "Weight00");
    player->scaleTarget = Vector3::one() * 3.0f;
    Seconds(2);
    // Makes sure that the body really has grown; at scale 1 the comparison below would prove
    // nothing.
    ASSERT_GT(player->transform()->localScale().x, 2.9f);
    // Looked up by the variant shown now, since growing may have changed it from variant 0.
    engine::GameObject* weight = player->itemWeights[static_cast<std::size_t>(player->indexRobBig)].get();
    ASSERT_NE(weight, nullptr);
    const Vector3 held = weight->transform()->lossyScale();
    EXPECT_NEAR(held.x, controller()->transform()->lossyScale().x, 1e-4f);
    EXPECT_NEAR(held.y, 1.0f, 1e-4f);
}

TEST_F(PlayerGymTest, FirstRunShowsTheSlimBodysHeightAndTheFirstRecord) {
    Boot();
    // GetHighScore gives the present height, not the record; GetFt, checked at the end of the
    // test, gives the record. A new player stands at 5.38 below a record of 5.53, and the two
    // values meet once the height passes the record.
    EXPECT_FLOAT_EQ(player->GetHighScore(), 5.38f);
    EXPECT_EQ(Label(lobby()->txtHighScoreRecord1), "HIGH\nSCORE\n5.53ft");
    EXPECT_EQ(Label(lobby()->txtHighScore), "5.38ft");
    EXPECT_TRUE(Shown(lobby()->txtHighScore)) << "below the record the height shows";

    Ready();
    // A heavier weight makes a single lift grow the body past 5.53ft.
    player->SetMuscleUp("40");
    Lift();
    Seconds(0.5);  // the count has run
    const std::string height = HeightText::Label(player->GetHighScore());
    EXPECT_EQ(Label(lobby()->txtHighScore), height);
    EXPECT_EQ(Label(lobby()->txtHighScoreRecord), "HIGH\nSCORE\n" + height);
    EXPECT_FALSE(Shown(lobby()->txtHighScore)) << "a new record shows the record label instead";
    EXPECT_TRUE(Shown(lobby()->txtHighScoreRecord));
    EXPECT_FLOAT_EQ(player->GetFt(), player->GetHighScore());
}

TEST_F(PlayerGymTest, TheHeightMarkersFollowTheShownVariantAndTheRecordMarkerCarriesTheRecord) {
    Boot();
    // Both markers are the same component on two images. They share the anchor point on the head
    // of the shown variant, so SetModel has to relink both.
    auto* height = lobby()->imgHighScore->GetComponent<UiHighScore>();
    auto* record = lobby()->imgHighScoreRecord->GetComponent<UiHighScore>();
    ASSERT_TRUE(height && record);
    EXPECT_EQ(player->uiHighScoreRecord.get(), record);
    EXPECT_EQ(height->highScore.get(), player->pointHighScore.get());
    EXPECT_EQ(record->highScore.get(), player->pointHighScore.get());

    // Guards the index 2 used below.
    ASSERT_GE(player->pointHighScores.size(), 3u);
    player->SetModel(2, false);
    EXPECT_EQ(height->highScore.get(), player->pointHighScores[2].get()) << "a new variant moves both markers";
    EXPECT_EQ(record->highScore.get(), player->pointHighScores[2].get());

    player->SetModel(0, false);
    Frames(1);  // the gym's camera films the figure
    // Measured on variant 0 before the lift, so the final comparison is against the slim body.
    const float before = height->rect->anchoredPosition().y;
    Ready();
    player->SetMuscleUp("400");
    Lift();
    Seconds(1.0);  // the count and the growth have run
    EXPECT_FLOAT_EQ(record->highTarget, player->tmpFt) << "each gym frame refreshes the record marker";
    EXPECT_FLOAT_EQ(record->highTargetRecord, player->GetFt());
    EXPECT_GT(height->rect->anchoredPosition().y, before) << "the grown body's marker stands higher";
}

// The record is stored before Boot, which restores from it. The size is 4.5 straight after Boot,
// without growing there, and the record of 60 is shown with two decimals.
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
    // The expected texture is looked up in the game's own tier table by the saved idLevel, so a
    // change of skins in the data does not break the test.
    const std::string tierSkin = player->muscleUp->GetMuscleUpSize(3).skinUp.name;
    EXPECT_EQ(player->skinnedMesh->GetShownTexture("_BaseMap").name, tierSkin);
    EXPECT_EQ(GameManager::Instance->idModel, 2);
}

// Each index falls back by itself: model 9 to variant 0, tier 42 to -1 for none, weight 999 to the
// first entry. The lift at the end shows that the player works with these values.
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
    EXPECT_EQ(player->GetMuscleUp(), player->data->itemWeights.front().numberMuscleUp) << "the default weight";
    Ready();
    Lift();
    EXPECT_NE(player->GetMuscle(), "0");
}

// Saved integers at the ends of their range: every read lands in its table before any arithmetic,
// so lifting, selling and buying run clean under the sanitizers.
TEST_F(PlayerGymTest, SavedIntegersAtTheEndsOfTheirRangeReadAsTheirDefaults) {
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    // Finding the next weight means adding 1 to this index, which overflows an int at its maximum.
    // It has to be read as 0 first, and so the purchase below stores 1.
    PlayerPrefs::SetInt("IdItemWeight", kMax);
    PlayerPrefs::SetInt("IdItemWeightUse", kMin);
    PlayerPrefs::SetInt("UpgradeLiftingSpeed", kMin);
    PlayerPrefs::SetInt("UpgradeAir", kMin);
    PlayerPrefs::SetInt("GEM", kMax);
    Boot();
    EXPECT_FLOAT_EQ(player->GetXMuscle(), 1.0f) << "Air level 0";
    EXPECT_FLOAT_EQ(player->GetTimeClick(), 1.0f) << "lifting-speed level 0";
    const DataMuscleUp::ItemWeight& next = player->data->GetItemWeight(1);
    EXPECT_EQ(Label(lobby()->txtNameItemBuy), Upper(next.nameItem)) << "the next weight after the default one";
    Ready();
    Lift();
    Sell();
    player->SetMoney(next.moneyBuy);
    lobby()->btnBuy->onClick.Invoke();
    EXPECT_EQ(PlayerPrefs::GetInt("IdItemWeight"), 1);
    // A plain addition of 5 to the largest int would be signed overflow, which is undefined; the
    // count has to stop at the maximum.
    GameManager::Instance->Profile.AddGem(5, "video");
    EXPECT_EQ(PlayerPrefs::GetInt("GEM"), kMax) << "the gem count stays at the int's end";
}

// A size no body has falls back like a corrupt record, and the next save writes one the next start reads.
// (The reader refuses negative and zero sizes too: PlayerDataTest.)
TEST_F(PlayerGymTest, AnAbsurdSavedBodySizeGivesTheNewBodyAndTheNextSaveReadsBack) {
    // 3.0e38 still fits in a float, whose largest value is about 3.4e38, so the text parses as a
    // finite number and only a range check can refuse it. The whole record is dropped with it: the
    // label shows the default 5.53ft, not 7.5.
    PlayerPrefs::SetString("DataSize", R"({"size":3.0e38,"highScoreTarget":7.5})");
    Boot();
    EXPECT_FLOAT_EQ(player->transform()->localScale().x, 1.0f);
    EXPECT_EQ(Label(lobby()->txtHighScore), "5.38ft");
    EXPECT_EQ(Label(lobby()->txtHighScoreRecord1), "HIGH\nSCORE\n5.53ft");
    Ready();
    Lift();
    GameManager::Instance->SaveData();
    const std::optional<DataSize> saved = DataSize::FromJson(PlayerPrefs::GetString("DataSize"));
    ASSERT_TRUE(saved) << PlayerPrefs::GetString("DataSize");
    // Bounds rather than exact values, because the lift before the save has let the body grow.
    EXPECT_GE(saved->size, 1.0f);
    EXPECT_LT(saved->highScoreTarget, 10.0f);
}

// What a start after a kill finds, read from the store's file while a step is halfway.
class CommittedStepTest : public PlayerGymTest {
protected:
    // Clears anything an earlier run with the same process id left behind, then opens the store on
    // the file before a test writes its first value. Both paths are members, so they are ready
    // when this body runs.
    CommittedStepTest() {
        std::filesystem::remove_all(folder);
        PlayerPrefs::Open(file);
    }
    ~CommittedStepTest() override { std::filesystem::remove_all(folder); }
    // Reads the file, not the live PlayerPrefs, so a value that is set but not yet committed does
    // not show. The result is empty when the file has no such key.
    std::optional<std::string> Committed(std::string_view key) const {
        return engine::committed_prefs::Committed(file, key);
    }
    // Runs `check` in the middle of the next wallet change: the money is set, the step goes on.
    void AtTheWalletChange(std::function<void()> check) {
        // The listener is not removed afterwards, so it runs on later wallet changes as well. A
        // check that captures a test's locals by reference relies on those locals outliving such
        // changes. It needs Boot first, for the PlayerDataManager instance.
        PlayerDataManager::Instance->actionUITop.Add([check](TypeItem) { check(); });
    }

    // The process id and the test's name keep tests that run side by side in separate folders. It
    // is declared before `file`, which is built from it; members are initialised in that order.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("committed_step_" + std::to_string(::getpid()) + "_" +
         testing::UnitTest::GetInstance()->current_test_info()->name());
    const std::filesystem::path file = folder / "prefs.db";
};

TEST_F(CommittedStepTest, ASaleCommitsTheMoneyAndTheEmptiedBodyTogether) {
    PlayerPrefs::SetString("MONEY", "100");
    PlayerPrefs::SetString("Muscle", "1234");
    Boot();
    Ready();
    // Both start empty, so a callback that never ran would fail the comparisons below.
    std::optional<std::string> moneyHalfway, muscleHalfway;
    AtTheWalletChange([&] {
        moneyHalfway = Committed("MONEY");
        muscleHalfway = Committed("Muscle");
    });
    Sell();
    EXPECT_EQ(moneyHalfway, "100") << "a kill halfway leaves the state before the sale";
    EXPECT_EQ(muscleHalfway, "1234");
    // The old 100 plus the 1234 sold.
    EXPECT_EQ(Committed("MONEY"), "1334");
    EXPECT_EQ(Committed("Muscle"), "0");
    const std::optional<std::string> body = Committed("DataSize");
    ASSERT_TRUE(body);
    EXPECT_FLOAT_EQ(DataSize::FromJson(*body)->size, 1.0f);
}

TEST_F(CommittedStepTest, APurchaseCommitsThePriceAndTheWeightTogether) {
    Boot();
    const DataMuscleUp::ItemWeight& next = player->data->GetItemWeight(1);
    // The price goes into the store as well as to the player, because the check halfway expects to
    // find it in the file.
    PlayerPrefs::SetString("MONEY", next.moneyBuy);
    player->SetMoney(next.moneyBuy);
    std::optional<std::string> moneyHalfway, weightHalfway;
    AtTheWalletChange([&] {
        moneyHalfway = Committed("MONEY");
        weightHalfway = Committed("IdItemWeight");
    });
    lobby()->btnBuy->onClick.Invoke();
    EXPECT_EQ(moneyHalfway, next.moneyBuy) << "a kill halfway leaves the state before the purchase";
    // Empty is also the value before the callback runs; it is the money check above that proves
    // the callback did run.
    EXPECT_EQ(weightHalfway, std::nullopt);
    EXPECT_EQ(Committed("MONEY"), "0");
    EXPECT_EQ(Committed("IdItemWeight"), "1");
    EXPECT_EQ(Committed("IdItemWeightUse"), "1");
}

// The gain texts hang under the lobby HUD, which outlives the gym: each new gym figure reuses them.
TEST_F(PlayerGymTest, TheGainTextsStayThirtyHoweverOftenTheGymIsLeftAndEntered) {
    Boot();
    GameManager* manager = GameManager::Instance;
    for (int cycle = 0; cycle < 4; ++cycle) {
        SCOPED_TRACE(cycle);
        // Set again in each cycle, because entering the gym anew can bring another controller.
        controller()->isBuff_X5_Click = true;  // five texts a lift fill the pool quickly
        for (int lift = 0; lift < 7; ++lift) {
            Ready();
            Lift();
        }
        manager->LoadSceneAll();
        ASSERT_TRUE(UntilMap(TypeMap::MapAll, 5));
        manager->LoadSceneLifting();
        ASSERT_TRUE(UntilMap(TypeMap::Lifting, 5));
        // The map already reads Lifting before the new figure is sure to be there, so this waits
        // up to 60 frames more.
        for (int i = 0; i < 60 && !InGym(); ++i) Frames(1);
        ASSERT_TRUE(InGym());
        // The old figure went with the gym that was left. Ready reads `player`, so it must point
        // to the new figure before the next cycle.
        player = controller()->player.get();
    }
    // Four cycles of 35 lifts still leave one pool of 30, not one for each visit.
    EXPECT_EQ(engine::FindObjectsOfType<UiMuscleUp>(true).size(), 30u);
}

// The flags a return to the gym relies on are set by hand. ModelScaleMin first shows the body held
// in idModel, variant 3, and clears isChangeToMapLifting at once; isScaleMin, the tier and idModel
// are reset only with the change to the slim body, within 0.75 seconds.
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
