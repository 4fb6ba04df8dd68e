// The lobby HUD on the game's own master scene and play scenes: its arrangement on every map, the
// weight panel's texts and the win payout's base, the buy button's look and the buy, the tutorial
// check and the height record without a body record.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battles/StoredOpponents.h"
#include "content/Content.h"
#include "content/scenes/MasterScene.h"
#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/AndroidVibrator.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/DataSize.h"
#include "framework/GameManager.h"
#include "framework/LevelManager.h"
#include "framework/PlayerDataManager.h"
#include "framework/SceneIndex.h"
#include "gameplay/BalloonRacingController.h"
#include "gameplay/DataMuscleUp.h"
#include "gameplay/Player.h"
#include "screens/UiController.h"
#include "screens/UiMainLobby.h"
#include "tests/support/GameFixture.h"

namespace game::screens_test {
namespace {

using engine::PlayerPrefs;

// Each test starts from a new fixture, and hud and ui stay null until Boot() has run. Saved state
// the scene should find on loading, such as tutorial steps or a body record, is therefore written
// to PlayerPrefs before Boot().
class LobbyHudTest : public gametest::GameTest {
protected:
    LobbyHudTest() : GameTest(3) { RegisterContent(); }

    // One preference per step, "IdTutLifting" plus the number, so {0, 11} writes "IdTutLifting0"
    // and "IdTutLifting11". Steps left out stay unrecorded.
    static void RecordTutorial(std::initializer_list<int> steps) {
        for (int step : steps) PlayerPrefs::SetInt("IdTutLifting" + std::to_string(step), 1);
    }

    // The master scene and the gym, run until the gym has shown the HUD and the HUD has started.
    void Boot() {
        // The call only starts the load; the frames run by RunUntil() below carry it through.
        engine::SceneManager::LoadSceneAsync(scene_index::kMaster, engine::LoadSceneMode::Single);
        ASSERT_TRUE(RunUntil([] { return Map() == TypeMap::Lifting && Controller()->isInGame; }));
        Frames(2);
        hud = GameManager::Instance->MainLobby();
        ui = GameManager::Instance->UiController.get();
    }

    // Loads a play scene through the game manager and runs until it has registered.
    void SwitchTo(void (GameManager::*load)(), TypeMap map) {
        (GameManager::Instance->*load)();
        // The map type alone is not enough: until the load ends, the current controller can still
        // be the outgoing scene's, which would match at once when both have the same type.
        ASSERT_TRUE(RunUntil([map] { return !GameManager::Instance->IsLevelLoading() && Map() == map; }))
            << "no " << TypeMapName(map) << " scene registered";
        Frames(2);
    }

    // Tests the condition before each frame, for at most 240 frames. The condition is evaluated
    // only once a controller exists, so callers' lambdas may dereference Controller() without a
    // check of their own.
    bool RunUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 240; ++i) {
            if (Controller() && done()) return true;
            Frames(1);
        }
        return false;
    }

    // Looked up anew on each call, because each play scene brings its own controller; a pointer
    // kept across SwitchTo() would refer to the previous map.
    static BalloonRacingController* Controller() {
        return BalloonRacingController::Current();
    }
    // Without a controller the answer is Lobby, a value that no wait in these tests looks for.
    // Figure() below has no such fallback and needs a loaded play scene.
    static TypeMap Map() { return Controller() ? Controller()->typeMap : TypeMap::Lobby; }
    static Player* Figure() { return Controller()->player.get(); }
    static PlayerDataManager& Data() { return *PlayerDataManager::Instance; }

    // Counts the parents too: a button whose own flag is on but whose group is switched off is not
    // shown. An unset reference counts as not shown, so a false result does not prove that the
    // element exists.
    template <class T>
    static bool Shown(const engine::Ref<T>& element) {
        return element && element->gameObject()->activeInHierarchy();
    }
    static bool Shown(const engine::Ref<engine::GameObject>& element) { return element && element->activeInHierarchy(); }
    // Looks at the own flag of the element's parent, since the frame around an icon or button is
    // what gets switched. Objects above the frame are ignored, so this can be true while the whole
    // HUD is hidden.
    template <class T>
    static bool FrameShown(const engine::Ref<T>& element) {
        return element && element->transform()->parent()->gameObject()->activeSelf();
    }
    // The placeholder turns an unset label into a readable mismatch instead of a null dereference.
    static std::string Text(const engine::Ref<engine::Text>& label) { return label ? label->text : "<none>"; }
    // The path starts below the HUD's root, and the result of Find() is dereferenced at once, so
    // it has to name an existing child.
    engine::GameObject* Part(const std::string& path) const { return hud->transform()->Find(path)->gameObject(); }

