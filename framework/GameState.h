#pragma once
#include <string>

namespace game {

// The game's states; the state machine builds the first three only.
enum class GameState { LOBBY = 0, IN_GAME = 1, END_GAME = 2, PRACTICE = 3 };

// The value's name ("LOBBY"), or its number for a value outside the enum.
inline std::string GameStateName(GameState state) {
    switch (state) {
        case GameState::LOBBY: return "LOBBY";
        case GameState::IN_GAME: return "IN_GAME";
        case GameState::END_GAME: return "END_GAME";
        case GameState::PRACTICE: return "PRACTICE";
    }
    return std::to_string(static_cast<int>(state));
}

}  // namespace game
