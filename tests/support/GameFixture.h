#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

#include "content/templates/GameServiceTemplate.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/AndroidVibrator.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/PlayerDataManager.h"
#include "framework/SceneIndex.h"
#include "gameplay/BalloonRacingController.h"
#include "services/GameService.h"
#include "services/ZephyrAdManager.h"

namespace gametest {

// One test's own game world: a runtime on the manual clock with a fixed seed, an empty in-memory
// store (values set before a scene loads are what a saved game would hold), the engine log on and
// empty and kept on when the game switches it off, and no vibrations recorded.
class GameTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    explicit GameTest(std::uint32_t seed = 0) : runtime({.seed = seed}) {
        engine::Debug::SetLogForced(true);
        engine::Debug::Clear();
        engine::PlayerPrefs::OpenInMemory();
        engine::AndroidVibrator::Reset();
    }
    ~GameTest() override {
        engine::Debug::SetLogForced(false);
        engine::Debug::SetLogEnabled(true);
        engine::PlayerPrefs::Close();
    }

    void Frames(int count) { runtime.RunFrames(count, kFrame); }
    // Whole frames until `seconds` have passed (rounded to frames).
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }

    // Starts analytics as a run does, so that events are sent: the service asks the SDK on its
    // first frame and starts on the next.
    void StartAnalytics() {
        game::RegisterGameServiceTemplate();
        game::GameService::Instance();
        Frames(2);
    }

    // Records the tutorial `steps` as done (by default those of a player past the tutorial),
    // loads the master scene and runs frames until the gym is in play, then two more.
    void BootIntoGym(std::initializer_list<int> steps = {0, 1, 2, 3, 4, 6, 9, 10, 11, 12, 13, 14, 15}) {
        for (int step : steps) engine::PlayerPrefs::SetInt("IdTutLifting" + std::to_string(step), 1);
        engine::SceneManager::LoadSceneAsync(game::scene_index::kMaster, engine::LoadSceneMode::Single);
        for (int i = 0; i < 240 && !GymInPlay(); ++i) Frames(1);
        ASSERT_TRUE(GymInPlay()) << "the gym did not load";
        Frames(2);
    }
    static bool GymInPlay() {
        const game::BalloonRacingController* mode = game::BalloonRacingController::Current();
        return mode && mode->typeMap == game::TypeMap::Lifting && mode->isInGame;
    }

    // The advert object in the scene and the advert start, as the start-up screen makes them.
    static void StartAdverts() {
        engine::Object::Instantiate(engine::Resources::Load("AdManager"));
        game::ZephyrAdManager::Init();
    }

    // The player data gateway the master scene holds, on an object of its own.
    static game::PlayerDataManager* AddPlayerData() {
        return engine::GameObject::Create("PlayerDataManager")->AddComponent<game::PlayerDataManager>();
    }

    engine::Runtime runtime;
};

}  // namespace gametest