    UiMainLobby* hud = nullptr;
    UiController* ui = nullptr;
};

// ---- Arrangement per map ----

TEST_F(LobbyHudTest, EveryMapArrangesTheHudTheGateAndTheJoystickItsOwnWay) {
    RecordTutorial({0, 1, 2, 3, 4, 11, 13, 15});  // the full HUD
    Boot();
    ASSERT_TRUE(ui->joystickControl) << "the master scene has no joystick control";
    // One row per visited map. A null load means the test is already there, which holds for the
    // first row because Boot() ends in the gym.
    struct Expected {
        TypeMap map;
        void (GameManager::*load)();
        bool hudOpen, hudObject, height, gate, joystick, lobbyGroup, weightInUse, inGame;
    };
    // The order matters, as the HUD and joystick are the same objects throughout and carry their
    // state from map to map. The gym comes again at the end to prove that everything the other
    // maps closed is put back.
    const std::vector<Expected> maps = {
        {TypeMap::Lifting, nullptr, true, true, true, false, false, true, true, true},
        {TypeMap::Matching, &GameManager::LoadLevelMatching, false, false, false, false, true, false, false, false},
        {TypeMap::BalloonRacing, &GameManager::LoadLevelRacing, true, true, false, false, false, false, true, false},
        {TypeMap::MapAll, &GameManager::LoadSceneAll, false, false, false, true, true, false, false, true},
        {TypeMap::Lifting, &GameManager::LoadSceneLifting, true, true, true, false, false, true, true, true},
    };
    for (const Expected& expected : maps) {
        if (expected.load) SwitchTo(expected.load, expected.map);
        SCOPED_TRACE(TypeMapName(expected.map));
        EXPECT_EQ(hud->IsShow(), expected.hudOpen);
        EXPECT_EQ(hud->gameObject()->activeSelf(), expected.hudObject);
        EXPECT_EQ(hud->objHighScore->activeSelf(), expected.height);
        EXPECT_EQ(hud->objGate->activeInHierarchy(), expected.gate);
        EXPECT_EQ(ui->joystickControl->activeSelf(), expected.joystick);
        // The battle button stands in for its whole group. Shown() looks at the parents, so this
        // is false on the racing map even though the HUD itself is open there.
        EXPECT_EQ(Shown(hud->btnBattle), expected.lobbyGroup) << "the lobby button group";
        EXPECT_EQ(Shown(hud->iconItemUse), expected.weightInUse);
        EXPECT_EQ(Controller()->isInGame, expected.inGame);
    }
}

// The record is saved before Boot() so that the figure can pick it up while loading. Variant 2 is
// used because a figure left on index 0 would then fail the checks.
TEST_F(LobbyHudTest, TheOpenWorldShowsTheSavedBodyOnTheGymsFigure) {
    DataSize record;
    record.size = 3.0f;
    record.indexModel = 2;
    PlayerPrefs::SetString("DataSize", record.ToJson());
    Boot();
    SwitchTo(&GameManager::LoadSceneAll, TypeMap::MapAll);
    Player* figure = Figure();
    ASSERT_TRUE(figure);
    EXPECT_EQ(figure->indexRobBig, 2);
    // Fatal, because the lines below index the list directly and a shorter one would be read out
    // of bounds.
    ASSERT_EQ(figure->skinnedMeshRobBig.size(), static_cast<std::size_t>(Human::kVariants));
    EXPECT_TRUE(figure->skinnedMeshRobBig[2]->gameObject()->activeInHierarchy()) << "the saved variant is the one shown";
    EXPECT_FALSE(figure->skinnedMeshRobBig[0]->gameObject()->activeInHierarchy());
    // A wrong variant might only be reported in the log, so each recorded message is searched;
    // npos means the phrase does not occur in it.
    for (const auto& entry : engine::Debug::Entries())
        EXPECT_EQ(entry.message.find("has no model variant"), std::string::npos) << entry.message;
}

