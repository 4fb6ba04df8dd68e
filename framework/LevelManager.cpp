/*
 * Ties a play scene to the game manager and holds the level's result. Start resets the result
 * before registering, because registration puts the game into LOBBY, where play runs. An ending
 * passes from SetEndGame through EndGame to the game manager's DelayedEndgame.
 */
#include "framework/LevelManager.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "framework/GameManager.h"
#include "gameplay/BalloonRacingController.h"

namespace game {
namespace {
constexpr float kEndGameDelay = 0.5f;
}  // namespace

const char* LevelResultName(LevelResult result) {
    switch (result) {
        case LevelResult::NotDecided: return "NotDecided";
        case LevelResult::Win: return "Win";
        case LevelResult::Lose: return "Lose";
    }
    return "?";
}

void LevelManager::Awake() { instance = this; }

void LevelManager::Start() {
    SetUpLevelEnvironment();
    if (GameManager::Instance)
        GameManager::Instance->RegisterLevelManager(this);
    else
        engine::Debug::LogError("LevelManager: no GameManager to register with");
}

void LevelManager::SetUpLevelEnvironment() { ResetLevelState(); }

void LevelManager::ResetLevelState() { Result = LevelResult::NotDecided; }

void LevelManager::EndGame(LevelResult result) {
    if (Result != LevelResult::NotDecided) {
        engine::Debug::LogWarning(
            fmt::format("Level has already ended with result ${} but another request for result ${} is still being sent!",
                        LevelResultName(Result), LevelResultName(result)));
        return;
    }
    // Stored before the delayed end is requested, so another request during the half-second wait
    // meets the check above.
    Result = result;
    if (GameManager::Instance) GameManager::Instance->DelayedEndgame(result, kEndGameDelay);
}

void LevelManager::SetEndGame(LevelResult result) {
    // Stops play at once rather than after the delay, even when the result was already decided.
    if (balloonRacing) balloonRacing->isInGame = false;
    EndGame(result);
}

}  // namespace game
