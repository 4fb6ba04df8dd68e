// The gym on the game's own content: the cost and heap allocations of one lift once the pool of
// floating gain texts is full (the texts are reused, not made), and of one steady gym frame.
#include <benchmark/benchmark.h>

#include "bench/SteadyFrames.h"

#include "content/Content.h"
#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/LevelManager.h"
#include "framework/SceneIndex.h"
#include "gameplay/BalloonRacingController.h"
#include "gameplay/Player.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Boots the master scene into the gym; the gym figure, or null.
game::Player* BootGym(engine::Runtime& runtime) {
    engine::PlayerPrefs::OpenInMemory();
    game::RegisterContent();
    engine::SceneManager::LoadSceneAsync(game::scene_index::kMaster, engine::LoadSceneMode::Single);
    for (int i = 0; i < 60; ++i) {
        runtime.Step(kFrame);
        const game::LevelManager* level = game::LevelManager::Instance();
        if (level && level->balloonRacing && level->balloonRacing->isInGame) return level->balloonRacing->player.get();
    }
    return nullptr;
}

void BM_LiftWithFullPool(benchmark::State& state) {
    engine::Runtime runtime;
    game::Player* player = BootGym(runtime);
    if (!player) {
        state.SkipWithError("the gym did not start");
        return;
    }
    for (int i = 0; i < player->maxUi; ++i) {
        player->isClick = false;
        player->OnClickWeightLifting(true);
    }
    const long before = bench::Allocations();
    long lifts = 0;
    for (auto _ : state) {
        player->isClick = false;
        player->OnClickWeightLifting(true);
        ++lifts;
    }
    state.counters["allocs_per_lift"] = double(bench::Allocations() - before) / double(lifts ? lifts : 1);
    engine::PlayerPrefs::Close();
}
BENCHMARK(BM_LiftWithFullPool);

void BM_GymFrame(benchmark::State& state) {
    engine::Runtime runtime;
    if (!BootGym(runtime)) {
        state.SkipWithError("the gym did not start");
        return;
    }
    bench::MeasureSteadyFrames(state, runtime);
    engine::PlayerPrefs::Close();
}
BENCHMARK(BM_GymFrame);

}  // namespace

BENCHMARK_MAIN();
