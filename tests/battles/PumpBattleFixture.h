#pragma once
#include <string>

#include "battles/AiPlayer.h"
#include "battles/PumpBalloon.h"
#include "battles/UiBattleTime.h"
#include "battles/UiShowBuff.h"
#include "engine/core/Object.h"
#include "engine/platform/Application.h"
#include "gameplay/Player.h"
#include "sdk/ads/AdsSdk.h"
#include "tests/battles/BattleFixture.h"
#include "tests/battles/StoredOpponents.h"

namespace game::battles_test {

// The battle map with stored bots, the picker up and the advert stand-in serving videos; the
// player's first win (tutorial step 13) is recorded unless a test opens it again.
class PumpBattleTest : public BattleTest {
protected:
    PumpBattleTest() {
        sdk::AdsSdk::Reset();
        sdk::AdsSdk::SetMode(sdk::AdsMode::Video);
    }
    ~PumpBattleTest() override {
        sdk::AdsSdk::Reset();
        engine::Application::Reset();
    }

    void EnterBattle(int bots = 2, float limit = 370.0f) {
        Boot();
        StartAdverts();
        StoreOpponents(bots, limit);
        SwitchTo(&GameManager::LoadLevelRacing, TypeMap::BalloonRacing);
    }
    // Declines the boosts: the ten-second clock starts.
    void StartPumping() {
        EnterBattle();
        Picker().OnClickNoTks();
    }
    static void OpenFirstBattle() { engine::PlayerPrefs::DeleteKey("IdTutLifting13"); }

    static UiShowBuff& Picker() { return *UiShowBuff::Find(); }
    static UiBattleTime& Clock() { return *UiBattleTime::Find(); }
    static PumpBalloon& PlayerPump() { return *PumpBalloon::Of(*Controller()->playerBattle); }
    static AiPlayer& Bot(int i) { return *Controller()->aiPlayerBattles[static_cast<std::size_t>(i)]; }
    static PumpBalloon& BotPump(int i) { return *PumpBalloon::Of(Bot(i)); }
    static bool Shown(const engine::Component& component) { return component.gameObject()->activeInHierarchy(); }
};

}  // namespace game::battles_test
