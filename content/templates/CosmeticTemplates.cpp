/*
 * Turns the pet entries of gacha.json and the mask paths of skins.json into object builders
 * registered under those same paths. Each builder holds its own copy of the path, so it outlives
 * the loaded table, and cuts the object's name out of it when it runs. If one table does not load,
 * its templates are left out and the other table is still processed.
 */
#include "content/templates/CosmeticTemplates.h"

#include <memory>
#include <string>

#include "content/ContentData.h"
#include "economy/DataGacha.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerJson.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Renderer.h"
#include "gameplay/DataTextureSkin.h"
#include "gameplay/Pet.h"

namespace game {
namespace {

constexpr float kPetRoam = 3.0f;  // how far a pet of a figure at scale 1 roams from it
constexpr float kPetRadius = 0.3f;

// Parsed on the first call and kept, so the pets share one controller. A failed parse is logged
// once and its null is kept as well: later calls return null without trying again.
std::shared_ptr<const engine::AnimatorController> PetController() {
    static std::shared_ptr<const engine::AnimatorController> controller = [] {
        std::string error;
        auto loaded = engine::AnimatorControllerFromJsonText(ContentData::Text("anim_pet.json"), error);
        if (!loaded) engine::Debug::LogError("Content table anim_pet.json: " + error);
        return loaded;
    }();
    return controller;
}

engine::GameObject* BuildPet(const std::string& path) {
    // "Pets/Pet00" gives "Pet00". Without a slash, find returns npos and npos + 1 wraps to 0, so
    // the whole path becomes the name.
    engine::GameObject* root = engine::GameObject::Create(path.substr(path.find('/') + 1));
    root->tag = "Pet";
    auto* body = root->AddComponent<engine::CharacterController>();
    body->radius = kPetRadius;
    engine::GameObject* model = engine::GameObject::Create("Model", root->transform());
    model->AddComponent<engine::MeshRenderer>()->materials.emplace_back();
    model->AddComponent<engine::Animator>(PetController());
    root->AddComponent<Pet>()->maxDistanceFromOwner = kPetRoam;
    return root;
}

engine::GameObject* BuildMask(const std::string& path) {
    engine::GameObject* root = engine::GameObject::Create(path.substr(path.find('/') + 1));
    root->AddComponent<engine::MeshRenderer>()->materials.emplace_back();
    return root;
}

}  // namespace

void RegisterCosmeticTemplates() {
    if (const auto gacha = ContentData::Load<DataGacha>("gacha.json"))
        for (const ItemGacha& pet : gacha->itemGachaPets)
            engine::Resources::Register(pet.obj, [path = pet.obj] { return BuildPet(path); });
    if (const auto skins = ContentData::Load<DataTextureSkin>("skins.json"))
        for (const std::string& path : skins->masks) engine::Resources::Register(path, [path] { return BuildMask(path); });
}

}  // namespace game
