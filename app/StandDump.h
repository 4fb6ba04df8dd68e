#pragma once

namespace app {

// Adds the dump's "stands" section: the open world's gacha stands with their offer timers, the
// world's popup flag and timer the offers respect, and the ground guide lines with their corners;
// and its "matchingFigure" section: the matching map's walking figure, its model, dressing and the
// gate it is entering.
void RegisterStandDump();

}  // namespace app
