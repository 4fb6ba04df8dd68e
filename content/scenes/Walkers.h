#pragma once

namespace game {

struct PlayScene;

// The open world's ground with its props, the bot manager's areas, gates and guide objects, and
// the walkers with their labels, PK tags and trigger (tag "Human"); the battle guide's walker
// stands by the player's standing point.
void BuildWorldWalkers(const PlayScene& scene);
// The matching map's ground around the walkers' goal and the walkers' legs: agent and animator.
void BuildMatchingWalkers(const PlayScene& scene);

}  // namespace game
