// The lobby's gift box on the game's own master scene, with the shop's catalogue: when it is due,
// what a paid gift gives and in which order, and the gift time.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "economy/DataShopSkin.h"
#include "economy/ShopCharacter.h"
#include "engine/platform/DeviceClock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/PlayerDataManager.h"
#include "screens/PopupRewardEndGame.h"
#include "screens/UiMainLobby.h"
#include "tests/economy/RewardsFixture.h"

namespace game::screens_test {
namespace {

using engine::PlayerPrefs;

// Pays gifts through the lobby's own handler and tells from the popup and the gold what was given.
// An item opens the popup and leaves the gold alone; gold adds 200 to 999 and opens none.
class GiftBoxTest : public economy_test::RewardsTest {
protected:
    static UiMainLobby& Lobby() { return *Screens().UiMainLobby; }
    static const DataShopSkin& Catalogue() { return *Screens().ShopCharacter->dataShopSkin; }
    // Every cosmetic of `kind` the catalogue lists is owned.
    static void OwnAll(TypeEquipment kind) {
        for (const DataShop& entry : Catalogue().GetDataShop(kind)) PlayerDataManager::Instance->SetOwnedSkin(kind, entry.idSkin);
    }
    // The gift paid: "Skin 3", "Hat 2" or "gold".
    std::string Pay() {
        const int gold = Gold();
        // Closes the popup of the previous gift; left open, it would make a gift of gold look like
        // an item.
        Screens().PopupRewardEndGame->OnBackPressed();
        Lobby().OnRewardGift();
        PopupRewardEndGame& popup = *Screens().PopupRewardEndGame;
        if (!popup.IsShow()) {
            EXPECT_GE(Gold() - gold, 200);
            EXPECT_LE(Gold() - gold, 999);
            return "gold";
        }
        EXPECT_EQ(Gold(), gold) << "an item, no gold";
        EXPECT_TRUE(PlayerDataManager::Instance->GetUnlockSkin(popup._reward.Type, popup._reward.Id));
        return std::string(TypeEquipmentName(popup._reward.Type)) + " " + std::to_string(popup._reward.Id);
    }
};

TEST_F(GiftBoxTest, TheFirstGiftGivesASkinElseAHatElseGoldAndNeverOneKeptForTheWheel) {
    Boot();
    ASSERT_TRUE(Lobby().isFistOpen) << "due at the first opening";
    const std::string first = Pay();
    // rfind with position 0 matches only at the start, so this tests the prefix.
    EXPECT_EQ(first.rfind("Skin ", 0), 0u) << first;
    EXPECT_EQ(PlayerPrefs::GetInt("DataEquipSkinSkin", -1), 15) << "owned, not worn";
    EXPECT_FALSE(Lobby().isFistOpen);

    OwnAll(TypeEquipment::Skin);
    // Marks the gift as the first again, so that the fixed order skin, hat, gold applies instead
    // of the random choice of later gifts.
    Lobby().isFistOpen = true;
    EXPECT_EQ(Pay().rfind("Hat ", 0), 0u) << "no skin left";
    OwnAll(TypeEquipment::Hat);
    Lobby().isFistOpen = true;
    EXPECT_EQ(Pay(), "gold") << "no cosmetic left";
    EXPECT_EQ(PlayerPrefs::GetInt("GEM", 0), 0);
}

TEST_F(GiftBoxTest, LaterGiftsTryForACosmeticOneTimeInFiveSpinOnlyItemsExcepted) {
    Boot();
    Pay();
    int items = 0;
    // One in five of 40 gifts is 8 on average; the wide bounds of 3 and 16 leave room for chance.
    for (int gift = 0; gift < 40; ++gift) {
        const std::string paid = Pay();
        EXPECT_NE(paid, "Skin 14") << "kept for the wheel";
        EXPECT_NE(paid, "Hat 5") << "kept for the wheel";
        items += paid == "gold" ? 0 : 1;
    }
    EXPECT_GE(items, 3);
    EXPECT_LE(items, 16);
}

TEST_F(GiftBoxTest, AGiftIsDueTenMinutesAfterTheLastAndATimeAheadOfTheClockCountsAsNow) {
    Boot();
    Pay();
    EXPECT_FALSE(Lobby().IsShowGift());
    // 599 seconds is one short of ten minutes, and the next second makes the gift due.
    engine::DeviceClock::Advance(std::chrono::seconds(599));
    EXPECT_FALSE(Lobby().IsShowGift());
    engine::DeviceClock::Advance(std::chrono::seconds(1));
    EXPECT_TRUE(Lobby().IsShowGift());
    // Asking is not free of effects: a call that finds the gift due also restarts the wait, so the
    // same question a moment later gets no.
    EXPECT_FALSE(Lobby().IsShowGift()) << "found due, the time moved on";

    PlayerPrefs::SetString("TimeLoginOpenGift", TimeText(3600));  // the clock set back an hour since
    EXPECT_FALSE(Lobby().IsShowGift());
    // The time an hour ahead is replaced by the present one, so the wait is ten minutes from now
    // and not seventy.
    EXPECT_EQ(PlayerPrefs::GetString("TimeLoginOpenGift", ""), TimeText(0));
    engine::DeviceClock::Advance(std::chrono::seconds(600));
    EXPECT_TRUE(Lobby().IsShowGift());
}

}  // namespace
}  // namespace game::screens_test
