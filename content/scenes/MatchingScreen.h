#pragma once

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class UiController;

// Builds the master canvas's matching screen, hidden, and hands it to the registry: the search's
// waiting, count and countdown labels and six contestant cards (the player's and five bots').
void BuildMatchingScreen(UiController& registry, engine::Transform* canvas);

}  // namespace game
