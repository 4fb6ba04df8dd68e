/*
 * Places the trigger zones through which the player leaves a map and makes the player's figure
 * able to walk. Both zone builders equip the figure through MakeWalker, then add tagged trigger
 * boxes under one root. The gym also gets its door position, hint markers and a hold reader on the
 * lifting button. The battle's pump button stands apart and needs no scene data.
 */
#include "content/scenes/Zones.h"

#include <string>

#include "content/scenes/PlayScene.h"
#include "content/scenes/SceneLayout.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameManager.h"
#include "gameplay/BalloonRacingController.h"
#include "gameplay/ButtonHold.h"
#include "gameplay/Player.h"
#include "gameplay/PlayerController.h"

namespace game {
namespace {
using engine::GameObject;
using engine::Transform;
using engine::Vector3;
namespace layout = scene_layout;

constexpr float kWalkSpeed = 6.0f;
constexpr Vector3 kGymDoorOut{0, 0, -4};
constexpr Vector3 kGymPumpZone{0, 1, -12};
constexpr Vector3 kWorldGymZone{0, 1, -12};
constexpr Vector3 kWorldPumpZone{-12, 1, 0};
// Zones are centred at y 1 and are 2 tall, so they span 0 to 2 above the ground, 8 wide and 2
// deep.
constexpr Vector3 kZoneSize{8, 2, 2};
constexpr Vector3 kNameLabel{0, 2.6f, 0};
constexpr engine::Vector2 kPumpButtonSize{320, 320};

GameObject* Marker(const std::string& name, Transform* parent, const Vector3& position) {
    GameObject* marker = GameObject::Create(name, parent);
    marker->transform()->SetLocalPosition(position);
    // Starts hidden. A marker has no collider, so walking onto it triggers nothing.
    marker->SetActive(false);
    return marker;
}

// A trigger box the walking figure switches scenes through, by its tag.
GameObject* Zone(const std::string& tag, Transform* parent, const Vector3& position) {
    GameObject* zone = GameObject::Create("Zone" + tag, parent);
    zone->tag = tag;
    zone->transform()->SetLocalPosition(position);
    auto* box = zone->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = kZoneSize;
    return zone;
}

// The character controller and the walking component on a figure, with its name label.
PlayerController* MakeWalker(BalloonRacingController& controller, Player& figure, bool labelShown) {
    GameObject* body = figure.gameObject();
    engine::CharacterController* character = AddWalkingBody(*body);
    auto* walker = body->AddComponent<PlayerController>();
    walker->character = character;
    walker->speed = kWalkSpeed;
    GameObject* label = GameObject::Create("objUI", figure.transform());
    label->transform()->SetLocalPosition(kNameLabel);
    walker->txtName = GameObject::Create("txtName", label->transform())->AddComponent<engine::Text>();
    walker->objUI = label;
    label->SetActive(labelShown);
    // BuildWorldWalkers reads this field for the bot manager's character, so in the open world
    // this has to run before it.
    controller.playerController = walker;
    return walker;
}

}  // namespace

void BuildGymZones(const PlayScene& scene) {
    BalloonRacingController* controller = scene.controller;
    Player* figure = controller ? controller->player.get() : nullptr;
    if (!figure) return;
    Transform* root = GameObject::Create("Zones")->transform();
    PlayerController* walker = MakeWalker(*controller, *figure, false);
    GameObject* door = GameObject::Create("posOut", root);
    door->transform()->SetLocalPosition(kGymDoorOut);
    walker->posOut = door->transform();
    Zone("Pump", root, kGymPumpZone);
    // The door comes first, then the pump, at the same positions as posOut and the Pump zone, so
    // the markers stay on their targets.
    controller->objZones = {Marker("objZoneOut", root, kGymDoorOut), Marker("objZonePump", root, kGymPumpZone)};
    // Optional: with no game manager or no lifting button the zones are still built and the hold
    // reader is left out.
    if (GameManager* manager = GameManager::Instance; manager && manager->btnWeightLifting)
        manager->btnWeightLifting->gameObject()->AddComponent<ButtonHold>()->typeMap = TypeMap::Lifting;
}

void BuildOpenWorldZones(const PlayScene& scene) {
    Player* figure = scene.controller ? scene.controller->player.get() : nullptr;
    if (!figure) return;
    Transform* root = GameObject::Create("Zones")->transform();
    // The name label shows in the open world, while the gym builds it hidden.
    MakeWalker(*scene.controller, *figure, true);
    Zone("Gym", root, kWorldGymZone);
    Zone("Pump", root, kWorldPumpZone);
}

void BuildBattleTouch() {
    Transform* canvas = layout::ScreenCanvas("PumpCanvas", nullptr, 0)->transform();
    engine::Image* button =
        layout::Picture("imgHold", canvas, {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 200}, kPumpButtonSize}, "btn_pump_up");
    auto* reader = button->gameObject()->AddComponent<ButtonHold>();
    reader->typeMap = TypeMap::BalloonRacing;
    reader->imgHold = button;
    // Pressed picture first, released second. Both take the button's own size, so swapping them
    // does not change it, and the image starts on the released one.
    reader->sprites = {engine::Sprite{"btn_pump_down", kPumpButtonSize}, engine::Sprite{"btn_pump_up", kPumpButtonSize}};
}

}  // namespace game
