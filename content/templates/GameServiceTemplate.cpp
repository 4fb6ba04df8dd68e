/*
 * Registers a builder for an object carrying GameService. The key is read from the class's own
 * singletonAttribute, so the two cannot drift apart.
 */
#include "content/templates/GameServiceTemplate.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "services/GameService.h"

namespace game {
namespace {

engine::GameObject* BuildGameService() {
    engine::GameObject* root = engine::GameObject::Create("GameService");
    root->AddComponent<GameService>();
    return root;
}

}  // namespace

void RegisterGameServiceTemplate() {
    engine::Resources::Register(std::string(GameService::singletonAttribute.Name()), BuildGameService);
}

}  // namespace game
