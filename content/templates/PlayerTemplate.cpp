/*
 * Builds the player's figure and places it in the gym or the open world. Registration stores
 * builders under resource paths; BuildFigure later loads the figure's path, instantiates it under
 * a scene root and hands its Player to the scene's controller, so registration has to come before
 * either scene is built. The figure holds parallel lists with one entry per body variant, and its
 * single fields start out pointing at entry 0. The gym then adds controls, height markers and
 * cameras beside the figure, while the open world takes the figure alone.
 */
#include "content/templates/PlayerTemplate.h"

#include <memory>
#include <string>

#include <fmt/format.h>

#include "content/ContentData.h"
#include "content/scenes/PlayScene.h"
#include "content/scenes/SceneLayout.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerJson.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameManager.h"
#include "gameplay/BalloonRacingController.h"
#include "gameplay/DataMuscleSetting.h"
#include "gameplay/DataMuscleUp.h"
#include "gameplay/DataTextureSkin.h"
#include "framework/PlayerDataManager.h"
#include "gameplay/Player.h"
#include "gameplay/UiMuscleUp.h"
#include "screens/UiMainLobby.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
namespace layout = scene_layout;

constexpr const char* kPlayerPath = "Characters/Player";
constexpr const char* kGainTextPath = "UI/UiMuscleUp";
constexpr const char* kBaseMap = "_BaseMap";
constexpr float kHeightMarkerY = 2.78f;  // a slim body at scale 1 reads 5.38 ft
constexpr float kCameraHold = 2.0f;      // seconds the lifting camera holds after a lift
constexpr Vector3 kGymCameraAt{0, 4.0f, 9.0f};

// The JSON is parsed once and the result shared by every body variant and by
// FigureAnimatorController. A failed parse is logged and its null kept, so later calls do not
// retry.
std::shared_ptr<const engine::AnimatorController> FigureController() {
    static std::shared_ptr<const engine::AnimatorController> controller = [] {
        std::string error;
        auto loaded = engine::AnimatorControllerFromJsonText(ContentData::Text("anim_player.json"), error);
        if (!loaded) engine::Debug::LogError("Content table anim_player.json: " + error);
        return loaded;
    }();
    return controller;
}

// Without the skin table the body gets an empty texture and the figure is still built.
engine::Texture DefaultSkin() {
    auto skins = ContentData::Load<DataTextureSkin>("skins.json");
    return skins ? skins->GetSkin(DataTextureSkin::kDefaultSkin) : engine::Texture{};
}

Transform* Anchor(const std::string& name, Transform* parent, const Vector3& position) {
    Transform* anchor = GameObject::Create(name, parent)->transform();
    anchor->SetLocalPosition(position);
    return anchor;
}

// One body: its animator on the variant's root, the mesh, the face and the anchors below.
void BuildVariant(Player& player, int index) {
    // Each call appends one entry to each of the figure's per-variant lists, so the same index
    // selects the animator, mesh, face and anchors of one body. An addition here must keep the
    // lists equally long.
    GameObject* root = GameObject::Create(fmt::format("RobBig{}", index), player.transform());
    player.animtorRobBigs.emplace_back(root->AddComponent<engine::Animator>(FigureController()));

    auto* body = GameObject::Create("Body", root->transform())->AddComponent<engine::SkinnedMeshRenderer>();
    body->mesh = fmt::format("body_robbig_{}", index);
    if (index == 1) body->blendShapeNames = {"Bulk"};
    body->materials.emplace_back().SetTexture(kBaseMap, DefaultSkin());
    player.skinnedMeshRobBig.emplace_back(body);

    auto* face = GameObject::Create("Face", root->transform())->AddComponent<engine::MeshRenderer>();
    face->materials.emplace_back().SetTexture(kBaseMap, {"emoji_smile"});
    player.faceRenders.emplace_back(face);

    // Moves the hands outwards and the wings backwards for thicker bodies, leaving the heights as
    // they are. Index 2 gives 1.3: hands at x 0.585 and -0.585, wings at z -0.39.
    const float bulk = 1.0f + 0.15f * static_cast<float>(index);
    player.posItemWeightRights.emplace_back(Anchor("HandR", root->transform(), {0.45f * bulk, 1.1f, 0.3f}));
    player.posItemWeightLefts.emplace_back(Anchor("HandL", root->transform(), {-0.45f * bulk, 1.1f, 0.3f}));
    player.posCreateWings.emplace_back(Anchor("Wing", root->transform(), {0, 1.5f, -0.3f * bulk}));
    player.pointHighScores.emplace_back(Anchor("PointHighScore", root->transform(), {0, 2.1f, 0}));
    // Only variant 0 starts active, the same one BuildPlayer selects through the front() entries.
    root->SetActive(index == 0);
}

