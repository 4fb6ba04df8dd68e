/*
 * Checks how counted wins become end-of-game rewards, and how wheel videos unlock milestone items.
 * Two stored integers carry the state: the index of the current reward and the wins counted
 * towards it. The fixture puts a two-reward track on the win screen; CountWin() adds a win and
 * waits until a due offer has opened the popup, and closing the popup or watching its video moves
 * the index on. An open popup blocks further offers, so the tests close it between rounds. The
 * JSON test at the end uses the parser alone, without a running game.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/json/Json.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/DataRewardEndGame.h"
#include "screens/ItemFreeReward.h"
#include "screens/PopupRewardEndGame.h"
#include "screens/PopupShowRewards.h"
#include "tests/screens/EndScreenFixture.h"

namespace game::screens_test {
namespace {

using engine::PlayerPrefs;

// The default of 300 coins is the replacement gold that the video test expects for an item already
// owned.
RewardEndGame Reward(TypeEquipment type, int id, int wins, int coins = 300) { return {type, id, wins, coins}; }

// The game booted in the gym, with a short track of its own on the win screen.
class RewardTrackTest : public EndScreenTest {
protected:
    void SetUp() override {
        Boot();
        StartAdverts();
        track = std::make_shared<DataRewardEndGame>();
        // The first reward needs one win and the second two, so one track covers both an immediate
        // offer and a partly filled count.
        track->Datas = {Reward(TypeEquipment::Skin, 1, 1), Reward(TypeEquipment::SkinBalloon, 2, 2, 700)};
        // The win screen shares this object, so a test that edits track afterwards, as the
        // empty-track test does, changes what the screen uses. Boot() has to come first, since the
        // screen belongs to the loaded game.
        Win().track.dataRewards = track;
    }
    // One win counted, and the offer's delay waited out.
    void CountWin() {
        Win().SetupRewardEndGame();
        Seconds(RewardTrackDisplay::kOfferDelay + 0.1);
    }
    static PopupRewardEndGame& Popup() { return *Screens().PopupRewardEndGame; }
    // The default of -1 tells a value that was never written from a stored 0; the same goes for
    // Progress().
    static int Index() { return PlayerPrefs::GetInt("CurrentRewardEndGame", -1); }
    static int Progress() { return PlayerPrefs::GetInt("ProcessReceiveEndGame", -1); }

    std::shared_ptr<DataRewardEndGame> track;
};

TEST_F(RewardTrackTest, AReachedRewardIsOfferedAndClosingMovesTheTrackOn) {
    // Starts at the second reward, which needs two wins: the first only raises the progress to 1,
    // the second makes the offer and sets it back to 0.
    PlayerPrefs::SetInt("CurrentRewardEndGame", 1);
    CountWin();
    EXPECT_EQ(Progress(), 1);
    EXPECT_FALSE(Popup().IsShow());
    CountWin();
    ASSERT_TRUE(Popup().IsShow());
    EXPECT_EQ(Progress(), 0);
    EXPECT_EQ(Popup()._reward.Id, 2);
    EXPECT_TRUE(Popup().btnVideo->gameObject()->activeSelf());
    EXPECT_FALSE(Popup().btnClaim->gameObject()->activeSelf());
    // Closing without the video also moves on, to index 2, which is past the last row. The next
    // win wraps to index 0, whose single win is met at once, so the popup opens again.
    Popup().OnClickBtnClose();
    EXPECT_EQ(Index(), 2);
    CountWin();  // past the end: back to the first reward
    EXPECT_EQ(Index(), 0);
    EXPECT_TRUE(Popup().IsShow());
    EXPECT_EQ(Popup()._reward.Id, 1);
}

TEST_F(RewardTrackTest, StoredPositionsOutsideTheTrackStartItAgain) {
    // A negative value, the first index past the two rows, and one far beyond. All three must lead
    // to the first reward.
    for (int stored : {-4, 2, 99}) {
        PlayerPrefs::SetInt("CurrentRewardEndGame", stored);
        PlayerPrefs::SetInt("ProcessReceiveEndGame", 0);
        // A popup left open by the previous round would cause this round's offer to be dropped.
        Popup().Show(false, true);
        CountWin();
        EXPECT_TRUE(Popup().IsShow()) << stored;
        EXPECT_EQ(Popup()._reward.Id, 1) << stored;
    }
}

TEST_F(RewardTrackTest, AnOfferThatFindsThePopupOpenKeepsItsWinsForTheNext) {
    Screens().OpenPopupReward(Reward(TypeEquipment::Skin, 5, 1), TypeDialogReward::LUCKY_WHEEL);
    CountWin();
    EXPECT_EQ(Popup()._reward.Id, 5) << "the notice stays";
    EXPECT_EQ(Progress(), 1) << "the dropped offer's wins are kept";
    // With the notice gone, the next win raises the kept count to 2, which covers the first
    // reward's single win; the offer then clears the count.
    Popup().Show(false, true);
    CountWin();
    EXPECT_EQ(Popup()._reward.Id, 1);
    EXPECT_EQ(Progress(), 0);
}

TEST_F(RewardTrackTest, VideoGrantsTheItemOrItsGoldWhenOwned) {
    struct Case {
        bool owned;
        int gold;
    };
    for (const Case c : {Case{false, 0}, Case{true, 300}}) {
        // Both rounds use the first reward, although the first round has already moved the index
        // on.
        PlayerPrefs::SetInt("CurrentRewardEndGame", 0);
        // Unlocked before the win is counted, because the popup already shows the replacement gold
        // when it opens. Gold and gems are read after this, so the differences below come from the
        // video alone.
        if (c.owned) Data().SetUnlockSkin(TypeEquipment::Skin, 1);
        const int gold = GameManager::Instance->Profile.GetGold();
        const int gems = Gems();
        CountWin();
        ASSERT_TRUE(Popup().IsShow());
        EXPECT_EQ(Popup().txtCoinReplace->gameObject()->activeSelf(), c.owned);
        if (c.owned) {
            EXPECT_EQ(Popup().txtCoinReplace->text, "+300");
        }
        Popup().OnClickBtnVideo();
        Seconds(kAdvert);
        EXPECT_FALSE(Popup().IsShow());
        EXPECT_TRUE(Data().GetUnlockSkin(TypeEquipment::Skin, 1));
        EXPECT_EQ(Data().GetIdEquipSkin(TypeEquipment::Skin), 1);
        EXPECT_EQ(GameManager::Instance->Profile.GetGold(), gold + c.gold);
        EXPECT_EQ(Gems(), gems + PopupRewardEndGame::kVideoGems);
        EXPECT_EQ(Index(), 1);
        // Called a second time on a closed popup, so the gems must stay at one payment.
        Popup().OnRewardedVideo();  // late: the popup is closed
        EXPECT_EQ(Gems(), gems + PopupRewardEndGame::kVideoGems);
    }
}

TEST_F(RewardTrackTest, ProgressPopupCountsAndSchedulesTheRatePromptFromItsLevel) {
    engine::GameObject* root = engine::GameObject::Create("PopupShowRewards");
    auto* popup = root->AddComponent<PopupShowRewards>();
    popup->track.dataRewards = track;
    popup->track.txtProcessReward = root->AddComponent<engine::Text>();
    // The second reward needs two wins and none is stored, so Show() counts the first: 1 of 2 is
    // 50%. The label is read only after the fill time has passed.
    PlayerPrefs::SetInt("CurrentRewardEndGame", 1);
    popup->Show(true, true);
    Seconds(RewardTrackDisplay::kFillSeconds + 0.1);
    EXPECT_EQ(popup->track.txtProcessReward->text, "50%");
    EXPECT_EQ(PlayerPrefs::GetInt("showRate", 0), 0) << "the default level 1000 is out of reach";
}

TEST_F(RewardTrackTest, EmptyTrackCountsNothing) {
    // With no rows the stored progress is not even created, hence -1 and not 0.
    track->Datas.clear();
    CountWin();
    EXPECT_EQ(Progress(), -1);
    EXPECT_FALSE(Popup().IsShow());
}

TEST_F(RewardTrackTest, WheelMilestonesGrantInOrderAndTheSecondNoticeIsDropped) {
    // 40 videos reach the milestones at 10 and 30 but not the one at 50. The number of wins in a
    // Reward serves here as the number of videos.
    PlayerPrefs::SetInt("NumberWatchVideoSpin", 40);
    PlayerPrefs::SetInt("CurrentRewardEndGame", 0);
    std::vector<ItemFreeReward*> cells;
    for (int wins : {10, 30, 50}) {
        auto* cell = engine::GameObject::Create("ItemFreeReward")->AddComponent<ItemFreeReward>();
        cell->icon = engine::GameObject::Create("icon", cell->transform())->AddComponent<engine::Image>();
        cell->imgBg = engine::GameObject::Create("imgBg", cell->transform())->AddComponent<engine::Image>();
        cell->listSprBg = {engine::Sprite{"reached"}, engine::Sprite{"open"}};
        // Ids are wins / 10, giving 1, 3 and 5. Init() itself grants a reached item: the first
        // opens the notice, the second finds it open and is unlocked without one.
        cell->Init(Reward(TypeEquipment::SkinBalloon, wins / 10, wins));
        cells.push_back(cell);
    }
    EXPECT_TRUE(Data().GetUnlockSkin(TypeEquipment::SkinBalloon, 1));
    EXPECT_TRUE(Data().GetUnlockSkin(TypeEquipment::SkinBalloon, 3));
    EXPECT_FALSE(Data().GetUnlockSkin(TypeEquipment::SkinBalloon, 5));
    EXPECT_EQ(Popup()._reward.Id, 1);
    EXPECT_FALSE(Popup().btnVideo->gameObject()->activeSelf());
    EXPECT_EQ(cells[1]->imgBg->sprite.name, "reached");
    EXPECT_FALSE(cells[1]->icon->gameObject()->activeSelf());
    EXPECT_EQ(cells[2]->imgBg->sprite.name, "open");
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(*cells[2]->gameObject())->anchoredPosition().x, 755 * 5.0f);
    Popup().OnClickBtnClose();  // a claim moves the track on
    EXPECT_EQ(Index(), 1);
    cells[0]->Init(Reward(TypeEquipment::SkinBalloon, 1, 10));  // owned: no second notice
    EXPECT_FALSE(Popup().IsShow());
}

TEST(DataRewardEndGameJson, RefusesRowsTheTrackCannotUse) {
    std::string error;
    // The accepted row is the pattern for the refused ones below, where the first three each
    // change one field: an unknown type, zero wins, a negative id. The last two have the wrong
    // container.
    const auto good = DataRewardEndGame::FromJson(engine::Json::parse(R"({"Datas":[{"Type":2,"Id":1,"NumberWin":2,"NumberCoinReplace":5}]})"), error);
    ASSERT_TRUE(good);
    EXPECT_EQ(good->Datas[0].Type, TypeEquipment::Skin);
    for (const char* bad : {R"({"Datas":[{"Type":9,"Id":1,"NumberWin":2,"NumberCoinReplace":5}]})",
                            R"({"Datas":[{"Type":2,"Id":1,"NumberWin":0,"NumberCoinReplace":5}]})",
                            R"({"Datas":[{"Type":2,"Id":-1,"NumberWin":2,"NumberCoinReplace":5}]})", R"({"Datas":{}})", "[]"}) {
        // Cleared for each input, so a message left by the previous one cannot satisfy the check
        // that every refusal explains itself.
        error.clear();
        EXPECT_FALSE(DataRewardEndGame::FromJson(engine::Json::parse(bad), error)) << bad;
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
}  // namespace game::screens_test
