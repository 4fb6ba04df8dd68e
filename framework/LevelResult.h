#pragma once

namespace game {

// How a level ended, once it has.
enum class LevelResult { NotDecided = 0, Win = 1, Lose = 2 };

}  // namespace game
