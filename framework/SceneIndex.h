#pragma once

// The game's scenes by build index.
namespace game::scene_index {

inline constexpr int kStart = 0;
inline constexpr int kMaster = 1;
inline constexpr int kGym = 2;
inline constexpr int kMatching = 3;
inline constexpr int kBattle = 4;
inline constexpr int kOpenWorld = 5;

}  // namespace game::scene_index
