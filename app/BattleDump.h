#pragma once

namespace app {

// Adds the dump's "battle" section: the matching screen's search (shown, bots drawn, arrivals),
// the stored opponent list (each record with its name, CP, powers, limit, pet, wing and model;
// null for an unreadable one; the player's last) with "NumberAi", and on the battle map the
// seats taken (who sits on which slot, with the pump's powers and limit) and the player's slot.
void RegisterBattleDump();

}  // namespace app
