// The open world's gacha stands: the popup on entry, the doubled-luck offers while the figure
// stays (every 40 s, held while another popup shows), the pending offer after leaving (the time
// left, at least 10 s, a bubble half of the time), the guides and screens that keep them quiet, and
// the stand tutorial's end.
#include <gtest/gtest.h>

#include "battles/MMapGuide.h"
#include "battles/MobManager.h"
#include "battles/NpcGacha.h"
#include "engine/core/GameObject.h"
#include "engine/input/Joystick.h"
#include "engine/physics/CharacterController.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/PlayerDataManager.h"
#include "gameplay/PlayerController.h"
#include "screens/TutorialStep.h"
#include "screens/UiMainLobby.h"
#include "tests/battles/BattleFixture.h"

namespace game::battles_test {
namespace {
using engine::Vector3;

const Vector3 kAway{-20, 0, -20};  // clear of every zone of the open world

class StandsTest : public BattleTest {
protected:
    void SetUp() override {
        Boot();
        PlayerDataManager::Instance->SetTutGacha(1);  // the stand tutorial is over: the stands offer
        SwitchTo(&GameManager::LoadSceneAll, TypeMap::MapAll);
        Frames(1);
        Mode().isInGame = false;  // the world's own offers and bubbles stay away: only the stands offer
        Mode().checkTimeShowPopup = 0;
        UiController& screens = *GameManager::Screens();
        StandIn(screens.uigacha, "uigacha");
        StandIn(screens.shopGachaCharacter, "shopGachaCharacter");
    }
    // A hidden panel for one the registry does not hold yet.
    static void StandIn(engine::Ref<engine::GameObject>& panel, const char* name) {
        if (panel) return;
        panel = engine::GameObject::Create(name);
        panel->SetActive(false);
    }
    static MobManager& Mobs() { return *MobManager::Instance; }
    static NpcGacha& Stand() { return *Mobs().npcGachas.front(); }
    static BalloonRacingController& Mode() { return *Controller(); }
    static PlayerController& Figure() { return *Mobs().character; }
    static bool PopupShown() { return GameManager::Screens()->uigacha->activeSelf(); }
    static bool GateShown() { return GameManager::Screens()->UiMainLobby->objGate->activeSelf(); }
    // An offer of doubled luck is up: the world's popup flag, which only that offer sets here.
    static bool LuckShown() { return Mode().isShowPopup; }

