#pragma once

namespace game {

class UiController;
}  // namespace game

namespace engine {
struct Prefab;
}

namespace game {

// Builds the master scene's screen canvas: the registry, the currency bar, the matching screen,
// the loading panel and stand-in popups for the screens the registry opens that have no content
// of their own yet.
// Called inside the master scene's build scope; returns the registry.
UiController* BuildMasterCanvas();

// The flying coin of the sell effect, registered on first use.
const engine::Prefab* FlyingCoinTemplate();

}  // namespace game
