/*
 * Registers three dump sections on the game flow. Each function looks up its manager when it runs,
 * so registration can come before the manager exists.
 */
#include "app/FlowDump.h"

#include <string>

#include "app/StateDump.h"
#include "framework/GameManager.h"
#include "framework/LevelManager.h"
#include "gameplay/BalloonRacingController.h"

namespace app {

void RegisterFlowDump() {
    using engine::Json;
    StateDump::AddSection("gameState", [](GameHost&) {
        const game::GameManager* manager = game::GameManager::Instance;
        // The state's name is asked for only once a current state is known to be set.
        if (!manager || !manager->GameStateController().currentState) return Json();
        return Json(game::GameStateName(manager->GameStateController().CurrentGameState()));
    });
    StateDump::AddSection("map", [](GameHost&) {
        const game::LevelManager* level = game::LevelManager::Instance();
        if (!level || !level->balloonRacing) return Json();
        return Json(std::string(game::TypeMapName(level->balloonRacing->typeMap)));
    });
    StateDump::AddSection("levelLoading", [](GameHost&) {
        const game::GameManager* manager = game::GameManager::Instance;
        // Without a manager this is false rather than null, so it compares as a boolean.
        return Json(manager && manager->IsLevelLoading());
    });
}

}  // namespace app
