#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// Builds the master canvas's global leaderboard panel, closed, on a canvas of its own above the
// lobby HUD: eight ranked rows in a masked view, the player's marker, the next buttons and the
// end effects. Called inside the master scene's build scope; returns the panel for the registry.
engine::GameObject* BuildBxhGlobal(engine::Transform* canvas);

}  // namespace game
