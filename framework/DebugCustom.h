#pragma once

namespace game {

// Developer trace calls left in the game; they take any values and write nothing.
class DebugCustom {
public:
    template <class... Values>
    static void Log(const Values&... /*values*/) {}
    template <class... Values>
    static void LogError(const Values&... /*values*/) {}
};

}  // namespace game
