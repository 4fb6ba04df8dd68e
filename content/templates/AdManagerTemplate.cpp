/*
 * Registers the builder of the advert object. AdManager goes on the root first, then
 * MediationController on a child of it, so the facade already exists when the adapter is added.
 */
#include "content/templates/AdManagerTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "services/AdManager.h"
#include "services/MediationController.h"

namespace game {
namespace {

engine::GameObject* BuildAdManager() {
    engine::GameObject* root = engine::GameObject::Create("AdManager");
    root->AddComponent<AdManager>();
    engine::GameObject::Create("MediationController", root->transform())->AddComponent<MediationController>();
    return root;
}

}  // namespace

void RegisterAdManagerTemplate() { engine::Resources::Register("AdManager", BuildAdManager); }

}  // namespace game
