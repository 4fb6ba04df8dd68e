#pragma once

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class UiController;

// The gym's offer popup with its five panels, the two boosters, the eight bubbles and the five
// boost cooldown icons, given to the registry.
void BuildBoostOffers(UiController& registry, engine::Transform* canvas);

}  // namespace game