TEST_F(LobbyHudTest, TheBattleMapStartsItsPumpBattleAndAnotherLobbyEntryOnlyEndsThePumpPhase) {
    Boot();
    // The opponents are stored before the racing map is loaded, so they are in place when its
    // battle starts.
    battles_test::StoreOpponents(3);
    SwitchTo(&GameManager::LoadLevelRacing, TypeMap::BalloonRacing);
    BalloonRacingController& battle = *Controller();
    EXPECT_TRUE(battle.isBattle);
    EXPECT_TRUE(battle.isPump);
    EXPECT_TRUE(battle.isTut) << "the first battle waits for the pump tutorial's tap";
    // No step is recorded by this test, so step 5 can only have been written by the game itself.
    EXPECT_TRUE(PlayerDataManager::Instance->IsIdTutLifting(5)) << "the battle map records the walk-to-play step";

    // Closing the HUD first makes the second Init() observable: a full map setup would open it
    // again, as the racing row of the arrangement test expects, whereas here only isPump may
    // change.
    hud->Show(false, true);
    battle.Init();
    EXPECT_FALSE(battle.isPump);
    EXPECT_FALSE(hud->IsShow()) << "with a battle running the map is not set up again";
}

// ---- Weight panel ----

TEST_F(LobbyHudTest, TheWeightPanelShowsTheNextWeightAndThePayoutBaseIsTheGainOfTheWeightInUse) {
    Boot();
    // bought and inUse are separate indexes: the buy side of the panel shows bought + 1, the use
    // side shows inUse. In the second row they are 20 and 10, so the tractor tyre is weight 21
    // while the short barbell stays in use. Its gain of 560 is 400 x 1.4, for Air level 4.
    // moneyEndGame follows useGain, never nextGain, and is kept in full digits: "2310000" where
    // the label says 2.31M.
    struct Case {
        int bought, inUse, air;
        std::string useName, useGain, nextName, price, nextGain, moneyEndGame;
        bool queueFrame;
    };
    // Gains are multiplied by the Air value at level - 1 (1.1 1.2 1.3 1.4 ...), level 0 and 1 alike.
    const std::vector<Case> cases = {
        {19, 19, 0, "ANVIL", "253", "TWIN ANVILS", "41.00K", "330", "253", true},
        {20, 10, 4, "SHORT BARBELL", "23", "TRACTOR TYRE", "56.00K", "560", "23", true},
        {51, 51, 1, "MOUNTAIN", "2.31M", "MOON", "780.00M", "3.08M", "2310000", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bought);
        // Switched on again for each row, so that a hidden frame is the work of UpdateUi() and not
        // left over. In the last row the next weight is 52, the final one, and nothing is left to
        // queue behind it.
        Part("panelWeight/frameItemQueue")->SetActive(true);
        Data().SetDataIdItemWeight(c.bought);
        Data().SetDataIdItemWeightUse(c.inUse);
        Data().SetDataUpgrade("Air", c.air);
        hud->UpdateUi();
        EXPECT_EQ(Text(hud->txtNameItemUse), c.useName);
        EXPECT_EQ(Text(hud->txtNumberMuscleUpUse), c.useGain);
        EXPECT_EQ(Text(hud->txtNameItemBuy), c.nextName);
        EXPECT_EQ(Text(hud->txtNumberCoinBuy), c.price);
        EXPECT_EQ(Text(hud->txtNumberMuscleUp), c.nextGain);
        EXPECT_EQ(GameManager::Instance->moneyEndGame, c.moneyEndGame);
        EXPECT_EQ(FrameShown(hud->iconItemQueue), c.queueFrame);
        EXPECT_EQ(hud->iconItemBuy->sprite.name, GameManager::Instance->DataMuscleUp->GetItemWeight(c.bought + 1).icon.name);
    }
}

