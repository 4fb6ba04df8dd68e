// The game manager's flow: start-up into LOBBY, registration, scene switches, the end of a level,
// saving and the flying-coin slots.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battles/LobbyManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/EndgameAction.h"
#include "framework/GameManager.h"
#include "framework/LevelManager.h"
#include "framework/LobbyAction.h"
#include "framework/PlayerDataManager.h"
#include "framework/PrefabStorage.h"
#include "gameplay/BalloonRacingController.h"
#include "gameplay/Player.h"
#include "screens/CoinMoveUI.h"
#include "screens/UiController.h"
#include "screens/UiLose.h"
#include "screens/UiMainLobby.h"
#include "screens/UiWin.h"
#include "services/Analytics.h"
#include "tests/support/GameFixture.h"

namespace game::game_flow_test {

using engine::GameObject;
using engine::PlayerPrefs;

// What the world looked like when the win screen was prepared.
struct WinScreenView {
    // Stays false until Init runs, which lets the losing test prove that the win screen was left
    // alone.
    bool opened = false;
    int gold = 0;
    // Number of analytics events recorded so far; if it equals the count from before the win, the
    // win event had not been sent yet.
    std::size_t events = 0;
    int displayLevel = 0;
    // The level data as stored in the preferences at that moment, not as held in memory.
    std::string storedLevel;
};

// Takes the place of the real win screen. Init only takes a snapshot and doesn't call the base,
// because the tests ask when the screen is prepared, not what it shows.
class RecordingWin : public UiWin {
public:
    explicit RecordingWin(WinScreenView& view) : view(view) {}
    void Init(int gold) override {
        view = {true, gold, Analytics::RecordedEvents().size(), GameManager::Instance->DataLevel().DisplayLevel(),
                PlayerPrefs::GetString("DataLevel", "")};
    }

private:
    // Refers to the fixture's view, so a test can read the snapshot without reaching into the
    // screen.
    WinScreenView& view;
};

// Play scenes 2 to 5 with a level manager and a mode controller each; the gym and the matching
// map also hold a player figure, so that saving has one to find on either.
void RegisterPlayScenes() {
    struct Map {
        int index;
        const char* name;
        TypeMap type;
        bool withPlayer;
    };
    for (const Map map : {Map{2, "Gym", TypeMap::Lifting, true}, Map{3, "Matching", TypeMap::Matching, true},
                          Map{4, "Battle", TypeMap::BalloonRacing, false}, Map{5, "OpenWorld", TypeMap::MapAll, false}}) {
        // The builder runs later, when the scene is loaded, so it copies the map; a reference to
        // the loop variable would be dangling by then.
        engine::SceneManager::RegisterScene(map.index, map.name, [map](engine::Scene&) {
            auto* controller = GameObject::Create("BalloonRacingController")->AddComponent<BalloonRacingController>();
            controller->typeMap = map.type;
            if (map.withPlayer) controller->player = GameObject::Create("Player")->AddComponent<Player>();
            // The manager is linked to its controller as the scene is built. The controller()
            // helper follows this link from whichever level manager has registered.
            GameObject::Create("LobbyManager")->AddComponent<LobbyManager>()->balloonRacing = controller;
        });
    }
}

// A master set-up built the way the master scene builds it: player data first, then the screens,
// then the game manager, which loads the gym on its first frame.
class GameFlowTest : public gametest::GameTest {
protected:
    // The scenes have to be known before the first frame, when the game manager asks for the gym.
    GameFlowTest() {
        RegisterPlayScenes();
        StartAnalytics();
    }

