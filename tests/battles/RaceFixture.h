#pragma once
#include <vector>

#include "battles/Balloon.h"
#include "battles/BxhEndGame.h"
#include "battles/CharacterRacing.h"
#include "battles/UiRacing.h"
#include "battles/UiRank.h"
#include "engine/core/GameObject.h"
#include "screens/UiSwitch.h"
#include "tests/battles/PumpBattleFixture.h"

namespace game::battles_test {

// The battle map at the start line: `bots` stored bots seated with the skins a matching draws,
// balloon sizes recorded as the pump battle would (the player's first, then every bot body's), the race HUD open with its offers.
class RaceTest : public PumpBattleTest {
protected:
    void EnterStartLine(int bots = 2, float playerSize = 1.0f, float botSize = 2.0f) {
        EnterBattle(bots);
        GameManager::Instance->skins.assign(Controller()->balloonAi.size(), TextureSkin{});  // the matching draws these
        UiSwitch::SetActive(Screens().UiShowBuff, false);
        GameManager::Instance->SetMatching(playerSize, "Player");
        for (const auto& bot : Controller()->aiPlayerBattles) GameManager::Instance->SetMatching(botSize, bot->GetName());
        Screens().OpenUiRacing(true);
    }
    // At the start line, then the fight.
    void StartRace(int bots = 2, float playerSize = 1.0f, float botSize = 2.0f) {
        EnterStartLine(bots, playerSize, botSize);
        Hud().OnClickFight();
    }

    static UiController& Screens() { return *GameManager::Screens(); }
    static UiRacing& Hud() { return *UiRacing::Find(); }
    static BxhEndGame& Board() { return *BxhEndGame::Find(); }
    static UiRank& Rank() { return *Hud().uiRank; }
    static Balloon& Own() { return *Controller()->balloonCharacter; }
    static Balloon& Rival(int i) { return *Controller()->balloonAi[static_cast<std::size_t>(i)]; }
    static int Gems() { return GameManager::Instance->Profile.GetGem(); }
    // The rivals' names in ranking order, the player as "you".
    static std::vector<std::string> Order() {
        std::vector<std::string> names;
        for (const Bxh& entry : Rank().bxhs) names.push_back(entry.isPlayer ? "you" : entry.characterRacing->name);
        return names;
    }
};

}  // namespace game::battles_test
