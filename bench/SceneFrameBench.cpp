// The game's scenes as the program runs them: booted through the program's GameHost on a fresh
// save folder, driven into each scene by the same script commands a tester types, then the cost
// of one steady frame and its heap allocations (there should be none).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "app/Command.h"
#include "app/CommandRunner.h"
#include "app/GameHost.h"
#include "bench/SteadyFrames.h"

namespace {

// The recorded tutorial steps that show the whole lobby HUD, then the way into the gym.
std::string ToTheGymWithFullHud() {
    std::ostringstream script;
    for (int step : {0, 1, 2, 3, 4, 5, 11, 12, 13, 15}) script << "pref set IdTutLifting" << step << " int 1\n";
    script << "frames 1\ntap btnAgree\nwait 7\n";
    return script.str();
}

// A game on its own save folder, removed when the run ends.
class ScriptedGame {
public:
    ScriptedGame() : folder(Folder()), host(Options(folder)), runner(host, out, err) { host.Boot(); }
    ~ScriptedGame() { std::filesystem::remove_all(folder); }

    // Runs the script; false, with the reason on `state`, when a command failed.
    bool Run(const std::string& script, benchmark::State& state) {
        std::istringstream lines(script);
        std::string text;
        while (std::getline(lines, text))
            if (auto command = app::ParseCommand(text, ++line); command && runner.Run(*command) != app::CommandResult::Ok) {
                state.SkipWithError(("the script failed: " + err.str()).c_str());
                return false;
            }
        return true;
    }
    engine::Runtime& runtime() { return host.runtime(); }

private:
    static std::filesystem::path Folder() {
        auto folder = std::filesystem::temp_directory_path() / ("gymgame-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        return folder;
    }
    static app::HostOptions Options(const std::filesystem::path& folder) {
        app::HostOptions options;
        options.dataDir = folder;
        return options;
    }

    std::filesystem::path folder;
    app::GameHost host;
    std::ostringstream out, err;
    app::CommandRunner runner;
    int line = 0;
};

void MeasureScene(benchmark::State& state, const std::string& script) {
    ScriptedGame game;
    if (game.Run(script, state)) bench::MeasureSteadyFrames(state, game.runtime());
}

void BM_GymIdleFrame(benchmark::State& state) { MeasureScene(state, ToTheGymWithFullHud()); }
BENCHMARK(BM_GymIdleFrame);

// The lift button held down: the figure lifts on its own every cooldown.
void BM_GymLiftingFrame(benchmark::State& state) {
    MeasureScene(state, ToTheGymWithFullHud() + "press btnWeightLifting\n");
}
BENCHMARK(BM_GymLiftingFrame);

void BM_OpenWorldFrame(benchmark::State& state) {
    MeasureScene(state, ToTheGymWithFullHud() + "tap btnHome\nwait 2\nexpect map == MapAll\n");
}
BENCHMARK(BM_OpenWorldFrame);

// A fixed number of frames: the search ends after some seconds and the battle map loads.
void BM_MatchingFrame(benchmark::State& state) {
    MeasureScene(state, ToTheGymWithFullHud() + "tap btnBattle\nwait 1\nexpect map == Matching\n");
}
BENCHMARK(BM_MatchingFrame)->Iterations(120);

// The pump phase with its six figures: the bots pump and the clock runs; a fixed number of
// frames, within the ten seconds.
void BM_PumpBattleFrame(benchmark::State& state) {
    MeasureScene(state, ToTheGymWithFullHud() +
                            "tap btnBattle\nwait 11\nexpect map == BalloonRacing\ntap btnNoTks\nexpect battle.phase == pump\n");
}
BENCHMARK(BM_PumpBattleFrame)->Iterations(300);

// The race after the walk to the start line: the racers fly, the track scrolls and the ranking
// sorts; a fixed number of frames, within the player's flight of 6 s.
void BM_RaceFrame(benchmark::State& state) {
    MeasureScene(state, ToTheGymWithFullHud() +
                            "tap btnBattle\nwait 11\nexpect map == BalloonRacing\ntap btnNoTks\nwait 25\n"
                            "tap btnFight\nexpect race.hud.racing == true\n");
}
BENCHMARK(BM_RaceFrame)->Iterations(300);

}  // namespace

BENCHMARK_MAIN();
