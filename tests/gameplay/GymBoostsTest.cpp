// The gym figure's timed boosts: each one's effect, its duration and its end steps, restarts, the
// boosts that overlap, and the end values they restore.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "economy/DataUpgrade.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/Calculation.h"
#include "gameplay/DataMuscleUp.h"
#include "screens/UiSwitch.h"
#include "tests/gameplay/BoostFixture.h"

namespace game::gym_test {
namespace {

using engine::PlayerPrefs;

// Starts boosts through the player's own calls, moves the manual clock with Frames or Seconds, and
// reads the outcome from player flags, scene flags, saved prefs, lobby widgets and the animation
// pace. Time stands still between those calls, so a value read straight after a start was set by
// the start itself, while one read after 30.1 s has been through the end steps. OneRequest gives
// the gain of a lift and is taken before a boost as the baseline. Paces and held weights are
// worked out from the loaded tables, so expectations follow a retuned table.
class GymBoostsTest : public BoostTest {
protected:
    void SetUp() override { BootPastTutorial(); }

    // Muscle gained by one request with the weight in hand, from "0".
    std::string OneRequest() {
        // Waits, for at most 120 frames, until isClick clears. The muscle is zeroed only after the
        // wait, since a running auto click could add to it meanwhile, and no frame passes before
        // the read, so the result is this request's gain alone.
        for (int i = 0; i < 120 && player->isClick; ++i) Frames(1);
        player->SetMuscle("0");
        player->OnClickWeightLifting(false);
        return player->GetMuscle();
    }
    static const UpgradeItem& Speed() { return GameManager::Instance->DataUpgrade->GetLiftingSpeed(); }
    static const DataMuscleUp& Weights() { return *GameManager::Instance->DataMuscleUp; }
};

struct Timed {
    const char* name;
    std::function<void(Player&)> start;
    GymBoosts::Kind kind;
    double seconds;
    int icon;  // -1: none
};

TEST_F(GymBoostsTest, EachBoostRunsItsTimeWithItsIconAndThenEnds) {
    const Timed table[] = {
        {"double hand", [](Player& p) { p.StartDoubleHand(); }, Kind::DoubleHand, 30, 1},
        {"auto click", [](Player& p) { p.StartAutoClick(60); }, Kind::AutoClick, 60, 2},
        {"five-click", [](Player& p) { p.StartFiveClick(); }, Kind::FiveClick, 30, 4},
        {"x2 click", [](Player& p) { p.StartAutoX3Click(); }, Kind::X2Click, 30, 3},
        {"+5 speed", [](Player& p) { p.StartAdd5Lvl(true); }, Kind::Speed, 30, 0},
        {"+5 weights", [](Player& p) { p.StartAdd5Lvl(false); }, Kind::Weights, 30, -1},
    };
    for (const Timed& boost : table) {
        SCOPED_TRACE(boost.name);
        boost.start(*player);
        Frames(1);
        EXPECT_TRUE(Running(boost.kind));
        if (boost.icon >= 0) {
            EXPECT_TRUE(IconShown(boost.icon));
        }
        // With the frame already run, about 0.48 s are left here, which the tolerance of 0.05
        // allows for; the 0.6 s that follow then carry the clock past the end.
        Seconds(boost.seconds - 0.5);
        EXPECT_TRUE(Running(boost.kind));
        EXPECT_NEAR(boosts().TimeLeft(boost.kind), 0.5, 0.05);
        Seconds(0.6);
        EXPECT_FALSE(Running(boost.kind));
        if (boost.icon >= 0) {
            EXPECT_FALSE(IconShown(boost.icon)) << "the icon counts down with the boost";
        }
    }
}

TEST_F(GymBoostsTest, DoubleHandLiftsTwiceInBothHandsAndItsEndClearsItsOffer) {
    scene().isShow_Icon_Double_Hand = true;
    // Makes the offer look already shown, so that the end of the boost has a flag and a saved mark
    // to clear.
    PlayerPrefs::SetInt("Popup0", 1);
    const std::string single = OneRequest();
    const float normalPace = SpeedLifting();
    player->StartDoubleHand();
    EXPECT_EQ(OneRequest(), std::to_string(2 * std::stoi(single)));
    EXPECT_TRUE(player->itemWeights2[0]) << "a weight in the left hand";
    EXPECT_FLOAT_EQ(SpeedLifting(), 2 * normalPace);
    EXPECT_FLOAT_EQ(player->GetAnimator()->GetFloat("LiftingType"), 1.0f);

    Seconds(30.1);
    EXPECT_FALSE(player->isDoubleHand);
    EXPECT_FALSE(scene().isBuff_Double_Hand);
    EXPECT_FALSE(scene().isShow_Icon_Double_Hand);
    // The default of -1 tells a stored 0 from a missing key, so the end step must have written the
    // value.
    EXPECT_EQ(PlayerPrefs::GetInt("Popup0", -1), 0);
    EXPECT_FLOAT_EQ(scene().time_check_show_popup, GymBoosts::kBackToOffers);
    EXPECT_FALSE(player->itemWeights2[0]);
    EXPECT_FLOAT_EQ(SpeedLifting(), normalPace);
    EXPECT_EQ(OneRequest(), single);
}

TEST_F(GymBoostsTest, FiveClickLiftsFiveTimesARequestAndX2ClickDoublesOnlyTheShownNumber) {
    const std::string single = OneRequest();
    player->StartFiveClick();
    EXPECT_TRUE(player->isAutoClick);
    EXPECT_EQ(OneRequest(), std::to_string(5 * std::stoi(single)));
    // The five-click is still running, so if this boost touched the gain the request would give 10
    // times the single one.
    player->StartAutoX3Click();
    EXPECT_TRUE(scene().isBuff_X2_Click);
    EXPECT_EQ(OneRequest(), std::to_string(5 * std::stoi(single))) << "the gain itself stays";
}

TEST_F(GymBoostsTest, RestartingABoostRestartsItsFullTime) {
    for (Kind kind : {Kind::DoubleHand, Kind::Speed}) {
        const auto start = [&] { kind == Kind::Speed ? player->StartAdd5Lvl(true) : player->StartDoubleHand(); };
        start();
        Seconds(20);
        start();
        // This is 40 s after the first start, whose time was up at 30 s. The second start runs
        // from 20 s to 50 s, so the boost is over after 10.1 s more.
        Seconds(20);
        EXPECT_TRUE(Running(kind)) << "a second start does not end the first one early";
        if (kind == Kind::Speed) {
            // Five levels above level 0 is level 5, which reads value[4]. A restart that stacked
            // would read value[9].
            EXPECT_FLOAT_EQ(SpeedLifting(), 0.567f / Speed().value[4]);
        }
        Seconds(10.1);
        EXPECT_FALSE(Running(kind));
    }
}

TEST_F(GymBoostsTest, AutoClickAndFiveClickEndEachOtherWithTheirEndSteps) {
    // A five-click running when an auto click starts ends as if its time were up.
    scene().time_check_show_buff = 0;
    player->StartFiveClick();
    Seconds(5);
    player->StartAutoClick(60);
    EXPECT_FALSE(Running(Kind::FiveClick));
    EXPECT_FALSE(scene().isBuff_X5_Click);
    // The clock was zeroed above and no frame has run since the auto click started, so this value
    // comes from the five-click's end step.
    EXPECT_FLOAT_EQ(scene().time_check_show_buff, GymBoosts::kBackToBoosters);
    EXPECT_TRUE(player->isAutoClick);
    // The five-click would have run out 25 s into this wait. Both boosts use isAutoClick, so a
    // leftover timer would switch the auto click off early.
    Seconds(59.5);
    EXPECT_TRUE(player->isAutoClick) << "the auto click keeps its own 60 s";

    // An auto click running when a five-click starts gives its offer back.
    scene().isShow_Icon_Auto_Click = true;
    PlayerPrefs::SetInt("Popup1", 1);
    UiSwitch::SetShown(lobby()->btnAutoClick, false);
    player->StartAutoClick(60);
    Seconds(5);
    player->StartFiveClick();
    EXPECT_FALSE(Running(Kind::AutoClick));
    EXPECT_FALSE(scene().isShow_Icon_Auto_Click);
    EXPECT_EQ(PlayerPrefs::GetInt("Popup1", -1), 0);
    EXPECT_TRUE(lobby()->btnAutoClick->gameObject()->activeSelf());
    EXPECT_TRUE(scene().isBuff_X5_Click);
    EXPECT_TRUE(player->isAutoClick);
    Seconds(30.1);
    EXPECT_FALSE(player->isAutoClick);
    EXPECT_FALSE(scene().isBuff_X5_Click);
}

TEST_F(GymBoostsTest, TheSpeedBoostAnimatesFiveLevelsHigherAndEndsAtTheLevelOfThen) {
    player->StartAdd5Lvl(true);
    EXPECT_TRUE(scene().isBuff_X5_Speed);
    EXPECT_FLOAT_EQ(SpeedLifting(), 0.567f / Speed().value[4]) << "level 0 animates with value[4]";
    EXPECT_FLOAT_EQ(player->GetTimeClick(), 1.0f) << "the lift interval stays";

    PlayerPrefs::SetInt("UpgradeLiftingSpeed", 2);  // bought while the boost runs
    Seconds(30.1);
    EXPECT_FALSE(scene().isBuff_X5_Speed);
    // The level is read when the boost ends, not remembered from its start: level 2, bought
    // meanwhile, gives value[1]. Going back to the interval of level 0 would lose the purchase
    // until something refreshed it.
    EXPECT_FLOAT_EQ(player->GetTimeClick(), Speed().value[1]);
    EXPECT_FLOAT_EQ(SpeedLifting(), 0.567f / Speed().value[1]);
    EXPECT_NEAR(scene().time_check_show_buff, GymBoosts::kBackToBoosters, 0.2) << "the boosters resume 20 s later";
}

TEST_F(GymBoostsTest, DoubleHandEndingDuringTheSpeedBoostKeepsTheBoostedPace) {
    player->StartDoubleHand();
    Seconds(10);
    player->StartAdd5Lvl(true);
    // The pace is 0.567 divided by the interval, and the double hand halves the interval. It runs
    // from 0 to 30 s and the speed boost from 10 to 40 s, so ending the first must take away the
    // halving and leave the five levels.
    EXPECT_FLOAT_EQ(SpeedLifting(), 0.567f / (Speed().value[4] * 0.5f));
    Seconds(20.1);
    ASSERT_FALSE(player->isDoubleHand);
    EXPECT_FLOAT_EQ(SpeedLifting(), 0.567f / Speed().value[4]);
    Seconds(10);
    EXPECT_FLOAT_EQ(SpeedLifting(), 0.567f);
}

TEST_F(GymBoostsTest, TheWeightsBoostHoldsFourAboveTheBestOwnedAndGivesBackTheWeightInUse) {
    struct Case {
        int best, inUse, held;
    };
    const int last = Weights().Count() - 1;
    // The boost holds the weight four rows above the best owned: 3 gives 7. From last - 1 that
    // would be past the table, so the last row is held instead.
    for (const Case& c : {Case{3, 1, 7}, Case{last - 1, 2, last}}) {
        SCOPED_TRACE(c.best);
        PlayerPrefs::SetInt("IdItemWeight", c.best);
        PlayerPrefs::SetInt("IdItemWeightUse", c.inUse);
        player->indexItem = c.inUse;
        // The gym is already set up when the prefs change, so the figure's index and gain are
        // brought into line by hand.
        player->SetMuscleUp(Weights().GetItemWeight(c.inUse).numberMuscleUp);
        player->StartAdd5Lvl(false);
        EXPECT_TRUE(scene().isBuff_X5_Item);
        EXPECT_EQ(player->GetMuscleUp(), Weights().GetItemWeight(c.held).numberMuscleUp);
        EXPECT_EQ(player->indexItem, c.inUse) << "the weight in use is not changed";
        EXPECT_EQ(Label(lobby()->txtNumberMuscleUpUse), Calculation::FormatValue(Weights().GetItemWeight(c.held).numberMuscleUp));
        Seconds(30.1);
        EXPECT_FALSE(scene().isBuff_X5_Item);
        EXPECT_EQ(player->GetMuscleUp(), Weights().GetItemWeight(c.inUse).numberMuscleUp);
        EXPECT_EQ(Label(lobby()->txtNumberMuscleUpUse), Calculation::FormatValue(Weights().GetItemWeight(c.inUse).numberMuscleUp));
    }
}

TEST_F(GymBoostsTest, LeavingTheGymEndsTheBoostsWithoutTheirEndSteps) {
    PlayerPrefs::SetInt("Popup0", 1);
    player->StartDoubleHand();
    GameManager::Instance->LoadSceneAll();
    ASSERT_TRUE(UntilMap(TypeMap::MapAll, 10));
    // Longer than the boost's 30 s, so a timer that outlived the gym would have run its end step
    // and written 0 to Popup0.
    Seconds(31);
    EXPECT_EQ(PlayerPrefs::GetInt("Popup0", 0), 1) << "the offer's button comes back at the next gym set-up";
}

}  // namespace
}  // namespace game::gym_test
