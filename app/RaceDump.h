#pragma once

namespace app {

// Adds the dump's "race" section, null off the battle map: the race HUD (shown, started, the
// boost held, the tap and boost cooldowns, the advert marker, the notice), the track's scroll,
// each racer (the player's first: name, distance and its label, box index, speed, base speed,
// flight time left and in all, size, flying, done, rank, and its active effects: burst, slow,
// ice), the live ranking's rows and the result board (shown, its rows with name, distance and
// whether it is the player's, and the shown row labels), and "DataDistanceYou".
void RegisterRaceDump();

}  // namespace app
