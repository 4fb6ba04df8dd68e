#pragma once

namespace app {

// Adds the dump's "leaderboard" section: whether the panel is shown and scrolling, the scroll
// time left and the last drawn climb, the rows as shown from the bottom (rank and name labels),
// the player's marker label and stored rank, and the stored next list (null when there is none
// or it cannot be read).
void RegisterLeaderboardDump();

}  // namespace app
