#include "app/GameHost.h"

#include <cmath>

#include "app/AdsCommands.h"
#include "app/Subsystems.h"
#include "content/Content.h"
#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"

namespace app {

GameHost::GameHost(const HostOptions& options) : fps(options.fps > 0 ? options.fps : 60) {
    RegisterSubsystems();
    StartAdsStandIn(options.adsMode);
    engine::Debug::SetLogForced(options.engineLog);
    engine::Debug::SetEcho(options.engineLog);
    if (!options.dataDir.empty()) engine::Application::SetPersistentDataPath(options.dataDir);
    engine::PlayerPrefs::Open(engine::Application::persistentDataPath() / "prefs.sqlite");
    game::RegisterContent({options.contentDir});
    engine::RuntimeOptions runtimeOptions;
    runtimeOptions.seed = options.seed;
    engineRuntime = std::make_unique<engine::Runtime>(runtimeOptions);
}

GameHost::~GameHost() {
    engineRuntime.reset();
    engine::PlayerPrefs::Close();
}

void GameHost::Boot() { engine::SceneManager::LoadSceneAsync(0, engine::LoadSceneMode::Single); }

void GameHost::Step(double seconds) {
    if (!hasQuit()) engineRuntime->Step(seconds);
}

void GameHost::StepFrames(int frames) {
    for (int i = 0; i < frames && !hasQuit(); ++i) Step(frameSeconds());
}

void GameHost::StepSeconds(double seconds) { StepFrames(static_cast<int>(std::llround(seconds * fps))); }

bool GameHost::hasQuit() const { return engineRuntime->hasQuit(); }

void GameHost::Quit() { engineRuntime->Quit(); }

}  // namespace app
