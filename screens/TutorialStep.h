#pragma once

// The tutorial's step ids, each saved as "IdTutLifting" followed by the id (1 when done).
namespace game::tutorial_step {

inline constexpr int kTapToLift = 0;
inline constexpr int kSell = 1;
inline constexpr int kBuyWeight = 2;
inline constexpr int kFreeDoubleHand = 3;
inline constexpr int kUpgrade = 4;
inline constexpr int kFirstMatch = 5;
inline constexpr int kUpgradeScreen = 6;
inline constexpr int kWalkToGym = 9;
inline constexpr int kRaceBoostTap = 10;
inline constexpr int kBattleButton = 11;
inline constexpr int kTapToPump = 12;
inline constexpr int kFirstWin = 13;
inline constexpr int kFirstChallenge = 14;
inline constexpr int kHomeButton = 15;

// Whether the step is recorded as done; false while no player data exists.
bool IsDone(int id);
// Records the step as done.
void Record(int id);

}  // namespace game::tutorial_step
