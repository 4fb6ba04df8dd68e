#pragma once

namespace app {

// Adds the dump's "boosts" section: the gym figure's running boosts with their seconds left, the
// mode controller's boost and offer flags and timers, the offers on screen (the popup panel, the
// booster with its time left, the bubbles with their positions) and the cooldown icons shown with
// their labels (null off the play maps).
void RegisterBoostDump();

}  // namespace app
