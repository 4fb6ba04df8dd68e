#pragma once

namespace engine {
class Transform;
}

namespace game {

class UiController;

// The win and lose screens and the reward popup, hidden, handed to the registry.
void BuildEndScreens(UiController& registry, engine::Transform* canvas);

}  // namespace game
