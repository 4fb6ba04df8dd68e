// The gym's offers on their timers: the popup rotation's timeline, the boosters and their
// replacement and time-out, the bubbles' flight, the slots restored at set-up, the upgrade-hint
// timer and the open world's gem offer; and what each offer pays once its advert has.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "battles/MobManager.h"
#include "economy/UiGachapon.h"
#include "engine/prefs/PlayerPrefs.h"
#include "gameplay/PopupBuff.h"
#include "gameplay/UiBooster.h"
#include "gameplay/UiBubbleReward.h"
#include "tests/gameplay/BoostFixture.h"

namespace game::gym_test {
namespace {

using engine::PlayerPrefs;

// Runs the gym's offers on the manual clock: a test waits for a popup, booster or bubble to come
// up, checks how long that took, calls the handler for accepting or declining, and reads the scene
// flags, saved prefs and gem count. The popup constants index the BuffClick panels and also number
// the saved "Popup" keys, so the two orders must agree; the booster constants index a list of
// their own. Gems are read just before an offer is taken, because each payout is checked as a
// difference.
constexpr int kDoubleHand = 0, kAutoClick = 1, kX2Click = 2, kLuck = 3, kGems = 4;
constexpr int kBoosterSpeed = 0, kBoosterFiveClick = 1;

class GymOffersTest : public BoostTest {
protected:
    PopupBuff& Panel(int index) const { return *ui().BuffClick.at(static_cast<std::size_t>(index))->GetComponent<PopupBuff>(); }
    UiBooster& Booster(int index) const { return *ui().booster.at(static_cast<std::size_t>(index))->GetComponent<UiBooster>(); }
    // The list is indexed by the enum's value, so its order has to follow TypeBuff; at() throws if
    // an entry is lacking.
    UiBubbleReward& Bubble(TypeBuff kind) const { return *ui().uiBubbleRewards.at(static_cast<std::size_t>(kind)); }
    // Seconds until the popup `index` shows.
    double UntilPopup(int index, double limit) {
        return Until([&] { return PopupShown() == index; }, limit);
    }
    // Accepts the open popup for an advert and lets the advert play until it pays.
    void Accept(int index) {
        Panel(index).OnClickAccept();
        // PopupShown gives -1 when no popup is open. The wait ends after 5 s even if the popup
        // stays, and its result is dropped, so callers check what was paid themselves.
        Until([&] { return PopupShown() == -1; }, 5);
    }
};

TEST_F(GymOffersTest, ThePopupsComeInTurnAndTheLuckOfferOnceAllThreeAreUp) {
    BootPastTutorial();
    EXPECT_NEAR(UntilPopup(kDoubleHand, 30), 20, 0.1) << "10 s, then the double hand's own 10 s";
    EXPECT_TRUE(scene().isShowPopup);
    EXPECT_EQ(PlayerPrefs::GetInt("Popup0", 0), 1);
    Seconds(5);  // an open popup holds the rotation
    // The next offer is timed from here: the 5 s spent open do not shorten its 10 s.
    Panel(kDoubleHand).OnClickNoTks();
    EXPECT_EQ(PopupShown(), -1);
    EXPECT_NEAR(UntilPopup(kAutoClick, 30), 10, 0.1);
    Panel(kAutoClick).OnClickNoTks();
    EXPECT_NEAR(UntilPopup(kX2Click, 30), 10, 0.1);
    Panel(kX2Click).OnClickNoTks();
    EXPECT_NEAR(UntilPopup(kLuck, 60), 50, 0.1);
    const std::string line = Label(Panel(kLuck).txtX2Luck);
    EXPECT_EQ(line, Panel(kLuck).isPet ? "Gacha pet x2 luck" : "Gacha skin x2 luck") << "the roll's kind is the one offered";
    EXPECT_EQ(PlayerPrefs::GetInt("Popup3", 0), 1);
    Panel(kLuck).OnClickNoTks();
    // The other three stay up after being declined and so leave the rotation, while the luck offer
    // comes round again.
    EXPECT_NEAR(UntilPopup(kLuck, 60), 50, 0.1);
}

TEST_F(GymOffersTest, AStepOfTheTutorialHoldsBothRotations) {
    BootPastTutorial();
    scene().isTut = true;
    // Long enough for both rotations, whose first offers are otherwise due at 20 s for the popups
    // and 40 s for the boosters.
    Seconds(60);
    EXPECT_EQ(PopupShown(), -1);
    EXPECT_EQ(BoosterShown(), -1);
    scene().isTut = false;
    // The full 20 s are still to run, so the time spent in the tutorial step did not count towards
    // the offer.
    EXPECT_NEAR(UntilPopup(kDoubleHand, 30), 20, 0.1);
}

TEST_F(GymOffersTest, ShownOffersComeBackAsLobbyButtonsAndStayOutOfTheRotation) {
    // Written before the boot because the set-up reads these marks to decide which offers are
    // already up.
    PlayerPrefs::SetInt("Popup0", 1);
    PlayerPrefs::SetInt("Popup2", 1);
    BootPastTutorial();
    EXPECT_TRUE(scene().isShow_Icon_Double_Hand);
    EXPECT_FALSE(scene().isShow_Icon_Auto_Click);
    EXPECT_TRUE(scene().isShow_Icon_X2_Click);
    EXPECT_TRUE(lobby()->btnDoubleHand->gameObject()->activeSelf());
    EXPECT_TRUE(lobby()->btnX2Click->gameObject()->activeSelf());
    EXPECT_EQ(scene().indexPopup, 2);
    EXPECT_NEAR(UntilPopup(kAutoClick, 40), 20, 0.1) << "the turn passes over the offers up";
}

TEST_F(GymOffersTest, ATakenOfferRunsItsBoostAndComesBackAfterItsEnd) {
    BootPastTutorial();
    ASSERT_NEAR(UntilPopup(kDoubleHand, 30), 20, 0.1);
    const int gems = Gems();
    Accept(kDoubleHand);
    EXPECT_EQ(PopupShown(), -1);
    EXPECT_FALSE(scene().isShowPopup);
    EXPECT_TRUE(player->isDoubleHand);
    EXPECT_TRUE(IconShown(1));
    EXPECT_EQ(Gems(), gems + 5);
    // The auto-click offer 10 s on, declined, then the x2 click's 10 s; the double hand comes back
    // 15 s after its end plus its own 50 s.
    ASSERT_NEAR(UntilPopup(kAutoClick, 30), 10, 0.1);
    Panel(kAutoClick).OnClickNoTks();
    ASSERT_NEAR(UntilPopup(kX2Click, 30), 10, 0.1);
    Panel(kX2Click).OnClickNoTks();
    // The two popups took 20 s of the double hand's 30 s, so about 10 s remain. Staying below the
    // limit shows that the boost ended and the wait did not just give up.
    ASSERT_LT(Until([&] { return !player->isDoubleHand; }, 30), 30);
    EXPECT_FALSE(scene().isShow_Icon_Double_Hand);
    EXPECT_EQ(PlayerPrefs::GetInt("Popup0", -1), 0);
    EXPECT_NEAR(UntilPopup(kDoubleHand, 70), 65, 0.1);
}

TEST_F(GymOffersTest, TheBoostersReplaceOneAnotherAndTimeOut) {
    BootPastTutorial();
    // The popup rotation stands still while this flag is set, which leaves the boosters' timers to
    // be measured alone.
    scene().isShowPopup = true;  // the popups out of the way
    EXPECT_NEAR(Until([&] { return BoosterShown() == kBoosterFiveClick; }, 60), 40, 0.1);
    EXPECT_TRUE(scene().isShow_Icon_Auto_Click) << "the auto-click offer counts as shown";
    EXPECT_NEAR(Until([&] { return BoosterShown() == kBoosterSpeed; }, 30), 10, 0.1) << "the speed booster replaces it";
    EXPECT_NEAR(Until([&] { return BoosterShown() == -1; }, 30), 15, 0.1);
    EXPECT_NEAR(scene().time_check_show_buff, GymBoosts::kBackToBoosters, 0.05) << "the boosters resume 20 s later";
}

TEST_F(GymOffersTest, ABoosterTakenStartsItsBoostAndNoneIsOfferedUntilItEnds) {
    BootPastTutorial();
    scene().isShowPopup = true;
    ASSERT_LT(Until([&] { return BoosterShown() == kBoosterFiveClick; }, 60), 60);
    const int gems = Gems();
    Booster(kBoosterFiveClick).OnClickAccept();
    Until([&] { return BoosterShown() == -1; }, 5);
    EXPECT_TRUE(scene().isBuff_X5_Click);
    EXPECT_TRUE(IconShown(4));
    EXPECT_EQ(Gems(), gems + 5);
    ASSERT_LT(Until([&] { return !scene().isBuff_X5_Click; }, 31), 31);
    EXPECT_EQ(BoosterShown(), -1);
    EXPECT_GT(Until([&] { return BoosterShown() == kBoosterSpeed; }, 40), 20) << "the boosters resume 20 s after its end";
    // The wait above would also exceed 20 if it ran to its limit without a booster, so this
    // confirms that one really came.
    EXPECT_EQ(BoosterShown(), kBoosterSpeed);
}

TEST_F(GymOffersTest, ABubbleDriftsThenFliesToTheLiftButtonAndLeavesTheScreen) {
    BootPastTutorial();
    ui().ShowBubble(static_cast<int>(TypeBuff::gem), true);
    UiBubbleReward& bubble = Bubble(TypeBuff::gem);
    EXPECT_NEAR(Until([&] { return bubble.isMoveToClick; }, 20), 10, 0.1);
    EXPECT_LT(Until([&] { return bubble.isMoveToOutCamera; }, 10), 3.1) << "it turns within 3 s of starting its flight";
    EXPECT_LT(Until([&] { return !bubble.gameObject()->activeSelf(); }, 30), 20.1);
    EXPECT_GT(std::abs(bubble.Position().x - bubble.center.x), 540) << "out beside the screen";

    ui().ShowBubble(static_cast<int>(TypeBuff::gem), true);
    Frames(1);
    EXPECT_TRUE(bubble.isMoveToClick) << "shown again, its timers carry on";
}

TEST_F(GymOffersTest, ACaughtBubblePaysItsKind) {
    BootPastTutorial();
    struct Case {
        TypeBuff kind;
        GymBoosts::Kind boost;
    };
    for (const Case& c : {Case{TypeBuff::buff_5item_weight, Kind::Weights}, Case{TypeBuff::doubleHand, Kind::DoubleHand},
                          Case{TypeBuff::autoClick, Kind::AutoClick}}) {
        SCOPED_TRACE(std::string(TypeBuffName(c.kind)));
        ui().ShowBubble(static_cast<int>(c.kind), true);
        const int gems = Gems();
        Bubble(c.kind).OnClickReward();
        // The payout does not come with the click itself, so time is left for it; the boosts last
        // at least 30 s and are still running when checked.
        Seconds(4);
        EXPECT_TRUE(Running(c.boost));
        EXPECT_EQ(Gems(), gems + 5);
        EXPECT_FALSE(Bubble(c.kind).gameObject()->activeSelf());
    }
    const int gems = Gems();
    ui().ShowBubble(static_cast<int>(TypeBuff::gem), true);
    Bubble(TypeBuff::gem).OnClickReward();
    Seconds(4);
    // The amount varies, so only its range is checked: 55 to 104 is the 5 gems the other kinds
    // add, plus 50 to 99.
    EXPECT_GE(Gems(), gems + 55);
    EXPECT_LE(Gems(), gems + 104);
}

TEST_F(GymOffersTest, TheLuckOfferRollsTheKindItOffers) {
    BootPastTutorial();
    // The pet comes again after the skin, so a kind left over from the previous roll would show up
    // in either direction. The skin offer rolls the Wing type.
    for (const bool isPet : {true, false, true}) {
        ui().OpenPopupLuck(true, isPet, isPet ? "Gacha pet x2 luck" : "Gacha skin x2 luck");
        Panel(kLuck).SetReward();
        const UiGachapon* roll = ui().uiGachapon->GetComponent<UiGachapon>();
        ASSERT_TRUE(ui().uiGachapon->activeSelf());
        EXPECT_EQ(roll->typeEquipment, isPet ? TypeEquipment::Pet : TypeEquipment::Wing);
        ui().uiGachapon->SetActive(false);
        ui().UnPopup();
    }
}

TEST_F(GymOffersTest, TheFirstDoubleHandIsFreeAndRecordsItsTutorialStep) {
    // Steps 0 to 2 count as done and step 3 is left open, which is what makes the first double
    // hand free. BootPastTutorial is therefore not used here.
    for (int step : {0, 1, 2}) PlayerPrefs::SetInt("IdTutLifting" + std::to_string(step), 1);
    Boot();
    ui().OpenPopUp(true, kDoubleHand);
    EXPECT_FALSE(ui().objAds->activeSelf()) << "no video mark";
    const int gems = Gems();
    Panel(kDoubleHand).OnClickAccept();
    EXPECT_TRUE(player->isDoubleHand) << "at once, without an advert";
    EXPECT_EQ(PopupShown(), -1);
    EXPECT_EQ(PlayerPrefs::GetInt("IdTutLifting3", 0), 1);
    EXPECT_EQ(Gems(), gems + 5);
    // Accepting stored IdTutLifting3, so the same popup opened again now carries the video mark.
    ui().OpenPopUp(true, kDoubleHand);
    EXPECT_TRUE(ui().objAds->activeSelf()) << "the next one is for a video";
}

TEST_F(GymOffersTest, TheUpgradeHintTimerStoresItsSecondsOnce) {
    // Zero stored seconds leave the hint still to run, and the value must be in place before the
    // set-up reads it.
    PlayerPrefs::SetInt("TimeTutUpgrade", 0);
    BootPastTutorial();
    ASSERT_TRUE(scene().isTutUpgrade);
    EXPECT_NEAR(Until([&] { return !scene().isTutUpgrade; }, 30), 20, 0.1);
    EXPECT_EQ(PlayerPrefs::GetInt("TimeTutUpgrade", 0), 20);
}

TEST_F(GymOffersTest, TheOpenWorldsGemOfferComesBackWhenDeclinedAndWaitsForTheTutorials) {
    BootPastTutorial();
    GameManager::Instance->LoadSceneAll();
    ASSERT_TRUE(UntilMap(TypeMap::MapAll, 10));
    MobManager* mobs = scene().mobManager.get();
    ASSERT_TRUE(mobs);
    // These three guides hold the gem offer back, so they are switched off before its 20 s are
    // measured.
    mobs->isTutGacha = mobs->isTutPlay = mobs->isTutBattle = false;
    EXPECT_NEAR(UntilPopup(kGems, 30), 20, 0.2);
    EXPECT_TRUE(scene().isShow_Icon_Gem);
    Panel(kGems).OnClickNoTks();
    EXPECT_NEAR(UntilPopup(kGems, 60), 45, 0.1);
    Panel(kGems).OnClickNoTks();
    mobs->isTutGacha = true;
    // The declined offer was due again after 45 s, so at 60 s only the guide can be keeping it
    // away.
    Seconds(60);
    EXPECT_EQ(PopupShown(), -1) << "the gacha guide holds it";
    mobs->isTutGacha = false;
    Frames(1);
    // One frame is enough because the offer was already due while the guide held it, unlike the
    // gym's rotation, which starts its wait afresh after a tutorial step.
    EXPECT_EQ(PopupShown(), kGems);
    const int gems = Gems();
    Accept(kGems);
    EXPECT_FALSE(scene().isShow_Icon_Gem);
    EXPECT_GE(Gems(), gems + 55);
    EXPECT_LE(Gems(), gems + 104);
    // Being taken and being declined set different waits: 50 s here against 45 s above.
    EXPECT_NEAR(UntilPopup(kGems, 60), 50, 0.1) << "taken, the next one 50 s later";
}

}  // namespace
}  // namespace game::gym_test
