#pragma once

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class MoreGamePanel;
class UiController;

// Builds the master canvas's cross-promotion panel, closed: four tiles (AppInfoItem_1 to _4, each
// with its open button btnOpen, creative Icon, Name, Des and advert marker gAds), the back button
// and the close button. Hands it to the registry. Called inside the master scene's build scope.
MoreGamePanel* BuildMoreGamePanel(UiController& registry, engine::Transform* canvas);

}  // namespace game
