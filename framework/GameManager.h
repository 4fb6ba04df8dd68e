#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "battles/TypeShowBuff.h"
#include "engine/render/Texture.h"
#include "framework/GameFSM.h"
#include "framework/LevelConstraint.h"
#include "framework/LevelResult.h"
#include "framework/Profile.h"
#include "framework/SizeBalloon.h"
#include "framework/TextureSkin.h"
#include "framework/ZephyrDataLevel.h"

namespace engine {
class Button;
class Image;
class Transform;
}  // namespace engine

namespace game {

class CameraController;
class CoinMoveUI;
class DataColor;
class DataConversation;
class DataMapSwitches;
class DataMuscleUp;
class DataGacha;
class DataUpgrade;
class LevelManager;
class PlayerDataManager;
class UiController;
class UiMainLobby;

// The hub of the master scene, one per run: the game state machine, the wallet, the level record,
// the play-scene switches, the end of a level, saving, and the values the play scenes, screens
// and battles hand to each other.
class GameManager : public engine::Component {
public:
    static constexpr int kCoinSlots = 10;

    static inline engine::Ref<GameManager> Instance;  // the one created last, while it exists

    GameFSM& GameStateController() const { return *gameStateController; }
    game::Profile Profile;  // the wallet
    // The level record, read when the manager is created.
    ILevelInfo& DataLevel() const { return *dataLevel; }
    int CurrentLevel() const { return dataLevel->GetCurrentLevel(); }
    game::PlayerDataManager* PlayerDataManager() const;
    // From the start of a scene switch until the new scene's level manager registers; the state
    // machine is not ticked meanwhile.
    bool IsLevelLoading() const { return isLevelLoading; }

    // Set with the master scene.
    std::shared_ptr<game::LevelConstraint> levelConstraint;
    engine::Ref<game::UiController> UiController;
    engine::Ref<CameraController> MainCamera;
    std::shared_ptr<game::DataMuscleUp> DataMuscleUp;
    std::shared_ptr<game::DataUpgrade> DataUpgrade;
    std::shared_ptr<game::DataGacha> DataGacha;  // the pet and wing catalogue
    std::shared_ptr<game::DataConversation> DataConversation;
    std::shared_ptr<game::DataColor> dataColor;
    std::shared_ptr<game::DataMapSwitches> dataMapSwitches;  // what each map's set-up switches
    engine::Ref<engine::Button> btnWeightLifting;
    engine::Ref<engine::Button> btnSellMuscle;
    engine::Ref<engine::GameObject> objTxtTabGrow;
    engine::Ref<engine::Image> imgCooldown;
    engine::Ref<engine::Transform> posCoin;  // where the flying coins start
    engine::Ref<engine::GameObject> objMap;
    engine::Ref<engine::GameObject> objMapCity;
    engine::Ref<engine::GameObject> objMapAll;
    engine::Ref<engine::GameObject> objFx;

    // The level manager that registered last.
    engine::Ref<game::LevelManager> LevelManager;

    // Flying coins.
    std::array<engine::Ref<CoinMoveUI>, kCoinSlots> coinMove;
    const engine::Prefab* imgCoinMove = nullptr;  // the coin template
    bool isCreateCoin = false;

    bool isVibration = false;
    bool isPauseGame = false;

    // Values passed between scenes.
    int idModel = 0;
    float blendValue = 0;
    engine::Texture skinLifting;
    bool isChangeToMapLifting = false;
    bool isScaleMin = false;
    bool isChangeMapMatching = false;
    bool isRevive = false;
    bool isReviveRacing = false;
    // The lose screen's boost for a race revive, drawn when it opens.
    TypeShowBuff typeBuffReiveRacing = TypeShowBuff::X2_Balloon;
    std::string moneyEndGame = "0";
    std::vector<TextureSkin> skins;
    std::vector<std::string> nameAi;
    std::vector<SizeBalloon> sizeBalloon;
    int indexsize = 0;
    float maxSizeBalloon = 0;
    engine::Ref<engine::GameObject> objAiPk;

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // Play-scene switches: build index 2 the gym, 3 matching, 4 battle and race, 5 the open world.
    void LoadSceneLifting();
    void LoadLevelMatching();
    void LoadLevelRacing();
    void LoadSceneAll();
    // The switch to the play scene of `buildIndex` behind the loading screen; the ones above call it.
    void LoadScene(int buildIndex);

    // Completes a scene switch: (re)enters LOBBY and closes the loading screen.
    void RegisterLevelManager(game::LevelManager* levelManager);
    // "tap_to_play", then IN_GAME.
    void StartLevel();
    // After `delayTime` seconds of game time: the battle clock hides and the level ends.
    void DelayedEndgame(LevelResult result, float delayTime);
    // END_GAME, then on a win the level is raised (so the screen and event see the level played).
    void EndLevel(LevelResult result);
    void IncreaseLevel();
    // Saves the gym body when the gym is loaded; nothing else and nowhere else.
    void SaveData();

    void SetMatching(float size, const std::string& nameCharacter);
    float GetSizeBalloonAi() const;  // the entry at indexsize
    void SetSizeCharacter(float size);
    void SetMaxSizeBalloon();

    void AddMoneyUi(CoinMoveUI* coin);  // into the first empty slot, if any
    void CreateCoinMove();
    void SetCoinMove();

    // The lobby HUD of the screen registry, or null.
    UiMainLobby* MainLobby() const;
    // The screen registry of the running game; null before the game manager exists.
    static game::UiController* Screens();

private:
    engine::Routine DelayEndgame(LevelResult result, float delayTime);

    std::unique_ptr<GameFSM> gameStateController;
    std::unique_ptr<ZephyrDataLevel> dataLevel;
    bool isLevelLoading = false;
};

}  // namespace game