    void Enter(NpcGacha& stand) {
        Figure().transform()->SetPosition(stand.transform()->position() + Vector3{0, 0, -1});
        Frames(2);
    }
    void Leave() {
        Figure().transform()->SetPosition(kAway);
        Frames(2);
    }
    // The world's popup closed by the player.
    void CloseLuck() { Mode().isShowPopup = false; }
};

// The stand tutorial runs in every open world loaded before its end is stored.
TEST_F(BattleTest, TheStandTutorialRunsUntilItsEndIsStored) {
    Boot();
    SwitchTo(&GameManager::LoadSceneAll, TypeMap::MapAll);
    EXPECT_TRUE(MobManager::Instance->isTutGacha);
    SwitchTo(&GameManager::LoadSceneLifting, TypeMap::Lifting);
    SwitchTo(&GameManager::LoadSceneAll, TypeMap::MapAll);
    EXPECT_TRUE(MobManager::Instance->isTutGacha) << "a world left before the first claim";
    PlayerDataManager::Instance->SetTutGacha(1);
    SwitchTo(&GameManager::LoadSceneLifting, TypeMap::Lifting);
    SwitchTo(&GameManager::LoadSceneAll, TypeMap::MapAll);
    EXPECT_FALSE(MobManager::Instance->isTutGacha);
}

TEST_F(StandsTest, StandingInTheZoneOpensThePopupAndOffersDoubledLuckEvery40Seconds) {
    Enter(Stand());
    EXPECT_TRUE(PopupShown());
    EXPECT_TRUE(Figure().isOpenGacha);
    EXPECT_FALSE(GateShown());
    EXPECT_TRUE(Stand().isCheckShow);
    Seconds(39.8);
    EXPECT_FALSE(LuckShown());
    Seconds(0.3);
    EXPECT_TRUE(LuckShown());
    EXPECT_GE(Mode().checkTimeShowPopup, NpcGacha::kHoldSeconds) << "the world's own popup waits";
    EXPECT_NEAR(Stand().timeCheckShow, 40, 0.2f);

    // While that popup shows the next offer is held 20 s away; once closed it comes 20 s later.
    Seconds(60);
    EXPECT_FLOAT_EQ(Stand().timeCheckShow, NpcGacha::kHoldSeconds);
    CloseLuck();
    Seconds(19.8);
    EXPECT_FALSE(LuckShown());
    Seconds(0.3);
    EXPECT_TRUE(LuckShown());

    CloseLuck();
    Seconds(10);
    Leave();
    EXPECT_FALSE(PopupShown());
    EXPECT_FALSE(Figure().isOpenGacha);
    EXPECT_TRUE(GateShown());
    EXPECT_FALSE(Stand().isCheckShow);
    EXPECT_TRUE(Stand().isShowPopup) << "an offer is due at the next entry";
    EXPECT_NEAR(Stand().timeShowX2Luck, 30, 0.1f);
    Seconds(60);
    EXPECT_FALSE(LuckShown()) << "nothing is offered outside the zone";
}

TEST_F(StandsTest, TheOfferDueAtReentryComesAfterTheTimeLeftAtLeast10sAndIsABubbleHalfTheTime) {
    struct Case {
        const char* name;
        float leftInZone, due;
    } cases[] = {{"most of the cycle left", 33, 33}, {"little left", 4, 10}, {"the offer just shown", 0.5f, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Enter(Stand());
        Stand().timeCheckShow = c.leftInZone;
        Leave();
        EXPECT_NEAR(Stand().timeShowX2Luck, c.due, 0.05f);
        Enter(Stand());
        Seconds(c.due - 0.3);
        EXPECT_TRUE(Stand().isShowPopup);
        Seconds(0.4);
        EXPECT_FALSE(Stand().isShowPopup);
        EXPECT_NEAR(Stand().timeCheckShow, 40, 0.2f) << "the zone's cycle starts again";
        EXPECT_GE(Mode().checkTimeShowPopup, NpcGacha::kHoldSeconds);
        CloseLuck();
        Leave();
    }

    int lucks = 0, bubbles = 0;
    for (int entry = 0; entry < 16; ++entry) {
        Enter(Stand());
        Stand().timeCheckShow = 0.5f;
        Leave();
        Enter(Stand());
        Seconds(10.1);
        ASSERT_FALSE(Stand().isShowPopup);
        (LuckShown() ? lucks : bubbles) += 1;
        CloseLuck();
        Leave();
    }
    EXPECT_GE(lucks, 3);
    EXPECT_GE(bubbles, 3);
}

TEST_F(StandsTest, GuidesTheStandsOwnFlagAndOtherBodiesKeepItQuiet) {
    // Only the player's figure counts, not another body tagged as a walker.
    engine::GameObject* other = engine::GameObject::Create("walkerBody");
    other->tag = "Human";
    other->AddComponent<engine::CharacterController>();
    other->transform()->SetPosition(Stand().transform()->position());
    Frames(2);
    EXPECT_FALSE(PopupShown());
    EXPECT_FALSE(Stand().isCheckShow);
    other->transform()->SetPosition(kAway + Vector3{3, 0, 0});
    Frames(2);
    EXPECT_FALSE(Stand().isShowPopup);

    struct Case {
        const char* name;
        bool isTut, tutBattle, tutPlay, tutGacha;
        bool popup, offers;
    } cases[] = {
        {"the stand ignores the player", true, false, false, false, false, false},
        {"the battle guide", false, true, false, false, false, false},
        {"the go-to-play guide", false, false, true, false, true, false},
        {"the stand tutorial", false, false, false, true, true, false},
        {"no guide", false, false, false, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stand().isTut = c.isTut;
        Mobs().isTutBattle = c.tutBattle;
        Mobs().isTutPlay = c.tutPlay;
        Mobs().isTutGacha = c.tutGacha;
        Stand().isShowPopup = false;
        Enter(Stand());
        EXPECT_EQ(PopupShown(), c.popup);
        EXPECT_EQ(Stand().isCheckShow, c.offers);
        if (c.tutGacha) {
            EXPECT_FALSE(PlayerController::MovementJoystick()->IsActive()) << "the tutorial holds the figure";
        }
        Leave();
        EXPECT_EQ(Stand().isShowPopup, c.offers || c.isTut || c.tutBattle);
        PlayerController::MovementJoystick()->EnableJoystick();
    }
}

TEST_F(StandsTest, TheCollectionScreenStopsTheOffersUntilTheNextEntry) {
    engine::GameObject& collection = *GameManager::Screens()->shopGachaCharacter;
    Enter(Stand());
    collection.SetActive(true);
    Seconds(41);
    EXPECT_FALSE(LuckShown());
    EXPECT_FALSE(Stand().isCheckShow);
    Seconds(41);
    EXPECT_FALSE(LuckShown());

    // A pending offer falls due while the screen is open: neither offer nor bubble, and it is gone.
    collection.SetActive(false);
    Leave();
    Enter(Stand());
    collection.SetActive(true);
    Seconds(41);
    EXPECT_FALSE(LuckShown());
    EXPECT_FALSE(Stand().isShowPopup);
    EXPECT_FALSE(Stand().isCheckShow);
}

TEST_F(StandsTest, TheStandTutorialsEndIsStoredAndFreesTheFigureAndEveryStand) {
    Mobs().isTutGacha = true;
    NpcGacha& other = *Mobs().npcGachas.back();
    other.isTut = true;
    Enter(Stand());
    ASSERT_FALSE(PlayerController::MovementJoystick()->IsActive());
    engine::PlayerPrefs::DeleteKey("IdTutLifting5");
    NpcGacha::EndTut();
    EXPECT_TRUE(PlayerController::MovementJoystick()->IsActive()) << "the figure can walk out of the zone";
    EXPECT_FALSE(Mobs().isTutGacha);
    EXPECT_FALSE(other.isTut);
    EXPECT_EQ(Data().GetTutGacha(), 1);
    EXPECT_TRUE(tutorial_step::IsDone(tutorial_step::kFirstMatch));
}

TEST_F(StandsTest, AGuideLeadsFromItsPlaceToTheFigureAlongTheMeshUntilItsTargetIsTaken) {
    MMapGuide& guide = *Mobs().mMapGuides.front();
    Figure().transform()->SetPosition(kAway);
    Mobs().GuideTo(0, Figure().transform());
    Frames(1);
    const std::vector<Vector3>& line = guide.groundGuide->GetPositions();
    ASSERT_TRUE(guide.havePath);
    ASSERT_GE(line.size(), 2u);
    EXPECT_NEAR(line.front().x, Stand().transform()->position().x, 0.01f) << "guide 0 stands at the pet stand";
    EXPECT_NEAR(line.back().z, kAway.z, 0.01f);
    EXPECT_TRUE(guide.groundGuide->gameObject()->activeSelf());
    Mobs().GuideTo(0, nullptr);
    EXPECT_FALSE(guide.groundGuide->gameObject()->activeSelf());
}

}  // namespace
}  // namespace game::battles_test
