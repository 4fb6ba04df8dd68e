/*
 * Ties the game's run together: it owns the state machine and level record, switches the
 * additively loaded scenes and forwards engine ticks to the current state. Awake builds what the
 * other methods dereference, so it has to run first. LoadScene raises isLevelLoading, which holds
 * back all three ticks until the new scene calls RegisterLevelManager; that call enters the lobby
 * state and lowers the flag. StartLevel and EndLevel then move the machine on. The remaining
 * methods keep the recorded balloon sizes and the pool of flying coins.
 */
#include "framework/GameManager.h"

#include <algorithm>
#include <locale>

#include "battles/MobManager.h"
#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "framework/LevelManager.h"
#include "framework/LookAtCamera.h"
#include "framework/PlayerDataManager.h"
#include "framework/SceneIndex.h"
#include "framework/Yielders.h"
#include "gameplay/BalloonRacingController.h"
#include "gameplay/CamDollyTrackController.h"
#include "gameplay/Player.h"
#include "screens/CoinMoveUI.h"
#include "screens/UiController.h"
#include "services/Analytics.h"
#include "services/GameService.h"
#include "services/ZephyrAdManager.h"

namespace game {
namespace {

constexpr int kTweenCapacity = 200;
constexpr int kSequenceCapacity = 125;
constexpr int kFirstRunSkin = 15;
constexpr float kCameraMainDelay = 0.5f;

}  // namespace

game::PlayerDataManager* GameManager::PlayerDataManager() const { return game::PlayerDataManager::Instance; }

UiMainLobby* GameManager::MainLobby() const { return UiController ? UiController->UiMainLobby.get() : nullptr; }

void GameManager::Awake() {
    Instance = this;
    gameStateController = std::make_unique<GameFSM>(this);
    engine::Tweens::Init();
    engine::Tweens::SetTweensCapacity(kTweenCapacity, kSequenceCapacity);
    engine::Debug::SetLogEnabled(false);
    // Has to exist before the level record is made, as both branches below dereference it. The
    // record then shares it through SetLevelConstraint.
    if (!levelConstraint) levelConstraint = std::make_shared<game::LevelConstraint>();
    if (game::PlayerDataManager* data = PlayerDataManager()) {
        dataLevel = std::make_unique<ZephyrDataLevel>(data->GetDataLevel(*levelConstraint));
    } else {
        engine::Debug::LogError("GameManager: PlayerDataManager is not created: starting a new level record");
        dataLevel = std::make_unique<ZephyrDataLevel>(*levelConstraint);
    }
    dataLevel->SetLevelConstraint(levelConstraint);
    // Sets the plain "C" locale for C++ streams created from here on, so number formatting does
    // not depend on the device's language.
    std::locale::global(std::locale::classic());
    LookAtCamera::SetDataConversation(DataConversation);
    // Captures nothing and looks Instance up when called, so a call after OnDestroy has cleared it
    // does nothing.
    ZephyrAdManager::SetSaveGame([] {
        if (Instance) Instance->SaveData();
    });
    GameService::Instance();  // starts analytics and remote configuration for the run
}

void GameManager::Start() {
    if (UiController)
        UiController->Init();
    else
        engine::Debug::LogError("GameManager: no UiController");
    LoadSceneLifting();
    sizeBalloon.clear();
    skins.clear();
    nameAi.clear();
    int vibration = 0;
    if (game::PlayerDataManager* data = PlayerDataManager()) {
        vibration = data->GetVibrationSetting();
        // The flag is set together with the grant, so the first-run skin is unlocked once and not
        // on every start.
        if (!data->IsSkinNoob()) {
            data->SetDataSkinNoob(1);
            data->SetUnlockSkin(TypeEquipment::Skin, kFirstRunSkin);
        }
    }
    // A stored 0 means vibration is on. Without player data the local stays 0, so vibration is on
    // then too.
    isVibration = vibration == 0;
}

void GameManager::Update() {
    if (!isLevelLoading) gameStateController->Update();
}

void GameManager::FixedUpdate() {
    if (!isLevelLoading) gameStateController->FixedUpdate();
}

void GameManager::LateUpdate() {
    if (!isLevelLoading) gameStateController->LateUpdate();
}

void GameManager::OnDestroy() {
    // Another manager may have taken over Instance in its own Awake; only the registered one
    // clears it.
    if (Instance.get() == this) Instance = nullptr;
}

void GameManager::OnApplicationPause(bool /*paused*/) {
    engine::Debug::Log("SaveDataPause");
    SaveData();
}

void GameManager::OnApplicationQuit() {
    engine::Debug::Log("SaveData");
    SaveData();
}

void GameManager::LoadSceneLifting() { LoadScene(scene_index::kGym); }
void GameManager::LoadLevelMatching() { LoadScene(scene_index::kMatching); }
void GameManager::LoadLevelRacing() { LoadScene(scene_index::kBattle); }
void GameManager::LoadSceneAll() { LoadScene(scene_index::kOpenWorld); }

// Nothing waits here: the switch completes when the new scene's level manager registers.
void GameManager::LoadScene(int buildIndex) {
    if (UiController) UiController->OpenLoading(true);
    // Set before the load is requested, so no state action ticks against a scene that is being
    // replaced.
    isLevelLoading = true;
    // Index 1 exists only when more than one scene is loaded. With the master scene and one level
    // the count is 2 and the level at index 1 is unloaded; with the master scene alone nothing is.
    if (CurrentLevel() != 0 && engine::SceneManager::sceneCount() > 1)
        engine::SceneManager::UnloadSceneAsync(engine::SceneManager::GetSceneAt(1)->buildIndex);
    engine::SceneManager::LoadSceneAsync(buildIndex, engine::LoadSceneMode::Additive);
}

void GameManager::RegisterLevelManager(game::LevelManager* levelManager) {
    // Stored before the lobby state is entered, so code run by that change finds the new level's
    // manager. Ticks resume only after the change is complete and the loading screen is closed.
    LevelManager = levelManager;
    gameStateController->ChangeState(GameState::LOBBY);
    if (UiController) UiController->OpenLoading(false);
    isLevelLoading = false;
    BalloonRacingController* racing = levelManager ? levelManager->balloonRacing.get() : nullptr;
    if (!racing) return;
    // Only the open map places the player at a random lobby point; on other maps the position is
    // left as it is.
    if (racing->typeMap == TypeMap::MapAll) {
        if (CamDollyTrackController::Instance) CamDollyTrackController::Instance->ChangeCameraMain(kCameraMainDelay);
        if (racing->player && racing->mobManager)
            racing->player->transform()->SetPosition(racing->mobManager->GetPointLobbyRandom());
    }
    if (isScaleMin && racing->player) racing->player->ModelScaleMin();
}

UiController* GameManager::Screens() { return Instance ? Instance->UiController.get() : nullptr; }

void GameManager::StartLevel() {
    Analytics::LogTapToPlay();
    gameStateController->ChangeState(GameState::IN_GAME);
}

// Returns at once; the level ends later, from the coroutine, after the delay.
void GameManager::DelayedEndgame(LevelResult result, float delayTime) { StartCoroutine(DelayEndgame(result, delayTime)); }

engine::Routine GameManager::DelayEndgame(LevelResult result, float delayTime) {
    co_await Yielders::Get(delayTime);
    if (UiController && UiController->UiBattleTime) UiController->UiBattleTime->SetActive(false);
    EndLevel(result);
}

// The argument decides only whether the level goes up. EndgameAction takes the result it shows
// from the level manager, so that has to be set before this call.
void GameManager::EndLevel(LevelResult result) {
    gameStateController->ChangeState(GameState::END_GAME);
    if (result == LevelResult::Win) IncreaseLevel();
}

void GameManager::IncreaseLevel() { dataLevel->IncreaseLevel(); }

void GameManager::SaveData() {
    PlayerDataManager::Group group;  // everything saved here commits as one
    BalloonRacingController* racing = LevelManager ? LevelManager->balloonRacing.get() : nullptr;
    // Only the lifting map writes the player's data; on the others, or while no level manager is
    // registered, no player data is written here.
    if (racing && racing->player && racing->typeMap == TypeMap::Lifting) racing->player->SaveData();
}

void GameManager::SetMatching(float size, const std::string& nameCharacter) {
    sizeBalloon.push_back({size, nameCharacter});
}

float GameManager::GetSizeBalloonAi() const {
    // Valid positions run from 0 to size - 1: with three sizes recorded, 2 is accepted and 3 is
    // logged and gives 0.
    if (indexsize < 0 || indexsize >= static_cast<int>(sizeBalloon.size())) {
        engine::Debug::LogError("GameManager: no balloon size recorded at " + std::to_string(indexsize));
        return 0;
    }
    return sizeBalloon[static_cast<std::size_t>(indexsize)].balloon;
}

void GameManager::SetSizeCharacter(float size) {
    if (sizeBalloon.empty()) {
        engine::Debug::LogError("GameManager: no balloon sizes recorded");
        return;
    }
    // Overwrites the first recorded entry and keeps its name, so SetMatching must have been called
    // at least once.
    sizeBalloon.front().balloon = size;
}

void GameManager::SetMaxSizeBalloon() {
    if (sizeBalloon.empty()) {
        engine::Debug::LogError("GameManager: no balloon sizes recorded");
        return;
    }
    // The empty list is turned away above because max_element would return end(), which must not
    // be dereferenced. Sizes 2, 5 and 3 give 5.
    maxSizeBalloon = std::max_element(sizeBalloon.begin(), sizeBalloon.end(), [](const auto& a, const auto& b) {
                         return a.balloon < b.balloon;
                     })->balloon;
}

// Takes the first free slot; when all are filled the coin is not stored.
void GameManager::AddMoneyUi(CoinMoveUI* coin) {
    for (auto& slot : coinMove) {
        if (!slot) {
            slot = coin;
            return;
        }
    }
}

// Refills every slot, replacing whatever it held. If a copy cannot be made the method stops there:
// slots already filled stay filled and isCreateCoin is not set.
void GameManager::CreateCoinMove() {
    for (auto& slot : coinMove) {
        engine::GameObject* coin = engine::Object::Instantiate(imgCoinMove, posCoin.get());
        if (!coin) {
            engine::Debug::LogError("GameManager: no coin template");
            return;
        }
        // The coin's Awake has already put it at its burst point: only the scale is set here.
        coin->transform()->SetLocalScale(engine::Vector3::one());
        slot = coin->GetComponent<CoinMoveUI>();
    }
    isCreateCoin = true;
}

void GameManager::SetCoinMove() {
    for (const auto& coin : coinMove) {
        if (!coin) continue;
        // Each coin's move is set up before the object is activated; empty slots are passed over.
        coin->SetCoinMove();
        coin->gameObject()->SetActive(true);
    }
}

}  // namespace game