// Weight 52 is the end of the list, so there is no bought + 1 to show. The label for the next gain
// falls back to the weight in use: 2.8M x 1.1 = 3.08M, the same value as the payout base.
TEST_F(LobbyHudTest, WithTheLastWeightBoughtTheBuyButtonAndNextWeightFramesHideAndTheGainIsTheWeightInUse) {
    Boot();
    Data().SetDataIdItemWeight(52);
    Data().SetDataIdItemWeightUse(52);
    Data().SetDataUpgrade("Air", 1);
    hud->UpdateUi();
    EXPECT_FALSE(hud->btnBuy->gameObject()->activeSelf());
    EXPECT_FALSE(hud->btnBuyVideo->gameObject()->activeSelf()) << "no free weight is offered either";
    EXPECT_FALSE(FrameShown(hud->iconItemBuy));
    EXPECT_FALSE(FrameShown(hud->iconItemQueue));
    EXPECT_EQ(Text(hud->txtNameItemUse), "MOON");
    EXPECT_EQ(Text(hud->txtNumberMuscleUp), "3.08M");
    EXPECT_EQ(GameManager::Instance->moneyEndGame, "3080000");
    EXPECT_EQ(Figure()->indexItem, 52) << "the figure takes the weight in use again";

    // This call switches the HUD's main elements on, which could bring back the frames that
    // UpdateUi() has just hidden.
    hud->ActiveUiLobby(true);
    EXPECT_FALSE(FrameShown(hud->iconItemBuy)) << "showing the HUD's main elements keeps the frames hidden";
    EXPECT_FALSE(FrameShown(hud->iconItemQueue));
    EXPECT_FALSE(hud->btnBuyVideo->gameObject()->activeSelf());

    const int gems = GameManager::Instance->Profile.GetGem();
    // The handler is called directly, so the refusal has to come from the handler itself and not
    // from the button being hidden.
    hud->OnClickBuyVideo();
    Frames(300);  // longer than an advert
    EXPECT_EQ(GameManager::Instance->Profile.GetGem(), gems) << "no advert is asked for a weight there is not";
    EXPECT_EQ(Data().GetDataIdItemWeight(), 52);
}

// The first weight costs 30, so 29 and 30 test both sides of the limit: the exact price is enough.
// The same is done around 780000000 for the last weight.
TEST_F(LobbyHudTest, TheBuyButtonLooksAffordableExactlyWhenTheFigureCanPayTheNextWeight) {
    Boot();
    struct Case {
        int bought;
        std::string money;
        bool affordable;
    };
    const std::vector<Case> cases = {
        {0, "0", false}, {0, "", false}, {0, "29", false}, {0, "30", true}, {0, "1000", true},
        {52, "779999999", false}, {52, "780000000", true},  // with the last one bought, the last price counts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.money);
        Data().SetDataIdItemWeight(c.bought);
        Figure()->SetMoney(c.money);
        hud->SetBgBuy();
        // Sprites and text materials are paired by index: 0 is the affordable look, 1 the other.
        // Both must switch together.
        EXPECT_EQ(hud->btnBuy->GetComponent<engine::Image>()->sprite, hud->iconBuy[c.affordable ? 0 : 1]);
        EXPECT_EQ(hud->txtNumberCoinBuy->fontMaterial, hud->materials[c.affordable ? 0 : 1]);
    }
}

TEST_F(LobbyHudTest, ASaleRefreshesTheBuyButtonsLookWithTheNewMoney) {
    Boot();
    // Reads the sprite anew on each call, so the same expression serves before and after a sale.
    const auto look = [&] { return hud->btnBuy->GetComponent<engine::Image>()->sprite; };
    Figure()->SetMoney("0");
    hud->SetBgBuy();
    ASSERT_EQ(look(), hud->iconBuy[1]);
    // SetBgBuy() is not called after the sale, so the changed look can only come from the sale
    // itself.
    Figure()->SetMuscle("30");
    Figure()->OnClickSellMuscle();
    EXPECT_EQ(look(), hud->iconBuy[0]) << "30 pays the next weight's 30";

    // Money and look are reset, otherwise the second sale would pass on the result of the first.
    Figure()->SetMoney("0");
    hud->SetBgBuy();
    // 6 muscle has to bring in at least 30 money for the button to change, five times the plain
    // sale's rate, whatever the number in the method's name suggests.
    Figure()->SetMuscle("6");
    Figure()->OnClickSellMuscleX3();
    EXPECT_EQ(look(), hud->iconBuy[0]) << "the video sale's 30 as well";
}

