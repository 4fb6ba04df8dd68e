#pragma once

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class UiController;
class UiUpgrade;

// Builds the master canvas's upgrade panel, closed: one row per upgrade kind (LiftingSpeed,
// XAir, MaxSizeBalloon, SpeedBalloon, InComeMoney, each named after its kind) with its label,
// price, money and advert buttons and maximum badge, and the close button. Hands it to the
// registry. Called inside the master scene's build scope.
UiUpgrade* BuildUpgradePanel(UiController& registry, engine::Transform* canvas);

}  // namespace game
