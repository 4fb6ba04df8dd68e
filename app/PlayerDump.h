#pragma once

namespace app {

// Adds the dump's "player" section: the gym figure's muscle, money, scale, growth tier, model,
// weights, height and skin (null when no figure is loaded).
void RegisterPlayerDump();

}  // namespace app
