// The boost picker: two different offers per showing, the payment of a pump boost (the boost, 5
// gems, the clock) and of a race boost (no gems), declining, no advert, the rotation lock, and
// payments that arrive after their showing closed.
#include <set>
#include <utility>

#include "gameplay/RotationJoystick.h"
#include "tests/battles/PumpBattleFixture.h"

namespace game::battles_test {
namespace {

using sdk::AdsMode;
using sdk::AdsSdk;

// Calls the picker's handlers directly during a pump battle and reads the outcome from the gem
// count, the battle clock, the controller and the player's pump. Entering the battle leaves the
// picker on display with play not yet started, and taking an offer or declining closes it and
// starts the clock. A boost is paid only once its advert has played, so the tests let game time
// pass between the choice and the checks.
class BoostPickerTest : public PumpBattleTest {
protected:
    static constexpr double kAdvert = 3.2;  // the stand-in's video, and a little
    static int Gems() { return Data().GetGem(); }
    static std::pair<TypeShowBuff, TypeShowBuff> Offers() {
        return {Picker().itemShowBuffs[0].typeShowBuff, Picker().itemShowBuffs[1].typeShowBuff};
    }
    // Takes offer `index` of the picker on display; returns its type.
    TypeShowBuff Take(int index) {
        // Read before the payment, so the returned type is the one that was on offer at the moment
        // of taking.
        const TypeShowBuff type = Picker().itemShowBuffs[static_cast<std::size_t>(index)].typeShowBuff;
        // This only starts the advert; the wait below carries the test past the payment.
        Picker().OnReward(index);
        Seconds(kAdvert);
        return type;
    }
};

TEST_F(BoostPickerTest, EachShowingOffersTwoDifferentPumpBoostsAndEveryPairComesUp) {
    EnterBattle();
    ASSERT_TRUE(Shown(Picker()));
    EXPECT_TRUE(Shown(*Picker().btnNoTks));
    std::set<std::pair<TypeShowBuff, TypeShowBuff>> pairs;
    for (int showing = 0; showing < 40; ++showing) {
        // Draws a fresh pair in the open picker, so one battle serves all forty showings.
        Picker().SetInitPump();
        auto [first, second] = Offers();
        EXPECT_NE(first, second);
        // NONE is ruled out on its own, so an unfilled slot cannot pass as a pump boost.
        for (TypeShowBuff offer : {first, second}) EXPECT_TRUE(IsPumpBuff(offer) && offer != TypeShowBuff::NONE);
        EXPECT_EQ(Picker().btnBuffs[0]->GetComponent<engine::Image>()->sprite, Picker().itemShowBuffs[0].bg);
        // Ordering the pair makes (a, b) and (b, a) count as one. Three boosts taken two at a time
        // then give exactly three possible entries.
        pairs.insert(std::minmax(first, second));
    }
    EXPECT_EQ(pairs.size(), 3u) << "each boost is left out in some showing";
}

TEST_F(BoostPickerTest, TheRaceOffersAreTwoDifferentRaceBoostsWithoutDecline) {
    EnterBattle();
    for (int showing = 0; showing < 20; ++showing) {
        Picker().SetInitRacing();
        auto [first, second] = Offers();
        EXPECT_NE(first, second);
        EXPECT_FALSE(IsPumpBuff(first));
        EXPECT_FALSE(IsPumpBuff(second));
    }
    // The pump showing that opened the battle had this button visible, so the race setup has to
    // hide it.
    EXPECT_FALSE(Shown(*Picker().btnNoTks));
}

TEST_F(BoostPickerTest, APaidPumpBoostAppliesPaysFiveGemsAndStartsTheClock) {
    EnterBattle();
    const int gems = Gems();
    EXPECT_FALSE(Controller()->isInGame);
    const TypeShowBuff taken = Take(0);
    EXPECT_EQ(Gems(), gems + UiShowBuff::kGems);
    EXPECT_FALSE(Shown(Picker()));
    ASSERT_TRUE(Shown(Clock()));
    EXPECT_TRUE(Controller()->isInGame);
    const PumpBalloon& pump = PlayerPump();
    // Each flag is compared with the taken type, so the matching one must be set and the other two
    // must be clear.
    EXPECT_EQ(pump.isDoubleBalloon, taken == TypeShowBuff::X2_Balloon);
    EXPECT_EQ(pump.isDoubleSizeBalloon, taken == TypeShowBuff::X2_SizeBalloon);
    EXPECT_EQ(pump.isShieldBalloon, taken == TypeShowBuff::Shield_Balloon);
    EXPECT_TRUE(Shown(*pump.icon));
    EXPECT_EQ(pump.icon->sprite, Picker().GetIcon(static_cast<int>(taken)));
    // Both limits are read after the boost was applied, so the clock must use the pump's limit as
    // it stands then.
    EXPECT_FLOAT_EQ(Clock().maxSize, pump.maxSizeBalloon);
}

TEST_F(BoostPickerTest, DecliningStartsTheClockAndPaysNothing) {
    EnterBattle();
    const int gems = Gems();
    Picker().OnClickNoTks();
    EXPECT_FALSE(Shown(Picker()));
    EXPECT_TRUE(Shown(Clock()));
    // No frame runs between the decline and this check, so the full 10 seconds are still there.
    EXPECT_FLOAT_EQ(Clock().timeCheck, 10.0f);
    EXPECT_TRUE(Controller()->isInGame);
    EXPECT_EQ(Gems(), gems);
}

TEST_F(BoostPickerTest, WithoutAnAdvertThePickerStaysOpen) {
    EnterBattle();
    const int gems = Gems();
    AdsSdk::SetMode(AdsMode::None);
    // The wait inside Take runs in full here too, so a payment that came late would still be
    // caught.
    Take(1);
    EXPECT_TRUE(Shown(Picker()));
    EXPECT_FALSE(Shown(Clock()));
    EXPECT_EQ(Gems(), gems);
    EXPECT_FALSE(PlayerPump().isDoubleBalloon || PlayerPump().isDoubleSizeBalloon || PlayerPump().isShieldBalloon);
}

TEST_F(BoostPickerTest, APaymentAfterThePickerClosedPaysNothingAndRestartsNothing) {
    EnterBattle();
    const int gems = Gems();
    Picker().OnReward(0);  // the advert plays ...
    Seconds(1);
    Picker().OnClickNoTks();  // ... while the player declines
    // The clock starts at 10 on the decline and then runs 3.2 seconds, leaving about 6.8. A
    // restart when the video ends, shortly before this wait does, would leave well over the limit
    // of 8 checked below.
    Seconds(kAdvert);
    EXPECT_EQ(Gems(), gems) << "no gems for a closed offer";
    EXPECT_FALSE(PlayerPump().isDoubleBalloon || PlayerPump().isDoubleSizeBalloon || PlayerPump().isShieldBalloon);
    EXPECT_LT(Clock().timeCheck, 10.0f - 2.0f) << "the clock was not started again";
    EXPECT_FALSE(Shown(Picker()));
}

TEST_F(BoostPickerTest, OnlyOneOfferIsTakenPerShowing) {
    EnterBattle();
    const int gems = Gems();
    Picker().OnReward(0);
    Picker().OnReward(1);
    // Long enough for two adverts even if they play one after the other.
    Seconds(kAdvert * 2);
    EXPECT_EQ(Gems(), gems + UiShowBuff::kGems);
    const PumpBalloon& pump = PlayerPump();
    // Adding the flags shows that one boost was applied, whichever of the two offers won.
    EXPECT_EQ(int{pump.isDoubleBalloon} + int{pump.isDoubleSizeBalloon} + int{pump.isShieldBalloon}, 1);
    Seconds(1);
    EXPECT_LT(Clock().timeCheck, 10.0f - 0.5f) << "the second payment did not restart the clock";
}

TEST_F(BoostPickerTest, ARaceBoostPaysNoGemsAndClosesThePicker) {
    EnterBattle();
    Picker().OnClickNoTks();
    // Declining closed the picker, so it is shown again by hand before the race offers are drawn.
    GameManager::Screens()->UiShowBuff->SetActive(true);
    Picker().SetInitRacing();
    // Gems and the in-game flag are read after the decline, which itself starts play, so any later
    // change could come only from the race boost.
    const int gems = Gems();
    const bool wasInGame = Controller()->isInGame;
    Take(0);
    EXPECT_EQ(Gems(), gems);
    EXPECT_FALSE(Shown(Picker()));
    EXPECT_EQ(Controller()->isInGame, wasInGame);
}

TEST_F(BoostPickerTest, TheCameraPadIsLockedWhileThePickerShows) {
    EnterBattle();
    EXPECT_TRUE(RotationJoystick::isLockRotate);
    Picker().OnClickNoTks();
    EXPECT_FALSE(RotationJoystick::isLockRotate);
}

}  // namespace
}  // namespace game::battles_test