GameObject* BuildPlayer() {
    GameObject* root = GameObject::Create("Player");
    auto* player = root->AddComponent<Player>();
    // Must run before the front() calls below, which need filled lists, and in ascending order, so
    // that list position and variant index agree.
    for (int i = 0; i < Human::kVariants; ++i) BuildVariant(*player, i);
    player->animatorUse = player->animtorRobBigs.front();
    player->skinnedMesh = player->skinnedMeshRobBig.front();
    player->faceRender = player->faceRenders.front();
    player->posCreateWing = player->posCreateWings.front();
    player->pointHighScore = player->pointHighScores.front();
    player->faceEmoijs = {{"emoji_smile"}, {"emoji_grin"}, {"emoji_strong"}, {"emoji_sweat"}, {"emoji_wink"}};
    // To one side and behind: negative z is the figure's back, where the wing anchors sit too.
    player->petOffset = {1.2f, 0, -0.8f};

    auto* smoke = GameObject::Create("fxSmoke", root->transform())->AddComponent<engine::ParticleSystem>();
    // Neither looping nor starting by itself, the smoke is a single burst that waits to be played.
    smoke->loop = false;
    smoke->playOnAwake = false;
    smoke->duration = 1.0f;
    player->fxSmoke = smoke;

    player->isGymer = true;
    player->muscleUp = ContentData::Load<DataMuscleSetting>("body_tiers.json");
    // Loaded while the figure is being built, so the gain text's path has to be registered by
    // then.
    player->UiMuscleUp = engine::Resources::Load(kGainTextPath);
    player->timer = kCameraHold;
    return root;
}

// Built without a parent and with empty words; the component refers to the Text on its own object,
// so the two are destroyed together.
GameObject* BuildGainText() {
    engine::Text* text = layout::Label("UiMuscleUp", nullptr, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {240, 80}}, "");
    auto* gain = text->gameObject()->AddComponent<UiMuscleUp>();
    gain->txtMuscleUp = text;
    return text->gameObject();
}

void RegisterWeightTemplates() {
    auto weights = ContentData::Load<DataMuscleUp>("weights.json");
    if (!weights) return;
    for (const DataMuscleUp::ItemWeight& weight : weights->itemWeights) {
        // An empty path cannot serve as a key, and a path that already resolves keeps its
        // template, so the first of two weights sharing an item path decides the look.
        if (weight.item.empty() || engine::Resources::Load(weight.item)) continue;
        const std::string look = weight.icon.name;
        const std::string name = weight.item.substr(weight.item.find_last_of('/') + 1);
        // Name and look are captured by value, because the weights table and the loop variables
        // are gone when the builder runs.
        engine::Resources::Register(weight.item, [name, look] {
            GameObject* object = GameObject::Create(name);
            object->AddComponent<engine::MeshRenderer>()->materials.emplace_back().SetTexture(kBaseMap, {look});
            return object;
        });
    }
}

// The height markers: their parent is scaled with the body by the figure, so it must not sit
// under the body itself.
void BuildHeightMarkers(Player& player, Transform* parent) {
    // Marker i belongs to body variant i. They all start at the same height, and objFt starts on
    // marker 0 to match the body that is active first.
    GameObject* markers = GameObject::Create("FtMarkers", parent);
    for (int i = 0; i < Human::kVariants; ++i)
        player.objFts.emplace_back(Anchor(fmt::format("objFt{}", i), markers->transform(), {0, kHeightMarkerY, 0}));
    player.objFt = player.objFts.front();
}

