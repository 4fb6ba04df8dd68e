#pragma once
#include <gtest/gtest.h>

#include <string>

#include "content/Content.h"
#include "content/scenes/MasterScene.h"
#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/AndroidVibrator.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/GameManager.h"
#include "framework/LevelManager.h"
#include "framework/SceneIndex.h"
#include "gameplay/BalloonRacingController.h"
#include "gameplay/Player.h"
#include "screens/UiMainLobby.h"

namespace game::gym_test {

// The game's own master scene and gym on the manual clock, with a fresh in-memory store: prefs
// set before Boot are what a saved game would hold.
class GymTest : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    GymTest() {
        engine::Debug::SetLogForced(true);  // the game manager switches the log off
        engine::Debug::Clear();
        engine::PlayerPrefs::OpenInMemory();
        engine::AndroidVibrator::Reset();
        RegisterContent();
    }
    ~GymTest() override {
        engine::Debug::SetLogForced(false);
        engine::Debug::SetLogEnabled(true);
        engine::PlayerPrefs::Close();
    }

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
    BalloonRacingController* controller() const { return LevelManager::Instance()->balloonRacing.get(); }
    UiMainLobby* lobby() const { return GameManager::Instance->MainLobby(); }
    static std::string Label(const engine::Ref<engine::Text>& text) { return text ? text->text : "<none>"; }
    static bool Shown(const engine::Ref<engine::Text>& text) { return text && text->gameObject()->activeInHierarchy(); }

    void Frames(int count) { runtime.RunFrames(count, kFrame); }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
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

    engine::Runtime runtime{{.seed = 7}};
    Player* player = nullptr;
};

}  // namespace game::gym_test
