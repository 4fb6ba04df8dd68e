#pragma once

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class UiController;

// The PK challenge's walker info popup and status notice, given to the registry.
void BuildPkPopups(UiController& registry, engine::Transform* canvas);

}  // namespace game
