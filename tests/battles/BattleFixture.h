#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battles/DataOpponent.h"
#include "battles/UiMatching.h"
#include "content/Content.h"
#include "content/scenes/MasterScene.h"
#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/AndroidVibrator.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/GameManager.h"
#include "framework/LevelManager.h"
#include "framework/PlayerDataManager.h"
#include "framework/SceneIndex.h"
#include "gameplay/BalloonRacingController.h"
#include "screens/UiController.h"
#include "tests/support/GameFixture.h"

namespace game::battles_test {

// The game's own master scene and play scenes on the manual clock, with a fresh in-memory store
// and the tutorial steps that open the lobby's battle button recorded.
class BattleTest : public gametest::GameTest {
protected:
    BattleTest() : GameTest(5) {
        RegisterContent();
        for (int step : {0, 1, 2, 3, 4, 5, 11, 12, 13, 15}) engine::PlayerPrefs::SetInt("IdTutLifting" + std::to_string(step), 1);
    }

    void Boot() {
        engine::SceneManager::LoadSceneAsync(scene_index::kMaster, engine::LoadSceneMode::Single);
        ASSERT_TRUE(RunUntil([] { return Map() == TypeMap::Lifting && Controller()->isInGame; })) << "no gym";
    }
    // Loads a play scene through the game manager and runs until it has registered.
    void SwitchTo(void (GameManager::*load)(), TypeMap map) {
        (GameManager::Instance->*load)();
        ASSERT_TRUE(RunUntil([map] { return !GameManager::Instance->IsLevelLoading() && Map() == map; }))
            << "no " << TypeMapName(map) << " scene registered";
    }
    bool RunUntil(const std::function<bool()>& done, int frames = 600) {
        for (int i = 0; i < frames; ++i) {
            if (Controller() && done()) return true;
            Frames(1);
        }
        return false;
    }
    static BalloonRacingController* Controller() {
        return BalloonRacingController::Current();
    }
    static TypeMap Map() { return Controller() ? Controller()->typeMap : TypeMap::Lobby; }
    static PlayerDataManager& Data() { return *PlayerDataManager::Instance; }
    static UiMatching& View() { return *GameManager::Screens()->uiMatching; }
    static bool SearchShown() { return View().gameObject()->activeInHierarchy(); }

    // The stored list's records, the player's last; an unreadable one is left out.
    static std::vector<DataOpponent> Stored() {
        std::vector<DataOpponent> records;
        const std::string list = engine::PlayerPrefs::GetString("DataOpponent", "null");
        for (std::string_view piece : DataOpponent::SplitList(list))
            if (auto record = DataOpponent::FromJson(piece)) records.push_back(*record);
        return records;
    }
};

}  // namespace game::battles_test
