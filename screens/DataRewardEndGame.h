#pragma once

namespace game {

// The end-game reward track, held by the player data gateway. LATER(endgame): its list of
// rewards comes with the reward track screens.
class DataRewardEndGame {};

}  // namespace game