    void BuildMaster() {
        // The scope covers the whole set-up, so the fields of the manager and the screens are
        // filled in before it closes and before any frame runs.
        engine::Runtime::BuildScope scope;
        GameObject::Create("PlayerDataManager")->AddComponent<PlayerDataManager>();
        GameObject* screens = GameObject::Create("UiController");
        registry = screens->AddComponent<UiController>();
        registry->Loading = GameObject::Create("Loading", screens->transform());
        // Starts hidden, so that finding it active later shows that a scene load turned it on.
        registry->Loading->SetActive(false);
        registry->UiBattleTime = GameObject::Create("UiBattleTime", screens->transform());
        hud = GameObject::Create("UiMainLobby", screens->transform())->AddComponent<UiMainLobby>();
        lobbyButtons = GameObject::Create("btnBattle", hud->transform());
        // Listed in the HUD's uiActive. The losing test looks at this button to see that it is off
        // once the level has ended.
        hud->uiActive.emplace_back(lobbyButtons);
        registry->UiMainLobby = hud;
        GameObject* win = GameObject::Create("UiWin", screens->transform());
        registry->UiWin = win->AddComponent<RecordingWin>(winView);
        win->SetActive(false);
        GameObject* lose = GameObject::Create("UiLose", screens->transform());
        registry->UiLose = lose->AddComponent<game::UiLose>();
        lose->SetActive(false);
        GameObject* storage = GameObject::Create("PrefabStorage");
        // Tests look at this very object: it starts inactive, is active after a win and goes off
        // again when the end state is left.
        fxWin = GameObject::Create("fxWinPrefab", storage->transform());
        fxWin->SetActive(false);
        storage->AddComponent<PrefabStorage>()->fxWinPrefab = fxWin;
        manager = GameObject::Create("GameManager")->AddComponent<GameManager>();
        manager->levelConstraint = std::make_shared<LevelConstraint>();
        manager->levelConstraint->startIndexes = {-1};  // a type without levels: its level starts again at 1
        manager->UiController = registry;
    }


    // The master set-up after its first frames: the gym is loaded and registered.
    void BootToGym() {
        // The first frame starts the load and the next two bring the gym in and register it, as
        // the start-up test shows step by step.
        BuildMaster();
        Frames(3);
        ASSERT_TRUE(manager->LevelManager) << "the gym did not register";
    }

    GameFSM& fsm() const { return manager->GameStateController(); }
    GameState state() const { return fsm().CurrentGameState(); }
    // Read from the manager on each call, so after a scene switch it gives the new scene's level
    // manager. It is null until one registers, and controller() must not be used before that.
    LevelManager* level() const { return manager->LevelManager.get(); }
    BalloonRacingController* controller() const { return level()->balloonRacing.get(); }

    std::vector<std::string> SceneNames() const {
        std::vector<std::string> names;
        for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) names.push_back(engine::SceneManager::GetSceneAt(i)->name);
        return names;
    }

    // Takes the event count noted before the action under test, because the record also holds
    // events from starting up.
    static std::vector<std::string> EventsSince(std::size_t first) {
        const auto& events = Analytics::RecordedEvents();
        std::vector<std::string> names;
        for (std::size_t i = first; i < events.size(); ++i) names.push_back(events[i].name);
        return names;
    }

    // Counts entries whose level and whole text match, so a message logged twice fails a check for
    // 1.
    static int Logged(engine::LogType type, const std::string& message) {
        const auto& entries = engine::Debug::Entries();
        return static_cast<int>(std::count_if(entries.begin(), entries.end(), [&](const engine::LogEntry& entry) {
            return entry.type == type && entry.message == message;
        }));
    }

    UiController* registry = nullptr;
    UiMainLobby* hud = nullptr;
    GameObject* lobbyButtons = nullptr;
    GameObject* fxWin = nullptr;
    GameManager* manager = nullptr;
    WinScreenView winView;
};

