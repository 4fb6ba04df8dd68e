/*
 * Checks what the win screen pays, when it pays and what follows. The payout formula and the force
 * bar are tested on their own first; the fixture tests then open the screen with a base amount and
 * a flown distance, and collect plainly or multiplied by the bar's value. Payment is immediate on
 * a plain collect or a free multiplier and waits for the advert otherwise, while the screen closes
 * a moment later. Repeated taps and late rewards in between must leave the money alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Calculation.h"
#include "screens/TutorialStep.h"
#include "services/PopupRateGame.h"
#include "tests/screens/EndScreenFixture.h"
#include "tests/screens/ScreenFixture.h"

namespace game::screens_test {
namespace {

TEST(UiWinPayout, DistanceAndIncomeEachMultiplyTheBase) {
    struct Case {
        const char* base;
        float distance, bonus;
        const char* payout;
    };
    // The payout is base × distance plus base × bonus, each cut to a whole number before adding.
    // For 333 that is 166 + 499 = 665, where cutting only the sum would give 666.
    for (const Case& c : {Case{"1000", 47.0f, 0.0f, "47000"}, Case{"1000", 47.0f, 3.0f, "50000"},
                          Case{"333", 0.5f, 1.5f, "665"},  // 166.5 and 499.5: each fraction dropped
                          Case{"0", 47.0f, 3.0f, "0"}, Case{"1000", 0.0f, 0.0f, "0"}})
        EXPECT_EQ(UiWin::Payout(c.base, c.distance, c.bonus), c.payout) << c.base << " " << c.distance << " " << c.bonus;
}

class ForceBarTest : public ScreenTest {};

TEST_F(ForceBarTest, TheHandlePicksItsFifthAndEndsCountAsTheNearestValue) {
    engine::GameObject* bar = Element("forceBar");
    auto* force = bar->AddComponent<ForceBar>();
    force->MaxPosition = 800;
    force->handle = engine::RectTransform::Of(*Element("handle", bar));
    // The bar must stand still, or its own movement would replace the positions set below.
    force->StopRunning();
    // With a width of 800 a fifth is 160 units, and a boundary belongs to the fifth on its right:
    // 159.9 gives 2 and 160 gives 3. Positions below 0 or from 800 up take the first or last value
    // instead of reading outside the list.
    for (auto [x, value] : {std::pair{0.0f, 2}, {159.9f, 2}, {160.0f, 3}, {400.0f, 5}, {639.9f, 3}, {799.0f, 2},
                            {800.0f, 2}, {-10.0f, 2}, {950.0f, 2}}) {
        force->handle->SetAnchoredPosition({x, 0});
        EXPECT_EQ(force->GetValue(), value) << "handle at " << x;
    }
    // The number of sections follows the list, so a single value covers the whole bar, even with
    // the handle left at 950.
    force->values = {7};
    EXPECT_EQ(force->GetValue(), 7);
    force->values.clear();
    EXPECT_EQ(force->GetValue(), 1) << "a bar without values does not cancel the payout";
}

TEST_F(EndScreenTest, PayoutCountsTheDistanceFlownAndTheIncomeUpgrade) {
    // Set before the screen opens, so that the upgrade is in place when the payout is worked out.
    engine::PlayerPrefs::SetInt("LvCoin", 2);
    OpenWin("100", 470);
    EXPECT_EQ(Win().Money(), "5000");  // 100 × 47 + 100 × (1.5 × 2)
    EXPECT_EQ(Win().moneyy, Win().Money());
    EXPECT_EQ(Win().txtCoin->text, "COLLECT 5.00K");
}

TEST_F(EndScreenTest, FirstWinMultipliesForFreeOnceAndRecordsItsTutorialStep) {
    OpenFirstBattle();
    OpenWin("100", 470);
    const std::string before = Money();
    const int gems = Gems();
    // The first win offers no plain collect, and the multiplier button shows its second child in
    // place of the first.
    EXPECT_FALSE(Win().btnCollectGold->gameObject()->activeSelf());
    EXPECT_FALSE(Win().btnX3Coin->transform()->GetChild(0)->gameObject()->activeSelf());
    EXPECT_TRUE(Win().btnX3Coin->transform()->GetChild(1)->gameObject()->activeSelf());
    // Read just before the tap with no frame in between, so the moving handle cannot give the tap
    // another value.
    const int value = Win().forceBar->GetValue();
    Win().OnClickBtnX3Coin();
    Win().OnClickBtnX3Coin();  // a second tap pays nothing more
    // No income upgrade is set here, so the payout is 100 × 47 = 4700 before the multiplier.
    EXPECT_EQ(Money(), Calculation::Addition(before, std::to_string(4700 * value)));
    EXPECT_EQ(Gems(), gems + UiWin::kMultipliedGems);
    EXPECT_EQ(sdk::AdsSdk::Shows().size(), 0u) << "the first multiplier is free";
    // The step is not recorded by the tap itself; it is found done after the 0.6 s in which the
    // screen closes.
    EXPECT_FALSE(tutorial_step::IsDone(tutorial_step::kFirstWin));
    Seconds(0.6);
    EXPECT_TRUE(tutorial_step::IsDone(tutorial_step::kFirstWin));
    EXPECT_FALSE(Win().IsShow());
    EXPECT_FALSE(Logged("inter_win_racing"));
    ASSERT_TRUE(RunUntil([] { return Map() == TypeMap::Lifting; }));
}

TEST_F(EndScreenTest, LaterWinCollectsPlainlyAfterItsRevealAndPaysOnce) {
    OpenWin("100", 470, 1);
    const std::string before = Money();
    const int gems = Gems();
    engine::Button& collect = *Win().btnCollectGold;
    EXPECT_TRUE(collect.gameObject()->activeSelf());
    EXPECT_FALSE(collect.interactable);
    // The button is visible from the start but takes no press until the reveal time has passed.
    Seconds(UiWin::kCollectReveal);
    EXPECT_TRUE(collect.interactable);
    // The first call takes the payout, and the two after it must find it taken: one 4700 is added
    // and no advert is shown.
    Win().OnClickBtnNoThank();
    Win().OnClickBtnNoThank();
    Win().OnClickBtnX3Coin();  // the payout is taken: no advert asked
    EXPECT_EQ(Money(), Calculation::Addition(before, "4700"));
    EXPECT_EQ(Gems(), gems + UiWin::kCollectGems);
    EXPECT_EQ(sdk::AdsSdk::Shows().size(), 0u);
    Seconds(0.6);
    EXPECT_FALSE(Win().IsShow());
    EXPECT_TRUE(Logged("inter_win_racing"));
    ASSERT_TRUE(RunUntil([] { return Map() == TypeMap::Lifting; }));
}

TEST_F(EndScreenTest, LaterWinMultipliesForAVideoAndALatePaymentIsIgnored) {
    OpenWin("100", 470, 1);
    const std::string before = Money();
    Win().OnClickBtnX3Coin();
    EXPECT_EQ(Money(), before) << "nothing until the video pays";
    Seconds(kAdvert);
    const std::string paid = Money();
    EXPECT_NE(paid, before);
    EXPECT_FALSE(Win().btnX3Coin->gameObject()->activeSelf());
    Seconds(0.6);
    // Calls the reward handler by hand to stand for a payment that arrives twice or too late.
    Win().OnRewardVideo();  // after the screen closed
    EXPECT_EQ(Money(), paid);
}

TEST_F(EndScreenTest, RatePromptIsScheduledOnceFromItsLevel) {
    OpenWin("100", 470, 2);  // display level 3
    EXPECT_EQ(engine::PlayerPrefs::GetInt("showRate", 0), 0);
    Screens().UiWin->Show(false, true);
    // The first opening, at display level 3, leaves the flag at 0; one level higher the same
    // opening sets it to 1.
    GameManager::Instance->IncreaseLevel();
    Screens().OpenUiWin(100);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("showRate", 0), 1);
    // Instantiated is asked first, so Instance is used only when a popup exists.
    auto rateShown = [] { return PopupRateGame::Instantiated() && PopupRateGame::Instance()->isShow; };
    // The two waits look 0.1 s before and 0.1 s after the delay, which pins the moment the prompt
    // appears.
    Seconds(UiWin::kRateDelay - 0.1);
    EXPECT_FALSE(rateShown());
    Seconds(0.2);
    EXPECT_TRUE(rateShown());
}

}  // namespace
}  // namespace game::screens_test
