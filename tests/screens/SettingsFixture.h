#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "battles/StoredOpponents.h"
#include "content/Content.h"
#include "content/scenes/MasterScene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/GameManager.h"
#include "framework/LevelManager.h"
#include "framework/SceneIndex.h"
#include "gameplay/BalloonRacingController.h"
#include "screens/PickNamePlayer.h"
#include "screens/UISetting.h"
#include "screens/UiController.h"
#include "tests/support/GameFixture.h"

namespace game::screens_test {

// The game's own master scene and play scenes with the tutorial done, for the settings panel and
// its name entry: prefs set before Boot are what a saved game would hold.
class SettingsTest : public gametest::GameTest {
protected:
    SettingsTest() : GameTest(11) {
        RegisterContent();
        engine::Application::Reset();
        for (int step : {0, 1, 2, 3, 4, 5, 11, 12, 13, 15}) engine::PlayerPrefs::SetInt("IdTutLifting" + std::to_string(step), 1);
    }

    void Boot() {
        engine::SceneManager::LoadSceneAsync(scene_index::kMaster, engine::LoadSceneMode::Single);
        ASSERT_TRUE(RunUntil([] { return Map() == TypeMap::Lifting && Mode()->isInGame; })) << "no gym";
        Frames(2);
    }
    // Loads a play scene through the game manager (the battle map with three stored bots) and
    // runs until it has registered.
    void SwitchTo(TypeMap map) {
        GameManager& manager = *GameManager::Instance;
        switch (map) {
            case TypeMap::Matching: manager.LoadLevelMatching(); break;
            case TypeMap::BalloonRacing:
                battles_test::StoreOpponents(3);
                manager.LoadLevelRacing();
                break;
            case TypeMap::MapAll: manager.LoadSceneAll(); break;
            default: manager.LoadSceneLifting();
        }
        ASSERT_TRUE(UntilMap(map)) << "no " << TypeMapName(map) << " scene registered";
        Frames(2);
    }
    bool UntilMap(TypeMap map) {
        return RunUntil([map] { return !GameManager::Instance->IsLevelLoading() && Map() == map; });
    }
    bool RunUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 600; ++i) {
            if (Mode() && done()) return true;
            Frames(1);
        }
        return false;
    }
    // A click on the button, then a frame.
    void Click(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(button) << "no button";
        button->onClick.Invoke();
        Frames(1);
    }

    static BalloonRacingController* Mode() {
        return BalloonRacingController::Current();
    }
    static TypeMap Map() { return Mode() ? Mode()->typeMap : TypeMap::Lobby; }
    static UiController& Screens() { return *GameManager::Screens(); }
    static UISetting& Panel() { return *Screens().UISetting; }
    static PickNamePlayer& NameEntry() { return *Panel().gameObject()->GetComponentInChildren<PickNamePlayer>(true); }
    template <class T>
    static bool Shown(const engine::Ref<T>& element) {
        return element && element->gameObject()->activeInHierarchy();
    }
};

}  // namespace game::screens_test
