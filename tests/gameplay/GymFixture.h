#pragma once
#include <gtest/gtest.h>

#include <string>

#include "content/Content.h"
#include "content/scenes/MasterScene.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/GameManager.h"
#include "framework/LevelManager.h"
#include "framework/SceneIndex.h"
#include "gameplay/BalloonRacingController.h"
#include "gameplay/Player.h"
#include "screens/UiMainLobby.h"
#include "tests/support/GameFixture.h"

namespace game::gym_test {

// The game's own master scene and gym on the manual clock, with a fresh in-memory store: prefs
// set before Boot are what a saved game would hold.
class GymTest : public gametest::GameTest {
protected:
    GymTest() : GameTest(7) { RegisterContent(); }

    // Loads the master scene and runs frames until the gym figure is set up.
    void Boot() {
        engine::SceneManager::LoadSceneAsync(scene_index::kMaster, engine::LoadSceneMode::Single);
        for (int i = 0; i < 60 && !InGym(); ++i) Frames(1);
        ASSERT_TRUE(InGym()) << "the gym did not set its figure up";
        player = controller()->player.get();
    }

    bool InGym() const {
        const LevelManager* level = LevelManager::Instance();
        return level && level->balloonRacing && level->balloonRacing->isInGame && level->balloonRacing->player;
    }
    // Runs frames until `map` has loaded, at most `seconds`; whether it did.
    bool UntilMap(TypeMap map, double seconds) {
        for (int i = 0; i < seconds * 60; ++i) {
            const LevelManager* level = LevelManager::Instance();
            if (!GameManager::Instance->IsLevelLoading() && level && level->balloonRacing &&
                level->balloonRacing->typeMap == map)
                return true;
            Frames(1);
        }
        return false;
    }
    BalloonRacingController* controller() const { return LevelManager::Instance()->balloonRacing.get(); }
    UiMainLobby* lobby() const { return GameManager::Instance->MainLobby(); }
    static std::string Label(const engine::Ref<engine::Text>& text) { return text ? text->text : "<none>"; }
    static bool Shown(const engine::Ref<engine::Text>& text) { return text && text->gameObject()->activeInHierarchy(); }

    // Frames until the figure's muscle changes, at most `seconds`; the time waited.
    double UntilMuscleChanges(double seconds) {
        const std::string before = player->GetMuscle();
        int frames = 0;
        while (player->GetMuscle() == before && frames < seconds * 60) {
            Frames(1);
            ++frames;
        }
        return frames * kFrame;
    }

    Player* player = nullptr;
};

}  // namespace game::gym_test
