// The tutorial in the game's own master scene and gym: each step's trigger and record, the delayed
// hints that start once a run, the upgrade hint that outlives a hidden tutorial, and a run started
// again in the middle of the tutorial resuming at the right step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Joystick.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "gameplay/PlayerController.h"
#include "screens/TutAction.h"
#include "screens/TutHand.h"
#include "screens/Tutorial.h"
#include "screens/TutorialStep.h"
#include "screens/UiController.h"
#include "screens/UiSwitch.h"
#include "tests/gameplay/GymFixture.h"

namespace game::screens_test {
namespace {

namespace step = tutorial_step;

// Writes straight to the stored keys, so step 2 becomes "IdTutLifting2" = 1. The tests call it
// before Boot, so the scene starts up with those steps already done. Recording the same id twice
// changes nothing.
void Record(std::initializer_list<int> ids) {
    for (int id : ids) engine::PlayerPrefs::SetInt("IdTutLifting" + std::to_string(id), 1);
}

// Adds access to the running tutorial on top of the gym fixture. The accessors dereference
// Tutorial::Current() and Action(index) without a null check, so a test must call Boot first.
class TutorialTest : public gym_test::GymTest {
protected:
    Tutorial& tutorial() const { return *Tutorial::Current(); }
    TutAction& action(int index) const { return *tutorial().Action(index); }
    // Reads the hierarchy, not the object's own flag: a step object that is switched on still
    // counts as not shown while the tutorial above it is hidden. Tests that hide the tutorial must
    // read activeSelf instead.
    bool ActionShown(int index) const { return action(index).gameObject()->activeInHierarchy(); }
    static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }
    engine::Button& HintButton(int index) const { return *action(index).gameObject()->GetComponentInChildren<engine::Button>(true); }
    // The offer itself belongs to the gym's offers; the pointer is the tutorial's.
    bool DoubleHandOfferShown() const {
        // Where the scene has no PopupBuff, the tutorial's pointer alone decides. Where it has
        // one, both must be visible.
        const UiController* ui = GameManager::Screens();
        return (!ui->PopupBuff || Shown(ui->PopupBuff)) && Shown(tutorial().objTutDoubleHand);
    }
    // The collection screen's object, a bare one where the scene has none.
    static void ShowCollection(bool shown) {
        UiController* ui = GameManager::Screens();
        // The bare object is kept in the registry, so a later ShowCollection(false) switches the
        // same object off again.
        if (!ui->shopGachaCharacter) ui->shopGachaCharacter = engine::GameObject::Create("ShopGachaCharacter");
        ui->shopGachaCharacter->SetActive(shown);
    }
    // Until the lift that the gym's set-up may have started has cooled down.
    void Ready() {
        // Gives up after 120 frames without failing the test, so that a lift that never cools down
        // cannot hang the run.
        for (int i = 0; i < 120 && player->isClick; ++i) Frames(1);
    }
    // Lifts by hand until the figure's muscle reaches `muscle`.
    void LiftTo(int muscle) {
        // Tries a lift every 0.1 s, at most 200 times, so about 20 s of game time. Running out of
        // tries is not reported here; the caller's own expectations have to notice it. A muscle
        // already at the target means no lift at all, and std::stoi needs GetMuscle to give a
        // plain number.
        for (int i = 0; i < 200 && std::stoi(player->GetMuscle()) < muscle; ++i) {
            player->OnClickWeightLifting(false);
            Seconds(0.1);
        }
    }
};

// ---- The gym's first steps ----

TEST_F(TutorialTest, AFreshStoreShowsOnlyTheTapStepWhoseTapRecordsStep0LiftsOnceAndShowsTheSellHintASecondLater) {
    // Nothing is recorded beforehand, so this is the store of a first launch.
    Boot();
    EXPECT_TRUE(tutorial().gameObject()->activeSelf());
    EXPECT_TRUE(ActionShown(Tutorial::kTapToLiftAction));
    for (int index : {Tutorial::kSellAction, Tutorial::kBuyAction, Tutorial::kTapToPumpAction})
        EXPECT_FALSE(ActionShown(index)) << "step object " << index;
    EXPECT_FALSE(player->isTutDone) << "the gym's touch reader waits for step 0";

    HintButton(Tutorial::kTapToLiftAction).onClick.Invoke();
    // The tap is counted inside the click itself. The step's other effects are checked one frame
    // later.
    EXPECT_EQ(tutorial().countTab, 1);
    Frames(1);
    EXPECT_TRUE(step::IsDone(step::kTapToLift));
    EXPECT_FALSE(ActionShown(Tutorial::kTapToLiftAction));
    EXPECT_EQ(player->GetMuscle(), "1") << "the step's own lift";
    EXPECT_TRUE(player->isTutDone);
    EXPECT_TRUE(Shown(lobby()->objTxt));
    // Two waits bracket the one-second delay: still hidden after 0.9 s, shown by 1.1 s. The other
    // timed tests here use the same pattern, leaving about a tenth of a second on each side for
    // frame steps.
    Seconds(0.9);
    EXPECT_FALSE(ActionShown(Tutorial::kSellAction));
    Seconds(0.2);
    EXPECT_TRUE(ActionShown(Tutorial::kSellAction));
    EXPECT_FALSE(step::IsDone(step::kSell));
}

TEST_F(TutorialTest, TapsCountOnlyWhileTheTutorialIsShown) {
    // With these steps stored, none of the gym's tap, sell or buy hints is open, so the count
    // depends on nothing but whether the tutorial is shown.
    Record({step::kTapToLift, step::kSell, step::kBuyWeight, step::kFreeDoubleHand, step::kUpgrade});
    Boot();
    tutorial().Hide();
    tutorial().OnCLick();
    EXPECT_EQ(tutorial().countTab, 0);
    tutorial().Show();
    tutorial().OnCLick();
    EXPECT_EQ(tutorial().countTab, 1);
}

// What closes the step is the money held after a sale, not the size of that sale. The first sale
// brings the money to 1 and leaves the step open; the second adds 1 more, reaches 2 and records
// it.
TEST_F(TutorialTest, ASaleBelowTwoLeavesTheSellStepOpenAndASaleReachingTwoRecordsItAndShowsTheBuyStep) {
    Record({step::kTapToLift});
    Boot();
    ASSERT_TRUE(ActionShown(Tutorial::kSellAction));
    LiftTo(1);
    HintButton(Tutorial::kSellAction).onClick.Invoke();
    EXPECT_EQ(player->GetMoney(), "1");
    EXPECT_FALSE(step::IsDone(step::kSell));
    EXPECT_FALSE(ActionShown(Tutorial::kSellAction)) << "hidden after any sale";

    Seconds(1.1);
    // Makes sure there is one muscle to sell again. If the figure already has it, LiftTo returns
    // at once.
    LiftTo(1);
    player->OnClickSellMuscle();  // the gym's own sell button also tells the step
    EXPECT_EQ(player->GetMoney(), "2");
    EXPECT_TRUE(step::IsDone(step::kSell));
    EXPECT_TRUE(action(Tutorial::kSellAction).isTut);
    EXPECT_TRUE(ActionShown(Tutorial::kBuyAction));
    EXPECT_FALSE(step::IsDone(step::kBuyWeight));
}

TEST_F(TutorialTest, OnceTheSellStepIsRecordedALaterRunsFirstSaleIsAPlainSale) {
    Record({step::kTapToLift, step::kSell, step::kBuyWeight, step::kFreeDoubleHand, step::kUpgrade});
    Boot();
    LiftTo(3);
    // Without this wait the check below would prove little: a lift made by the sale could be
    // refused because the previous one was still cooling down, and the muscle would read 0 anyway.
    Ready();  // a lift would be taken now
    player->OnClickSellMuscle();
    EXPECT_EQ(player->GetMuscle(), "0") << "no lift of the sell step's own";
    EXPECT_FALSE(action(Tutorial::kSellAction).isTut);
}

TEST_F(TutorialTest, TheBuyHintRecordsStep2OnlyWithTheWeightBoughtThenOffersTheFreeDoubleHandTwoSecondsLater) {
    Record({step::kTapToLift, step::kSell});
    Boot();
    ASSERT_TRUE(ActionShown(Tutorial::kBuyAction));
    // The first click comes with too little money. It must leave both the record and the hint as
    // they were, so that the same button can be used again below.
    HintButton(Tutorial::kBuyAction).onClick.Invoke();
    EXPECT_FALSE(step::IsDone(step::kBuyWeight)) << "no money for the weight: nothing recorded";
    EXPECT_TRUE(ActionShown(Tutorial::kBuyAction));

    player->SetMoney("30");
    HintButton(Tutorial::kBuyAction).onClick.Invoke();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IdItemWeight"), 1);
    EXPECT_TRUE(step::IsDone(step::kBuyWeight));
    EXPECT_FALSE(ActionShown(Tutorial::kBuyAction));
    EXPECT_TRUE(action(Tutorial::kSellAction).isClick) << "the hint button closes the sell step too";
    // The offer is timed from the successful purchase, so these waits bracket two seconds: absent
    // at 1.9 s, present at 2.1 s.
    Seconds(1.9);
    EXPECT_FALSE(DoubleHandOfferShown());
    Seconds(0.2);
    EXPECT_TRUE(DoubleHandOfferShown());
    EXPECT_FALSE(controller()->isTut);
}

// ---- Hints that start once a run ----

TEST_F(TutorialTest, TheFreeDoubleHandOfferComesOnceARun) {
    // Step 3 is left open on purpose, since a recorded step 3 would block the offer by itself and
    // hide the once-a-run rule.
    Record({step::kTapToLift, step::kSell, step::kBuyWeight, step::kUpgrade});
    Boot();
    tutorial().StartTutPopup();
    Seconds(2.1);
    EXPECT_TRUE(DoubleHandOfferShown());
    GameManager::Screens()->UnPopup();  // dismissed: step 3 stays open
    // UnPopup closes the popup, while the pointer belongs to the tutorial and is switched off
    // separately. In a scene without PopupBuff a pointer left on would make the second check read
    // as a new offer.
    tutorial().objTutDoubleHand->SetActive(false);
    tutorial().StartTutPopup();
    Seconds(2.1);
    EXPECT_FALSE(DoubleHandOfferShown()) << "not a second time in the run";
    EXPECT_FALSE(step::IsDone(step::kFreeDoubleHand));
}

TEST_F(TutorialTest, TheFreeDoubleHandOfferNeverComesOnceStep3IsRecorded) {
    Record({step::kTapToLift, step::kSell, step::kBuyWeight, step::kFreeDoubleHand, step::kUpgrade});
    Boot();
    tutorial().StartTutPopup();
    Seconds(2.1);
    EXPECT_FALSE(DoubleHandOfferShown());
    // Looks at the routine handle as well as the screen: with step 3 stored, StartTutPopup leaves
    // no delayed offer in IEPopup.
    EXPECT_FALSE(tutorial().IEPopup.valid());
}

TEST_F(TutorialTest, ThePlayHintShowsTheBattleButtonWithItsHandFiveSecondsLaterOnceARun) {
    Record({step::kTapToLift, step::kSell, step::kBuyWeight, step::kFreeDoubleHand, step::kUpgrade});
    Boot();
    // Hidden first, so that the button's appearance after five seconds can come from nothing but
    // the hint.
    UiSwitch::SetShown(lobby()->btnBattle, false);
    tutorial().StartTutPlay();
    Seconds(4.9);
    EXPECT_FALSE(lobby()->btnBattle->gameObject()->activeInHierarchy());
    Seconds(0.2);
    EXPECT_TRUE(lobby()->btnBattle->gameObject()->activeInHierarchy());
    EXPECT_TRUE(Shown(lobby()->tutHandToPlay));
    EXPECT_FALSE(lobby()->btnHome->gameObject()->activeSelf());

    // Hidden again for the second request, which then gets its full five seconds and must still
    // leave the button off.
    UiSwitch::SetShown(lobby()->btnBattle, false);
    tutorial().StartTutPlay();
    Seconds(5.1);
    EXPECT_FALSE(lobby()->btnBattle->gameObject()->activeInHierarchy()) << "once a run";
}

TEST_F(TutorialTest, HidingTheTutorialStopsItsHintsButTheUpgradeHint) {
    Record({step::kTapToLift, step::kSell});
    Boot();
    ASSERT_FALSE(action(Tutorial::kSellAction).gameObject()->activeSelf());
    // Both hints are given the same one-second delay and start before the tutorial is hidden, so
    // the only difference after 1.1 s is which of them survives Hide.
    tutorial().StartTutSell(1);
    tutorial().StartTutUpgrade(true, 1);
    tutorial().Hide();
    Seconds(1.1);
    // Uses activeSelf because everything under the hidden tutorial is invisible in the hierarchy.
    // ActionShown would be false here even if the sell hint had run on.
    EXPECT_FALSE(action(Tutorial::kSellAction).gameObject()->activeSelf()) << "the sell hint stopped";
    EXPECT_TRUE(tutorial().objTutUpgrade->activeSelf()) << "the upgrade hint ran on";
    EXPECT_TRUE(lobby()->btnUpgrade->transform()->parent()->gameObject()->activeSelf());
}

// ---- Upgrade hint ----

TEST_F(TutorialTest, TheUpgradeHintWaitsAndStaysAwayWhileTheCollectionIsShownAtEitherCheck) {
    Record({step::kTapToLift, step::kSell, step::kBuyWeight, step::kFreeDoubleHand});
    Boot();  // the tutorial check asks for the hint in 5 s
    Seconds(4.9);
    EXPECT_FALSE(Shown(tutorial().objTutUpgrade));
    Seconds(0.2);
    EXPECT_TRUE(Shown(tutorial().objTutUpgrade));

    // From here the hint is restarted by hand with a one-second delay, so each 1.1 s wait goes
    // past the moment at which it would appear.
    tutorial().StartTutUpgrade(true, 1);
    EXPECT_FALSE(tutorial().objTutUpgrade->activeSelf()) << "a restart hides the shown hint";
    ShowCollection(true);
    Seconds(1.1);
    EXPECT_FALSE(tutorial().objTutUpgrade->activeSelf()) << "the collection opened during the wait";

    tutorial().StartTutUpgrade(true, 1);
    Seconds(1.1);
    EXPECT_FALSE(tutorial().objTutUpgrade->activeSelf()) << "the collection was open at the start";

    // With the collection closed again, the following false call is the one thing left that can
    // keep the hint away.
    ShowCollection(false);
    tutorial().StartTutUpgrade(true, 1);
    tutorial().StartTutUpgrade(false, 1);
    Seconds(1.1);
    EXPECT_FALSE(tutorial().objTutUpgrade->activeSelf()) << "stopped";
}

TEST_F(TutorialTest, OpeningTheUpgradeScreenRecordsStep4AndStopsTheHintForGood) {
    Record({step::kTapToLift, step::kSell, step::kBuyWeight, step::kFreeDoubleHand});
    Boot();
    Seconds(5.1);
    ASSERT_TRUE(Shown(tutorial().objTutUpgrade));
    GameManager::Screens()->OpenUiUpgrade(true);
    EXPECT_TRUE(step::IsDone(step::kUpgrade));
    EXPECT_FALSE(tutorial().objTutUpgrade->activeSelf());
    EXPECT_TRUE(Shown(tutorial().objItemUpgrade)) << "step 6 is open";
    // Asks for the hint once more with a half-second delay and waits 0.6 s, to show that the
    // stored step blocks new requests as well as stopping the one that was shown.
    tutorial().StartTutUpgrade(true, 0.5f);
    Seconds(0.6);
    EXPECT_FALSE(tutorial().objTutUpgrade->activeSelf()) << "nothing once step 4 is recorded";
}

// ---- A run started again ----

struct ResumeCase {
    // Used as the suffix of the generated test name, so it must be unique and made of letters and
    // digits.
    const char* name;
    std::vector<int> recorded;
    int shownAction;  // -1: none of the gym's three
};

// Joins the fixture's helpers with the parameter interface, which TEST_P needs when the fixture is
// not itself a TestWithParam.
class ResumeTest : public TutorialTest, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(ResumeTest, ARunStartedAgainInTheMiddleOfTheTutorialResumesAtTheFirstOpenStep) {
    for (int id : GetParam().recorded) Record({id});
    Boot();
    // Each of the three step objects must be shown exactly when its index is the expected one.
    // With -1 no index matches, so all three must be hidden.
    for (int index : {Tutorial::kTapToLiftAction, Tutorial::kSellAction, Tutorial::kBuyAction})
        EXPECT_EQ(ActionShown(index), index == GetParam().shownAction) << "step object " << index;
    // Step 0 is part of every non-empty list below, so a non-empty list means that the touch
    // reader is already released.
    EXPECT_EQ(player->isTutDone, !GetParam().recorded.empty());
}

// Each case stores one step more than the one before, which walks the tutorial forward. With steps
// 0 and 1 stored, for example, the buy object must be the one shown.
INSTANTIATE_TEST_SUITE_P(Steps, ResumeTest,
                         ::testing::Values(ResumeCase{"fresh", {}, Tutorial::kTapToLiftAction},
                                           ResumeCase{"afterTheFirstLift", {step::kTapToLift}, Tutorial::kSellAction},
                                           ResumeCase{"afterTheFirstSale", {step::kTapToLift, step::kSell}, Tutorial::kBuyAction},
                                           ResumeCase{"afterTheFirstWeight", {step::kTapToLift, step::kSell, step::kBuyWeight}, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TutorialTest, ARunStartedAgainBeforeTheFreeDoubleHandOffersItAgain) {
    Record({step::kTapToLift, step::kSell, step::kBuyWeight});
    Boot();
    // No StartTutPopup call is made here: Boot by itself must start the two-second wait when step
    // 2 is stored and step 3 is not.
    Seconds(2.1);
    EXPECT_TRUE(DoubleHandOfferShown());
}

// ---- The first battle's tap ----

TEST_F(TutorialTest, TheTapToPumpStepActsOnlyWhileShownAndThenStartsTheClock) {
    Boot();
    TutAction& pump = action(Tutorial::kTapToPumpAction);
    pump.OnClickTapToPump();
    EXPECT_FALSE(step::IsDone(step::kTapToPump)) << "hidden: nothing";

    GameManager::Screens()->TutPump();
    // Cleared just before the click, so that the true value below can only have been set by the
    // click.
    controller()->isInGame = false;
    pump.OnClickTapToPump();
    EXPECT_TRUE(step::IsDone(step::kTapToPump));
    EXPECT_FALSE(pump.gameObject()->activeSelf());
    EXPECT_FALSE(tutorial().gameObject()->activeSelf());
    EXPECT_TRUE(controller()->isInGame);
    EXPECT_TRUE(Shown(GameManager::Screens()->UiBattleTime));
}

// ---- Joystick hand ----

TEST_F(TutorialTest, TheJoystickHandLoopsUntilTheStickMovesThenHidesAndStoresTheMove) {
    Boot();
    TutHand& hand = *tutorial().TutHand;
    hand.gameObject()->SetActive(true);
    // Kept as a copy, so that the later comparisons are against the resting place and not the
    // moving hand.
    const engine::Vector3 start = hand.transHands->position();
    // The position is read at 0.4 s, inside the initial wait, and again at 1.0 s, when the hand
    // must be on its way.
    Seconds(0.4);
    EXPECT_EQ(hand.transHands->position(), start) << "the hand waits half a second";
    Seconds(0.6);
    EXPECT_NE(hand.transHands->position(), start);

    auto* stick = PlayerController::MovementJoystick();
    ASSERT_NE(stick, nullptr);
    stick->EnableJoystick();
    ASSERT_TRUE(engine::Joystick::InjectInput(0.5f, 0));
    // The injected input is held for one frame so that the hand's update can see it. It is
    // released straight afterwards so that it does not stay on the stick.
    Frames(1);
    engine::Joystick::ReleaseInjectedInput();
    EXPECT_TRUE(hand.isTut);
    EXPECT_FALSE(hand.gameObject()->activeSelf());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("TutMove"), 1);
    EXPECT_FALSE(step::IsDone(step::kWalkToGym)) << "the gym is not the open world";
}

}  // namespace
}  // namespace game::screens_test
