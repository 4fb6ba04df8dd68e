#pragma once

namespace app {

// Adds the dump's "gacha" section: the stand popup (shown, kind, price label, odds labels, whether
// the common row and the close button show), the roll screen (shown, rolling, the prize, its level
// and copies, the highlighted slot, claim and level-up shown), the owned collections as loaded
// (each entry's id, name, level and copies), the equipped pet and wing with their entries, the
// collection screen (shown, tab, page, page dots, the selected cell, its copies and level, the
// option rows, the level-up button) and what the player's figure wears (pet id, wing id and wing
// model).
void RegisterGachaDump();

}  // namespace app
