#pragma once

namespace app {

// Adds the dump's reward sections:
// - "wheel": the lucky wheel (shown, spinning, its angle, the slot drawn and the one under the
//   pointer, the stored unpaid slot, the free spin (usable, the first one still unused, the
//   seconds left, counting, the clock label and whether it shows), the advert spins (usable, left
//   today, label), the spins ever made, the bar's fill, the milestones and the slot views);
// - "chests": the gym's money chest (null off the gym: money, per tick, timer, fill, lid) and the
//   key-chest screen (shown, keys, key icons shown, key adverts, prize out, its buttons, the prize
//   and each chest's state);
// - "gift": the gift button, the stored gift time and whether no gift was taken this run.
void RegisterRewardsDump();

}  // namespace app
