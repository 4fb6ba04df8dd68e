#pragma once

namespace app {

// Adds the dump's "battle" section: the matching screen's search (shown, bots drawn, arrivals,
// the count and countdown labels), the stored opponent list (each record with its name, CP,
// powers, limit, pet, wing and model; null for an unreadable one; the player's last) with
// "NumberAi" and the race's names, and on the battle map the seats taken (the player's first:
// name, slot, scale, model, pet, wing, the pump's powers, limit and name label) and the
// player's slot.
void RegisterBattleDump();

}  // namespace app
