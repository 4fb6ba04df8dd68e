/*
 * Registers the master scene and builds the objects it starts with. BuildMasterScene is passed to
 * the scene manager as a callback and works in dependency order: player data, then the screens,
 * tutorial, touch controls and camera, and last the GameManager, which is given pointers to what
 * the earlier steps made. The registry returned by BuildMasterCanvas links the steps, since the
 * lobby, tutorial and touch builders all take it. Data tables are found by file name, so a renamed
 * content file must be renamed here too.
 */
#include "content/scenes/MasterScene.h"

#include <memory>
#include <string_view>

#include "content/ContentData.h"
#include "content/scenes/GymScene.h"
#include "content/scenes/LobbyHud.h"
#include "content/scenes/MasterCanvas.h"
#include "content/scenes/SceneLayout.h"
#include "content/scenes/TutorialHints.h"
#include "content/templates/TouchInputTemplate.h"
#include "economy/DataGacha.h"
#include "economy/DataLuckyWheel.h"
#include "economy/DataUpgrade.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "framework/CameraController.h"
#include "framework/DataColor.h"
#include "framework/DataConversation.h"
#include "framework/DataTexture.h"
#include "framework/GameManager.h"
#include "framework/PlayerDataManager.h"
#include "framework/PrefabStorage.h"
#include "framework/SaveData.h"
#include "framework/SceneIndex.h"
#include "gameplay/DataMapSwitches.h"
#include "gameplay/DataMuscleUp.h"
#include "gameplay/DataTextureSkin.h"
#include "screens/DataRewardEndGame.h"
#include "screens/UiController.h"
#include "screens/UiMainLobby.h"
#include "screens/UiTop.h"
#include "services/DataNotification.h"
#include "services/NotificationManager.h"

namespace game {
namespace {
using engine::GameObject;

CameraController* BuildMainCamera() {
    GameObject* object = GameObject::Create("Main Camera");
    object->tag = "MainCamera";
    auto* controller = object->AddComponent<CameraController>();
    // Controller and camera share one object, and the controller keeps a direct pointer to the
    // camera. The controller is what is returned, because the game manager stores that.
    controller->Camera = object->AddComponent<engine::Camera>();
    // The play scenes' virtual cameras place it; a switch between them blends over a second.
    object->AddComponent<engine::CameraBrain>()->defaultBlend = {engine::BlendStyle::EaseInOut, 1.0f};
    return controller;
}

void BuildNotificationManager() {
    auto* reminder = GameObject::Create("NotificationManager")->AddComponent<NotificationManager>();
    reminder->data = ContentData::Load<DataNotification>("DataNotification.json");
}

void BuildPrefabStorage() {
    GameObject* storage = GameObject::Create("PrefabStorage");
    auto* prefabs = storage->AddComponent<PrefabStorage>();
    GameObject* fxWin = GameObject::Create("fxWinPrefab", storage->transform());
    // The effect object serves as a template inside the scene, so it stays switched off itself
    // while the storage points at it.
    fxWin->SetActive(false);
    prefabs->fxWinPrefab = fxWin;
}

template <class Asset>
std::shared_ptr<Asset> FromText(std::string_view table) {
    // For types that offer a static FromJson: the text is parsed into a value, which then
    // initialises the shared object. ContentData::Load is used for the other tables.
    return std::make_shared<Asset>(Asset::FromJson(ContentData::Text(table)));
}

std::shared_ptr<game::DataTexture> CurrencyIcons() {
    auto icons = std::make_shared<game::DataTexture>();
    icons->IconCoin = "icon/coin";
    icons->IconCoinLuckyWheel = "icon/coin_wheel";
    // Position carries the meaning here: entry 0 is the key that is on, entry 1 the key that is
    // off.
    icons->ListIconSprKey = {"icon/key_on", "icon/key_off"};
    return icons;
}

// The player data component comes first: the game manager reads the level record through it
// when it is created.
void BuildMasterScene(engine::Scene&) {
    GameObject* data = GameObject::Create("PlayerDataManager");
    auto* playerData = data->AddComponent<PlayerDataManager>();
    playerData->DataTextureSkin = ContentData::Load<game::DataTextureSkin>("skins.json");
    playerData->DataTexture = CurrencyIcons();
    playerData->DataRewardEndGame = ContentData::Load<game::DataRewardEndGame>("reward_end_game.json");
    playerData->DataLuckyWheel = ContentData::Load<game::DataLuckyWheel>("lucky_wheel.json");
    data->AddComponent<game::SaveData>();

    UiController* registry = BuildMasterCanvas();
    // The lobby HUD is built outside BuildMasterCanvas, so its pointer is stored here, before the
    // tutorial and touch builders receive the registry.
    registry->UiMainLobby = BuildLobbyHud(*registry);
    BuildTutorial(*registry);
    BuildTouchControls(*registry);
    CameraController* camera = BuildMainCamera();
    BuildPrefabStorage();
    BuildNotificationManager();

    // The fields below are filled only after AddComponent has returned, so code that runs while
    // the component is being created cannot count on them.
    auto* manager = GameObject::Create("GameManager")->AddComponent<GameManager>();
    manager->levelConstraint = std::make_shared<LevelConstraint>();
    manager->levelConstraint->startIndexes = {scene_index::kGym};  // the levels are the play scenes
    manager->UiController = registry;
    // Registers the coin template if this is the first request for it, and hands over the prefab
    // rather than a coin in the scene.
    manager->imgCoinMove = FlyingCoinTemplate();
    // Without a currency bar posCoin keeps its default value, so code that uses it has to allow
    // for that.
    if (registry->UiTop) manager->posCoin = registry->UiTop->transform();  // coins fly in the bar's space
    manager->MainCamera = camera;
    manager->DataMuscleUp = ContentData::Load<game::DataMuscleUp>("weights.json");
    manager->DataUpgrade = ContentData::Load<game::DataUpgrade>("upgrades.json");
    manager->DataGacha = ContentData::Load<game::DataGacha>("gacha.json");
    manager->DataConversation = FromText<game::DataConversation>("DataConversation.json");
    manager->dataColor = FromText<DataColor>("DataColor.json");
    manager->dataMapSwitches = ContentData::Load<game::DataMapSwitches>("map_switches.json");
}

}  // namespace

// Hands over the builder together with its build index and name; the objects above are made only
// when that callback runs.
void RegisterMasterScene() { engine::SceneManager::RegisterScene(scene_index::kMaster, "Master", BuildMasterScene); }

}  // namespace game
