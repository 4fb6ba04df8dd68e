/*
 * Assembles the chest as one root object with a trigger collider, and hangs the lid, the fill bar
 * and the claim burst under it so that they follow the chest. The ChestReward component on the
 * root receives a pointer to each of those parts. The player figure is only tagged here, not
 * built, so the controller must already hold its player when this runs.
 */
#include "content/scenes/MoneyChest.h"

#include "content/scenes/PlayScene.h"
#include "economy/ChestReward.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/BalloonRacingController.h"
#include "gameplay/Player.h"

namespace game {
namespace {
using engine::GameObject;
using engine::Vector3;

constexpr Vector3 kChestAt{3.5f, 0.5f, -4};
constexpr Vector3 kChestSize{1.5f, 1, 1.5f};
constexpr Vector3 kLidAt{0, 0.5f, 0};
constexpr Vector3 kLidClosed{180, 0, -180};
constexpr Vector3 kFillAt{0, 1.6f, 0};
constexpr float kBurstSeconds = 1.0f;

engine::Image* FillDisplay(GameObject& chest) {
    GameObject* holder = GameObject::Create("objCanvas", chest.transform());
    holder->transform()->SetLocalPosition(kFillAt);
    // World space places the bar in the scene at the chest instead of on the screen, so its size
    // of 1.2 by 0.2 is in scene units, not pixels.
    holder->AddComponent<engine::Canvas>()->renderMode = engine::RenderMode::WorldSpace;
    engine::RectTransform::Of(*holder)->SetSizeDelta({1.2f, 0.2f});
    GameObject* fill = GameObject::Create("imgCooldown", holder->transform());
    engine::RectTransform::Of(*fill)->SetSizeDelta({1.2f, 0.2f});
    auto* image = fill->AddComponent<engine::Image>();
    image->sprite.name = "bar_chest";
    image->type = engine::ImageType::Filled;
    image->fillMethod = engine::FillMethod::Horizontal;
    return image;
}

}  // namespace

void BuildMoneyChest(const PlayScene& scene) {
    // With no controller or no player the chest is still built in full, but no figure gets the
    // claim tag.
    Player* figure = scene.controller ? scene.controller->player.get() : nullptr;
    if (figure) figure->gameObject()->tag = ChestReward::kClaimTag;
    GameObject* object = GameObject::Create("ChestReward");
    object->transform()->SetPosition(kChestAt);
    auto* box = object->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = kChestSize;
    auto* chest = object->AddComponent<ChestReward>();
    GameObject* lid = GameObject::Create("objLid", object->transform());
    lid->transform()->SetLocalPosition(kLidAt);
    lid->transform()->SetLocalEulerAngles(kLidClosed);
    chest->obj = lid;
    chest->imgCooldown = FillDisplay(*object);
    auto* burst = GameObject::Create("fxClaim", object->transform())->AddComponent<engine::ParticleSystem>();
    // The burst neither starts at load nor repeats, so each play gives one run of a second.
    burst->playOnAwake = false;
    burst->loop = false;
    burst->duration = kBurstSeconds;
    chest->fxClaim = burst;
}

}  // namespace game
