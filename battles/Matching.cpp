#include "battles/Matching.h"

#include "framework/GameManager.h"
#include "gameplay/BalloonRacingController.h"
#include "gameplay/Player.h"

namespace game {

void Matching::SetOpponent(PlayerDataManager& /*dataManager*/, BalloonRacingController& racingController) {
    if (GameManager* manager = GameManager::Instance) manager->nameAi.clear();
    racingController.indexPath = 0;
    if (racingController.playerBattle && !racingController.posHumanBattle.empty())
        racingController.playerBattle->transform()->SetPosition(racingController.posHumanBattle.front());
    racingController.PeopleBattle(true);
    racingController.StartPump();
}

}  // namespace game
