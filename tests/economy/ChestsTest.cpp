// The gym's money chest and the key-chest screen on the game's own master scene and gym.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/ChestReward.h"
#include "economy/ItemChest.h"
#include "economy/PopupChestKey.h"
#include "engine/core/FindObjects.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/PlayerDataManager.h"
#include "gameplay/Player.h"
#include "screens/UiMainLobby.h"
#include "services/PopupDialogCanvas.h"
#include "tests/economy/RewardsFixture.h"

namespace game::economy_test {
namespace {

using engine::PlayerPrefs;

// The preferences a chest has to start from are stored before Boot(). Anything changed later is
// set on the live chest, or stored while the chest is switched off.
class MoneyChestTest : public RewardsTest {
protected:
    // The lookup result is dereferenced unchecked, so Boot() must have brought the chest into the
    // scene first.
    static ChestReward& Chest() { return *engine::FindObjectOfType<ChestReward>(); }
    static Player& Figure() { return *BalloonRacingController::Current()->player; }
};

TEST_F(MoneyChestTest, TheFillFollowsTheSavedTimer) {
    struct Case {
        int saved;
        float fill;
    };
    Boot();
    // The saved value is the time still to wait out of 120 seconds, and the fill is the share
    // already waited: 30 left gives (120 - 30) / 120 = 0.75, 0 left is full and 120 left is empty.
    for (const Case c : std::vector<Case>{{30, 0.75f}, {0, 1.0f}, {120, 0.0f}}) {
        SCOPED_TRACE(c.saved);
        ChestReward& chest = Chest();
        chest.gameObject()->SetActive(false);  // as the gym unloads
        // Stored while the chest is off, so that switching it back on is what reads the new value.
        // The fill is checked at once, with no time run in between.
        PlayerPrefs::SetInt("ChestRewardTime", c.saved);
        chest.gameObject()->SetActive(true);
        EXPECT_NEAR(chest.imgCooldown->fillAmount(), c.fill, 0.01f);
    }
}

TEST_F(MoneyChestTest, ItFillsEveryTickWithTheBestWeightsGainAndKeepsItThroughAPause) {
    PlayerPrefs::SetInt("IdItemWeight", 1);  // the second weight: 2 a lift
    PlayerPrefs::SetString("ChestReward", "10");
    PlayerPrefs::SetInt("ChestRewardTime", 100);
    Boot();
    ChestReward& chest = Chest();
    // The gain is settled as soon as the game has booted, from the weight stored above, and is
    // kept as decimal text like the money.
    EXPECT_EQ(chest.moneyUp, "2");
    const std::string start = chest.money;
    // The extra 0.1 second carries the clock past the third tick without reaching a fourth, so the
    // gain is exactly 3 * 2 = 6.
    Seconds(3 * ChestReward::kTickSeconds + 0.1);
    // Measured from the amount read after Boot() and not from the stored 10, so a tick during
    // startup cannot upset the result.
    EXPECT_EQ(std::stoi(chest.money) - std::stoi(start), 6);
    engine::Runtime::Get().SetApplicationPause(true);
    // Checked before the pause is lifted: the pause itself must write both values, since a paused
    // game may never resume.
    EXPECT_EQ(PlayerPrefs::GetString("ChestReward", ""), chest.money) << "a kill after the pause keeps it";
    // The timer runs in fractions but is stored in whole seconds, so the cast drops the fraction
    // before comparing.
    EXPECT_EQ(PlayerPrefs::GetInt("ChestRewardTime", 0), static_cast<int>(chest.timeClaim));
    engine::Runtime::Get().SetApplicationPause(false);
}

TEST_F(MoneyChestTest, AClaimPaysTheWalletAndTheFigureAndBurstsOnlyOverFiveTicks) {
    PlayerPrefs::SetString("MONEY", "1000");
    PlayerPrefs::SetString("ChestReward", "500");
    Boot();
    ChestReward& chest = Chest();
    // Set again on the live chest, so a tick during startup cannot change the sum 1000 + 500 =
    // 1500.
    chest.money = "500";
    chest.Claim();
    EXPECT_EQ(PlayerPrefs::GetString("MONEY", ""), "1500");
    // The figure keeps its own copy of the money, which has to follow the stored wallet in the
    // same claim.
    EXPECT_EQ(Figure().GetMoney(), "1500");
    EXPECT_EQ(PlayerPrefs::GetString("ChestReward", ""), "0") << "emptied in the same step";
    EXPECT_EQ(PlayerPrefs::GetInt("ChestRewardTime", 0), 120);
    EXPECT_TRUE(chest.fxClaim->isPlaying());
    EXPECT_TRUE(chest.IsLidOpen());
    EXPECT_FLOAT_EQ(chest.Fill(), 0.0f);
    chest.OnTriggerExit(nullptr);
    EXPECT_TRUE(chest.IsLidOpen()) << "only a figure walking out closes it";

    // Five ticks' worth is no burst; an empty chest adds nothing but still resets and opens.
    chest.fxClaim->Stop();
    // 5 at a gain of 1 is exactly five ticks, the largest claim without a burst. It still pays:
    // 1500 + 5 = 1505.
    chest.money = "5";
    chest.moneyUp = "1";
    chest.Claim();
    EXPECT_FALSE(chest.fxClaim->isPlaying());
    EXPECT_EQ(PlayerPrefs::GetString("MONEY", ""), "1505");
    // The claim before emptied the chest, so this one has nothing to pay. The timer is moved to 3
    // so that a reset to the full wait can be seen.
    chest.timeClaim = 3;
    chest.Claim();
    EXPECT_EQ(PlayerPrefs::GetString("MONEY", ""), "1505");
    EXPECT_FLOAT_EQ(chest.timeClaim, ChestReward::kFillSeconds);
}

// Taps go through each button's onClick, so the wiring of the screen is tested together with its
// rules.
class ChestKeyTest : public RewardsTest {
protected:
    // Boots the game itself, so a test must store its keys and owned skins before calling this.
    // The prize is skin 6, with 700 gold paid instead when that skin is already owned.
    PopupChestKey& Open() {
        Boot();
        RewardEndGame prize;
        prize.Type = TypeEquipment::Skin;
        prize.Id = 6;
        prize.NumberCoinReplace = 700;
        Screens().OpenPopupChestKey(prize);
        Frames(1);
        return *Screens().PopupChestKey;
    }
    static bool Shown(const engine::Ref<engine::Button>& button) { return button->gameObject()->activeSelf(); }
    static int Keys() { return PlayerPrefs::GetInt("KEY", 0); }
    // Counts the icons switched on, which should match the keys held.
    static int KeyIcons(const PopupChestKey& screen) {
        int shown = 0;
        for (const auto& key : screen.listObjKeys) shown += key->activeSelf() ? 1 : 0;
        return shown;
    }
    // Returns after the advert has run its full length, so callers can check the keys straight
    // away.
    void WatchKeyAdvert(PopupChestKey& screen) {
        screen.btnVideo->onClick.Invoke();
        Seconds(kAdvert);
    }
};

TEST_F(ChestKeyTest, KeysFromAdvertsOpenChestsForGoldAndOnceForThePrize) {
    PopupChestKey& screen = Open();
    EXPECT_TRUE(Shown(screen.btnVideo)) << "no key: the key advert";
    EXPECT_FALSE(Shown(screen.btnDone));
    EXPECT_EQ(KeyIcons(screen), 0);

    // A chest tapped without a key shows the no-advert dialog and changes nothing.
    screen.listChest[0]->btnChest->onClick.Invoke();
    EXPECT_TRUE(PopupDialogCanvas::Instance()->isShow);
    EXPECT_FALSE(screen.listChest[0]->IsOpen());

    WatchKeyAdvert(screen);
    EXPECT_EQ(Keys(), 3);
    EXPECT_EQ(KeyIcons(screen), 3);
    EXPECT_FALSE(Shown(screen.btnVideo));
    EXPECT_EQ(PlayerPrefs::GetInt("GEM", 0), 0) << "the key advert pays no gems";

    // Read before the tap, because opening the prize chest moves the track on at once.
    const int track = PlayerPrefs::GetInt("CurrentRewardEndGame", 0);
    screen.listChest[0]->btnChest->onClick.Invoke();
    EXPECT_TRUE(screen.IsOpenPrize);
    EXPECT_EQ(PlayerPrefs::GetInt("DataTypeSkinSkin6", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("DataEquipSkinSkin", -1), 6);
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentRewardEndGame", 0), track + 1) << "the track moves past the prize";
    EXPECT_EQ(Keys(), 2);
    EXPECT_EQ(KeyIcons(screen), 2);

    // The other two keys go on plain chests, which pay 100 to 249 gold each. The wallet is read
    // again for each chest, so the label is compared with that chest's own payment.
    for (int chest = 1; chest <= 2; ++chest) {
        const int gold = Gold();
        screen.listChest[static_cast<std::size_t>(chest)]->btnChest->onClick.Invoke();
        EXPECT_GE(Gold() - gold, 100);
        EXPECT_LT(Gold() - gold, 250);
        EXPECT_EQ(screen.listChest[static_cast<std::size_t>(chest)]->txtAmountCoin->text, "+" + std::to_string(Gold() - gold));
    }
    EXPECT_EQ(Keys(), 0);
    EXPECT_TRUE(Shown(screen.btnVideo));

    // The second advert is the last: Done takes the video button's place.
    WatchKeyAdvert(screen);
    // The advert brought three keys and this chest takes one, which leaves the 2 that Done must
    // keep.
    screen.listChest[3]->btnChest->onClick.Invoke();
    EXPECT_TRUE(Shown(screen.btnDone));
    EXPECT_FALSE(Shown(screen.btnVideo));
    EXPECT_EQ(Keys(), 2);
    screen.btnDone->onClick.Invoke();
    EXPECT_FALSE(screen.IsShow());
    EXPECT_EQ(Keys(), 2) << "Done keeps the keys";
    EXPECT_TRUE(Screens().UiMainLobby->IsShow()) << "the lobby comes back";
}

TEST_F(ChestKeyTest, AnOwnedPrizePaysItsGoldAndCloseForfeitsTheKeys) {
    PlayerPrefs::SetInt("DataTypeSkinSkin6", 1);
    PlayerPrefs::SetInt("KEY", 2);
    PopupChestKey& screen = Open();
    EXPECT_EQ(KeyIcons(screen), 2) << "the keys held, shown on opening";
    EXPECT_FALSE(Shown(screen.btnVideo));
    // Chests 0 and 1 use up the two stored keys. Only then is the key advert watched, and the
    // chest after it holds the prize.
    screen.listChest[0]->btnChest->onClick.Invoke();  // before any advert: gold
    EXPECT_FALSE(screen.IsOpenPrize);
    screen.listChest[1]->btnChest->onClick.Invoke();
    WatchKeyAdvert(screen);
    const int gold = Gold();
    screen.listChest[2]->btnChest->onClick.Invoke();
    // Exactly 700, outside the 100 to 249 of a plain chest, shows that this was the prize chest
    // paying for the owned skin.
    EXPECT_EQ(Gold(), gold + 700);
    EXPECT_EQ(screen.listChest[2]->txtAmountCoin->text, "+700");
    // Two of the advert's three keys are still held here, so the zero below comes from closing and
    // not from spending.
    screen.btnClose->onClick.Invoke();
    EXPECT_EQ(Keys(), 0);
    EXPECT_FALSE(screen.IsShow());
}

TEST_F(ChestKeyTest, AKeyAdvertPaidAfterTheScreenClosedGivesNothing) {
    PopupChestKey& screen = Open();
    screen.btnVideo->onClick.Invoke();
    // Invoking onClick works whether or not the button is showing. The screen closes before the
    // advert has had time to pay.
    screen.btnDone->onClick.Invoke();
    Seconds(kAdvert);
    EXPECT_EQ(Keys(), 0);
}

}  // namespace
}  // namespace game::economy_test