TEST_F(GameFlowTest, StartUpLoadsTheGymAndEntersLobbyOnlyWhenItRegisters) {
    BuildMaster();
    EXPECT_EQ(GameManager::Instance, manager);
    // With forcing lifted, IsLogEnabled shows what the manager itself has set. It is forced on
    // again straight away, or the "OnEnter Lobby" line checked at the end would be missing.
    engine::Debug::SetLogForced(false);
    EXPECT_FALSE(engine::Debug::IsLogEnabled()) << "the manager switches the log off";
    engine::Debug::SetLogForced(true);
    EXPECT_EQ(fsm().Name(), "Game FSM");

    Frames(1);  // the manager's first frame starts the gym's load
    EXPECT_TRUE(manager->IsLevelLoading());
    EXPECT_TRUE(registry->Loading->activeSelf());
    EXPECT_EQ(fsm().currentState, nullptr) << "no state before the gym registers";

    Frames(2);
    // The gym is loaded next to the "Untitled" scene that holds the master objects, not in its
    // place.
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Untitled", "Gym"}));
    EXPECT_EQ(level(), LevelManager::Instance());
    // The current state must be the lobby object itself, while the next line checks the recorded
    // state id.
    EXPECT_EQ(fsm().currentState, fsm().LobbyGameState);
    EXPECT_EQ(state(), GameState::LOBBY);
    EXPECT_FALSE(manager->IsLevelLoading());
    EXPECT_FALSE(registry->Loading->activeSelf());
    EXPECT_EQ(level()->Result, LevelResult::NotDecided);
    EXPECT_EQ(controller()->gameManager, manager) << "entering LOBBY sets the mode controller up";
    EXPECT_EQ(Logged(engine::LogType::Log, "OnEnter Lobby"), 1);
}