TEST_F(LobbyHudTest, BuyingTakesTheNextWeightIntoUseAndMovesThePanelOnOnlyWhenTheFigureCanPay) {
    Boot();
    // One short of the price: the purchase must leave both the stored weight and the panel as they
    // were.
    Figure()->SetMoney("29");
    hud->OnClickBuy();
    EXPECT_EQ(Data().GetDataIdItemWeight(), 0) << "29 does not pay 30";
    EXPECT_EQ(Text(hud->txtNameItemBuy), "BLUE DUMBBELL");

    // 100 - 30 leaves 70, which is less than the next price of 140. A single purchase thus shows
    // the deduction, the move to the next weight and the return to the unaffordable look.
    Figure()->SetMoney("100");
    hud->OnClickBuy();
    EXPECT_EQ(Data().GetDataIdItemWeight(), 1);
    EXPECT_EQ(Data().GetDataIdItemUse(), 1);
    EXPECT_EQ(Figure()->GetMoney(), "70");
    EXPECT_EQ(Text(hud->txtNameItemUse), "BLUE DUMBBELL");
    EXPECT_EQ(Text(hud->txtNameItemBuy), "IRON DUMBBELL");
    EXPECT_EQ(Text(hud->txtNumberCoinBuy), "140");
    EXPECT_EQ(GameManager::Instance->moneyEndGame, "2") << "2 x 1.1, the new weight in use";
    EXPECT_EQ(hud->btnBuy->GetComponent<engine::Image>()->sprite, hud->iconBuy[1]) << "70 does not pay 140";
}

// ---- Tutorial check ----

struct TutorialCase {
    // Becomes part of the test's name through the generator at the end of the suite, so it may
    // hold only letters, digits and underscores and must be unique.
    std::string name;
    std::vector<int> steps;
    // battle, home and tutHome count the parents, whereas buyVideo is the button's own flag. It
    // can be true for a new player without the button being visible.
    bool battle, home, tutHome, shopColumn, buyFrame, buyVideo, isTut;
};

class TutorialCheckTest : public LobbyHudTest, public testing::WithParamInterface<TutorialCase> {};

TEST_P(TutorialCheckTest, RevealsTheHudStepByStep) {
    const TutorialCase& c = GetParam();
    // The steps are passed one by one because an initializer_list cannot be made from a vector at
    // run time. All are stored before Boot(), as the check runs while the HUD starts.
    for (int step : c.steps) RecordTutorial({step});
    Boot();
    EXPECT_EQ(Shown(hud->btnBattle), c.battle);
    EXPECT_EQ(Shown(hud->btnHome), c.home);
    EXPECT_EQ(Shown(hud->objTutHome), c.tutHome);
    EXPECT_EQ(Part("groupLeft")->activeSelf(), c.shopColumn);
    EXPECT_EQ(FrameShown(hud->btnBuy), c.buyFrame);
    EXPECT_EQ(hud->btnBuyVideo->gameObject()->activeSelf(), c.buyVideo);
    EXPECT_EQ(Controller()->isTut, c.isTut);
}

// Each row adds steps to the one before, so a difference between neighbours belongs to the added
// steps: 13 brings the home button with its hand, and 15 removes the hand again. Only the row
// without steps leaves isTut set.
INSTANTIATE_TEST_SUITE_P(
    Steps, TutorialCheckTest,
    testing::Values(TutorialCase{"NewPlayer", {}, false, false, false, false, false, true, true},
                    TutorialCase{"DoubleHandOpen", {0, 1, 2}, false, false, false, false, true, false, false},
                    TutorialCase{"FullBeforeStep13", {0, 1, 2, 3, 4, 11}, true, false, false, true, true, true, false},
                    TutorialCase{"FullWithHomeHand", {0, 1, 2, 3, 4, 11, 13}, true, true, true, true, true, true, false},
                    TutorialCase{"Full", {0, 1, 2, 3, 4, 11, 13, 15}, true, true, false, true, true, true, false}),
    [](const testing::TestParamInfo<TutorialCase>& info) { return info.param.name; });

// Nothing is stored before Boot(), so both labels come from defaults. The record line stands
// 0.15ft above the height: 5.38 and 5.53.
TEST_F(LobbyHudTest, WithoutABodyRecordTheHeightIsTheFirstRunsAndTheHomeButtonWaitsForStep11) {
    Boot();
    hud->SetHighScoreTarget();
    EXPECT_EQ(Text(hud->txtHighScore), "5.38ft");
    EXPECT_EQ(Text(hud->txtHighScoreRecord1), "HIGH\nSCORE\n5.53ft");

    // Switched on by hand, so that finding it off afterwards proves that ActiveUiLobby() hides it
    // while step 11 is unrecorded.
    hud->btnHome->gameObject()->SetActive(true);
    hud->ActiveUiLobby(true);
    EXPECT_FALSE(hud->btnHome->gameObject()->activeSelf());
}

}  // namespace
}  // namespace game::screens_test
