#pragma once

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class LuckyWheel;
class UiController;

// Builds the master canvas's lucky wheel, closed: the wheel with its eight slot views (slot i
// 45 * i degrees clockwise from the pointer at the top), the free-spin button with its countdown,
// the advert-spin button with the spins left today, the spin bar with its marker and one
// milestone cell per milestone of the wheel's table, and the close button. Hands it to the
// registry. Called inside the master scene's build scope.
LuckyWheel* BuildLuckyWheel(UiController& registry, engine::Transform* canvas);

}  // namespace game
