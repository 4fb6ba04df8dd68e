#pragma once
#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "framework/GameManager.h"
#include "screens/ForceBar.h"
#include "screens/UiLose.h"
#include "screens/UiWin.h"
#include "services/Analytics.h"
#include "tests/battles/RaceFixture.h"

namespace game::screens_test {

// The whole game on the battle map, with the end screens of the master canvas and the advert
// stand-in serving videos.
class EndScreenTest : public battles_test::RaceTest {
protected:
    static constexpr double kAdvert = 3.2;  // the stand-in's video, and a little

    // The race run with the player's balloon at `distance`, then the win screen opened as the
    // level's end opens it.
    // `wins` earlier wins raise the display level first.
    void OpenWin(const std::string& base, float distance, int wins = 0) {
        StartRace();
        for (int i = 0; i < wins; ++i) GameManager::Instance->IncreaseLevel();
        GameManager::Instance->moneyEndGame = base;
        Own().characterRacing->distance = distance;
        Screens().OpenUiWin(100);
        Frames(1);
    }
    static UiWin& Win() { return *Screens().UiWin; }
    static UiLose& Lose() { return *Screens().UiLose; }
    static std::string Money() { return GameManager::Instance->Profile.GetMoney(); }
    static bool Logged(const std::string& name) {
        for (const auto& event : Analytics::RecordedEvents())
            if (event.name == name) return true;
        return false;
    }
};

}  // namespace game::screens_test