// The gym's main camera and the lifting camera that holds after a lift and then glides back to
// it, both in front of the figure, looking at it: pushing the stick up walks away from them.
void BuildCameras(Player& player, Transform* parent) {
    // Both cameras come from this one lambda, so they start at the same point with the same target
    // and switching between them begins without a jump.
    auto camera = [&](const char* name) {
        GameObject* object = GameObject::Create(name, parent);
        object->transform()->SetLocalPosition(kGymCameraAt);
        auto* rig = object->AddComponent<engine::VirtualCamera>();
        rig->lookAt = player.transform();
        return object;
    };
    player.mainCamera = camera("CameraLifting");
    GameObject* move = camera("CameraMove");
    // Left inactive so that only CameraLifting is live at the start.
    move->SetActive(false);
    player.cameraMove = move->transform();
}

// Under the master scene's screens, so that a popup covers the gym's controls.
constexpr int kGymCanvasOrder = -1;

// The gym's lift and sell controls, given to the game manager, which hands them to the figure.
// The figure's displays and the weight panel belong to the lobby HUD.
void BuildGymHud(Transform* parent) {
    Transform* canvas = layout::Element("GymHud", layout::ScreenCanvas("GymCanvas", parent, kGymCanvasOrder)->transform(),
                                        layout::kFullScreen)->transform();
    engine::Button* lift = layout::Control("btnWeightLifting", canvas, {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 260}, {300, 300}},
                                           "btn_lifting", "LIFT");
    engine::Image* cooldown = layout::Picture("imgCooldown", lift->transform(), layout::kFullScreen, "btn_lifting_fill");
    cooldown->type = engine::ImageType::Filled;
    // The fill covers the whole button; giving up raycasts lets the taps reach the button under
    // it.
    cooldown->raycastTarget = false;
    // Starts empty, so the button shows no cooldown before the first lift.
    cooldown->SetFillAmount(0);
    engine::Text* tapHint = layout::Label("objTxtTabGrow", canvas, {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 450}, {500, 80}}, "TAP TO GROW!");
    tapHint->transform()->SetLocalScale(Vector3::one() * 1.2f);  // the pulse runs between this and 1
    engine::Button* sell = layout::Control("btnSellMuscle", canvas, {{1, 0}, {1, 0}, {1, 0}, {-60, 260}, {260, 160}},
                                           "btn_sell", "SELL");
    // Without a game manager the controls are still built but handed to nobody. With one, these
    // four fields are overwritten unconditionally, so a newly built gym replaces the references to
    // an earlier gym's controls.
    if (GameManager* manager = GameManager::Instance) {
        manager->btnWeightLifting = lift;
        manager->btnSellMuscle = sell;
        manager->imgCooldown = cooldown;
        manager->objTxtTabGrow = tapHint->gameObject();
    }
}

}  // namespace

// Gives other code the same shared controller that the figure's bodies use, null included if the
// table did not parse.
std::shared_ptr<const engine::AnimatorController> FigureAnimatorController() { return FigureController(); }

void RegisterPlayerTemplates() {
    engine::Resources::Register(kGainTextPath, BuildGainText);
    engine::Resources::Register(kPlayerPath, BuildPlayer);
    RegisterWeightTemplates();
}

namespace {

// The figure from its template under `parent`, handed to the scene's controller.
Player* BuildFigure(const PlayScene& scene, Transform* parent) {
    GameObject* figure = engine::Object::Instantiate(engine::Resources::Load(kPlayerPath), parent);
    // A figure that could not be instantiated and one without a Player component are treated
    // alike: an error in the log and null for the caller.
    Player* player = figure ? figure->GetComponent<Player>() : nullptr;
    if (!player) {
        engine::Debug::LogError(fmt::format("No player figure template at {}", kPlayerPath));
        return nullptr;
    }
    // The controller is optional; without one the figure is only returned.
    if (scene.controller) scene.controller->player = player;
    return player;
}

}  // namespace

// The figure comes first because the markers and cameras are stored in its fields and the cameras
// aim at it; without it none of the extras are built. They hang under the "Gym" root as its
// siblings, so they do not inherit its movement or scale.
Player* BuildGymPlayer(const PlayScene& scene) {
    Transform* root = GameObject::Create("Gym")->transform();
    Player* player = BuildFigure(scene, root);
    if (!player) return nullptr;
    BuildGymHud(root);
    BuildHeightMarkers(*player, root);
    BuildCameras(*player, root);
    return player;
}

// Passes on BuildFigure's null when the template is missing, so callers have to check the result.
Player* BuildWorldPlayer(const PlayScene& scene) { return BuildFigure(scene, GameObject::Create("World")->transform()); }

}  // namespace game
