/*
 * Puts the gacha stands and two ground guides into the open world and gives them to the scene's
 * MobManager. A constant table describes the stands, and BuildStand() turns each row into an
 * object with a trigger zone, a keeper's mesh and the draw settings. The guides are placed from
 * the same table and the gym's position. The stored tutorial state decides whether the stand
 * tutorial is on.
 */
#include "content/scenes/Stands.h"

#include "battles/MMapGuide.h"
#include "battles/MobManager.h"
#include "battles/NpcGacha.h"
#include "content/scenes/PlayScene.h"
#include "engine/core/GameObject.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "framework/PlayerDataManager.h"
#include "gameplay/BalloonRacingController.h"

namespace game {
namespace {
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

constexpr float kZoneRadius = 2.5f;

// One row of the stand table. The three chances are percentages that add up to 100 in each row,
// such as 2 + 18 + 80 or 30 + 70 + 0; keep that sum when changing one.
struct Stand {
    const char* name;
    const char* mesh;
    Vector3 at;
    TypeEquipment kind;
    float legend, rare, common;
    int price;
    bool isVideo;
};
// The pet stand must stay first, because the first guide takes its position from index 0.
const Stand kStands[] = {
    {"npcGachaPet", "npc_gacha_pet", {-5, 0, 6}, TypeEquipment::Pet, 2, 18, 80, 100, false},
    {"npcGachaWing", "npc_gacha_wing", {4, 0, 0}, TypeEquipment::Wing, 2, 18, 80, 100, false},
    {"npcGachaVip", "npc_gacha_vip", {-4, 0, -6}, TypeEquipment::Pet, 30, 70, 0, 300, true},
};
const Vector3 kGymGuide{0, 0, -12};  // the open world's gym zone

NpcGacha* BuildStand(Transform* parent, const Stand& stand) {
    GameObject* object = GameObject::Create(stand.name, parent);
    object->transform()->SetPosition(stand.at);
    auto* zone = object->AddComponent<engine::SphereCollider>();
    // A trigger reports who enters without blocking the way.
    zone->isTrigger = true;
    zone->radius = kZoneRadius;
    GameObject::Create("Keeper", object->transform())->AddComponent<engine::SkinnedMeshRenderer>()->mesh = stand.mesh;
    auto* gacha = object->AddComponent<NpcGacha>();
    gacha->typeEquipment = stand.kind;
    gacha->percentLegend = stand.legend;
    gacha->percentRare = stand.rare;
    gacha->percentCommon = stand.common;
    gacha->numberGem = stand.price;
    gacha->isVideo = stand.isVideo;
    return gacha;
}

// The guide stands at its destination, with the line renderer on a child of its own.
MMapGuide* BuildGuide(const char* name, Transform* parent, const Vector3& at) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform()->SetPosition(at);
    auto* guide = object->AddComponent<MMapGuide>();
    guide->groundGuide = GameObject::Create("groundGuide", object->transform())->AddComponent<engine::LineRenderer>();
    return guide;
}

}  // namespace

// Every stand starts with isTut off: only the stand tutorial's end would clear a scene's flag.
// The stand tutorial runs until its end is stored, so a player who left before the first claim
// meets it again.
void BuildWorldStands(const PlayScene& scene) {
    MobManager* mobs = scene.controller ? scene.controller->mobManager.get() : nullptr;
    // Without a controller or a MobManager there is nothing to own the stands, so none are built.
    if (!mobs) return;
    PlayerDataManager* store = PlayerDataManager::Instance;
    // Needs both a store and a stored value of 0; with no store the tutorial stays off.
    mobs->isTutGacha = store && store->GetTutGacha() == 0;
    Transform* stands = GameObject::Create("Stands")->transform();
    for (const Stand& stand : kStands) mobs->npcGachas.emplace_back(BuildStand(stands, stand));
    Transform* guides = GameObject::Create("Guides")->transform();
    // The order counts: index 0 is the guide to the pet stand, index 1 the one to the gym.
    mobs->mMapGuides = {BuildGuide("mMapGuide0", guides, kStands[0].at), BuildGuide("mMapGuide1", guides, kGymGuide)};
}

}  // namespace game
