#include "screens/UiWin.h"

namespace game {

// LATER(endgame): the payout, the multiplier bar and the reward track.
void UiWin::Init(int /*gold*/) {}

}  // namespace game