// Plays two starts on the same preferences: the first finds none and grants the skin, the second
// must respect what has been stored since.
TEST_F(GameFlowTest, FirstRunGrantsSkin15OnceAndLaterRunsLeaveTheSkinAlone) {
    BootToGym();
    EXPECT_EQ(PlayerPrefs::GetInt("SkinNoob", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("DataTypeSkinSkin15", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("DataEquipSkinSkin", -1), 15);
    EXPECT_TRUE(manager->isVibration);

    // The next start: the player wears another skin and turned vibration off.
    PlayerPrefs::SetInt("DataEquipSkinSkin", 3);
    // The stored flag is inverted: 1 means that vibration is off, as the last check of this test
    // shows.
    PlayerPrefs::SetInt("Vibration", 1);
    // Destroyed immediately, so the old manager is gone before its successor is created.
    engine::Object::DestroyImmediate(manager->gameObject());
    {
        engine::Runtime::BuildScope scope;
        manager = GameObject::Create("GameManager")->AddComponent<GameManager>();
        manager->UiController = registry;
    }
    Frames(1);
    EXPECT_EQ(PlayerPrefs::GetInt("DataEquipSkinSkin", -1), 3);
    EXPECT_FALSE(manager->isVibration);
}

TEST_F(GameFlowTest, RegistrationInLobbyLeavesAndReentersIt) {
    BootToGym();
    // The HUD has to be visible first, or finding it hidden on entry would prove nothing.
    hud->Show(true, true);
    controller()->isBattle = true;  // keeps the map set-up out of the way
    // Serves as a marker, since setting up the controller resets it. It is still true when Entered
    // fires and false after registration, so the listeners are called before the set-up.
    controller()->isPump = true;
    std::vector<std::string> calls;
    fsm().LobbyAction().Exited.Add([&] { calls.push_back("exit"); });
    fsm().LobbyAction().Entered.Add([&] {
        calls.push_back(std::string("enter, HUD ") + (hud->IsShow() ? "shown" : "hidden") +
                        (controller()->isPump ? ", not yet set up" : ", set up"));
    });

    // Registering the same level manager again is enough to leave the lobby and enter it afresh.
    manager->RegisterLevelManager(level());
    EXPECT_EQ(calls, (std::vector<std::string>{"exit", "enter, HUD hidden, not yet set up"}));
    EXPECT_FALSE(controller()->isPump) << "the entry initialised the mode controller";
    EXPECT_EQ(state(), GameState::LOBBY);
}

TEST_F(GameFlowTest, StateRequestsHideTheHudAndUnknownStatesChangeNothing) {
    BootToGym();
    hud->Show(true, true);
    const std::size_t events = Analytics::RecordedEvents().size();

    manager->StartLevel();
    EXPECT_EQ(EventsSince(events), (std::vector<std::string>{"tap_to_play"}));
    EXPECT_EQ(fsm().currentState, fsm().InGameState);
    EXPECT_FALSE(hud->IsShow());
    EXPECT_EQ(Logged(engine::LogType::Log, "OnEnter Ingame"), 1);

    // PRACTICE has no state object behind it, so the request logs an error and the machine stays
    // in the game state. The requested id is stored even so, which makes state() and currentState
    // disagree from here on.
    fsm().ChangeState(GameState::PRACTICE);
    EXPECT_EQ(Logged(engine::LogType::Error, "PRACTICE has not been set up."), 1);
    EXPECT_EQ(fsm().currentState, fsm().InGameState);
    EXPECT_EQ(state(), GameState::PRACTICE) << "only the request is recorded";
}

TEST_F(GameFlowTest, SceneSwitchUnloadsThePlaySceneAndCompletesOnRegistration) {
    BootToGym();
    manager->LoadLevelMatching();
    EXPECT_TRUE(manager->IsLevelLoading());
    EXPECT_TRUE(registry->Loading->activeSelf());

    // Until the new scene has registered, the loading screen stays up; afterwards the gym is gone
    // and "Untitled" is still there.
    Frames(2);
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Untitled", "Matching"}));
    EXPECT_EQ(controller()->typeMap, TypeMap::Matching);
    EXPECT_FALSE(manager->IsLevelLoading());
    EXPECT_FALSE(registry->Loading->activeSelf());
    EXPECT_EQ(state(), GameState::LOBBY);
}

TEST_F(GameFlowTest, SecondEndRequestOnlyWarnsAndTheFirstResultEndsTheLevelHalfASecondLater) {
    BootToGym();
    const std::size_t events = Analytics::RecordedEvents().size();
    level()->SetEndGame(LevelResult::Lose);
    // The first result stands: the second request changes nothing and only leaves a warning that
    // names both results.
    level()->SetEndGame(LevelResult::Win);
    EXPECT_FALSE(controller()->isInGame);
    EXPECT_EQ(level()->Result, LevelResult::Lose);
    EXPECT_EQ(Logged(engine::LogType::Warning,
                     "Level has already ended with result $Lose but another request for result $Win is still being sent!"),
              1);

    // The two waits lie on either side of the delay: 0.4 s is still before 0.5 s, and 0.4 + 0.2 =
    // 0.6 s is past it. Only isInGame and the result change at once.
    Seconds(0.4);
    EXPECT_EQ(fsm().currentState, fsm().LobbyGameState) << "the end waits 0.5 s of game time";
    // Switched on by hand during the wait, so that finding it off afterwards shows that the end
    // state hid it.
    registry->UiBattleTime->SetActive(true);
    Seconds(0.2);
    EXPECT_EQ(fsm().currentState, fsm().EndGameState);
    EXPECT_FALSE(registry->UiBattleTime->activeSelf());
    EXPECT_TRUE(registry->UiLose->IsShow());
    EXPECT_FALSE(winView.opened);
    // The level number is padded to three digits, so level 1 is reported as "001".
    EXPECT_EQ(EventsSince(events), (std::vector<std::string>{"level_lose_001"}));
    EXPECT_FALSE(lobbyButtons->activeSelf());
    EXPECT_EQ(manager->DataLevel().DisplayLevel(), 1) << "a loss raises nothing";
}

TEST_F(GameFlowTest, WinOpensTheScreenAndReportsTheLevelPlayedBeforeRaisingAndSavingIt) {
    // Stored before the start, because the level data is read while the game boots. A level of 7
    // makes the order visible: the screen and the event must still show 7, the data afterwards 8.
    PlayerPrefs::SetString("DataLevel",
                           R"({"levelType":0,"displayLevel":7,"isKeyCollected":false,)"
                           R"("levelTypesIndex":{"Normal":{"levelType":0,"currentLevel":7,"maxLevel":-2147483648}}})");
    BootToGym();
    const std::size_t events = Analytics::RecordedEvents().size();
    // Read after booting, so it is the text in the store right before the win. The snapshot must
    // match it, which shows that saving comes after the screen opens.
    const std::string storedBefore = PlayerPrefs::GetString("DataLevel", "");
    level()->SetEndGame(LevelResult::Win);
    Seconds(0.6);

    EXPECT_EQ(fsm().currentState, fsm().EndGameState);
    ASSERT_TRUE(winView.opened);
    EXPECT_EQ(winView.gold, 100);
    EXPECT_EQ(winView.events, events) << "the screen opens before the event is sent";
    EXPECT_EQ(winView.displayLevel, 7) << "the screen sees the level just played";
    EXPECT_EQ(winView.storedLevel, storedBefore);
    EXPECT_EQ(EventsSince(events), (std::vector<std::string>{"level_win_007"}));
    EXPECT_TRUE(fxWin->activeSelf());
    EXPECT_EQ(manager->DataLevel().DisplayLevel(), 8);
    // The raised level must also be in the preferences, not just in memory.
    EXPECT_NE(PlayerPrefs::GetString("DataLevel", "").find(R"("displayLevel":8)"), std::string::npos);

    // The next registration leaves END_GAME: the win effect goes.
    manager->RegisterLevelManager(level());
    EXPECT_EQ(fsm().currentState, fsm().LobbyGameState);
    EXPECT_FALSE(fxWin->activeSelf());
}

// Both maps have a player figure, so what decides about saving is the kind of map and not whether
// a figure was found.
TEST_F(GameFlowTest, PausingSavesTheBodyInTheGymAndNothingElsewhere) {
    BootToGym();
    runtime.SetApplicationPause(true);
    EXPECT_TRUE(PlayerPrefs::HasKey("DataSize"));
    EXPECT_TRUE(PlayerPrefs::HasKey("SizeMuscle"));
    EXPECT_EQ(Logged(engine::LogType::Log, "SaveDataPause"), 1);
    runtime.SetApplicationPause(false);

    manager->LoadLevelMatching();
    Frames(2);
    ASSERT_TRUE(controller()->player) << "the matching map has a figure to save, and must not";
    // The pause in the gym has already written its keys; unless they are deleted, the checks below
    // would find those old values.
    for (const char* key : {"DataSize", "SizeMuscle", "Muscle"}) PlayerPrefs::DeleteKey(key);
    runtime.SetApplicationPause(true);
    runtime.SetApplicationPause(false);
    for (const char* key : {"DataSize", "SizeMuscle", "Muscle"}) EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
}

TEST_F(GameFlowTest, CoinSlotsTakeTheFirstTenCoinsAndIgnoreMore) {
    BootToGym();
    std::vector<CoinMoveUI*> coins;
    // Coins claim a slot by themselves when created, in order of creation. One more than the slots
    // is made, so the last coin finds none free.
    for (int i = 0; i < GameManager::kCoinSlots + 1; ++i)
        coins.push_back(GameObject::Create("coin" + std::to_string(i))->AddComponent<CoinMoveUI>());
    for (int i = 0; i < GameManager::kCoinSlots; ++i) EXPECT_EQ(manager->coinMove[i].get(), coins[i]) << i;

    // Offering the surplus coin again by hand must not push out any of those already placed.
    manager->AddMoneyUi(coins.back());
    for (int i = 0; i < GameManager::kCoinSlots; ++i) EXPECT_EQ(manager->coinMove[i].get(), coins[i]) << i;
}

}  // namespace game::game_flow_test
