#include "app/GameHost.h"

#include <cmath>
#include <limits>
#include <ostream>

#include "app/AdsCommands.h"
#include "app/NotificationDump.h"
#include "app/PromoCommands.h"
#include "app/RemoteCommands.h"
#include "app/ReviewCommands.h"
#include "app/Subsystems.h"
#include "content/Content.h"
#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/DeviceClock.h"
#include "engine/prefs/PlayerPrefs.h"

namespace app {

namespace {

// Called from the constructor's initializer list, so a chosen folder is already in force when the
// lock is taken and when the body asks for the path again.
std::filesystem::path SaveFolder(const HostOptions& options) {
    if (!options.dataDir.empty()) engine::Application::SetPersistentDataPath(options.dataDir);
    return engine::Application::persistentDataPath();
}

// Why the store fell back to memory: its last error in the engine log, when the log kept it.
std::string StoreError() {
    constexpr std::string_view kPrefix = "PlayerPrefs: ";
    const auto& entries = engine::Debug::Entries();
    // Searches from the newest entry back, so an earlier error cannot stand in for the latest one.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
        if (entry->type == engine::LogType::Error && entry->message.starts_with(kPrefix))
            return entry->message.substr(kPrefix.size());
    return "";
}

std::string UnsavedReason(const std::filesystem::path& folder) {
    if (!engine::PlayerPrefs::IsInMemory()) return "";
    const std::string error = StoreError();
    return "the save folder '" + folder.string() + "' cannot be used" + (error.empty() ? "" : " (" + error + ")") +
           ": this game's progress will not be saved";
}

}  // namespace

// A rate of zero or less becomes 60, which keeps the divisions by fps defined.
GameHost::GameHost(const HostOptions& options) : fps(options.fps > 0 ? options.fps : 60), lock(SaveFolder(options)) {
    RegisterSubsystems();
    engine::DeviceClock::Reset();
    StartAdsStandIn(options.adsMode);
    engine::Debug::SetLogForced(options.engineLog);
    engine::Debug::SetEcho(options.engineLog);
    const std::filesystem::path folder = engine::Application::persistentDataPath();
    engine::PlayerPrefs::Open(folder / "prefs.sqlite");
    // Has to follow Open, since the reason depends on whether the store ended up in memory.
    unsavedReason = UnsavedReason(folder);
    const std::filesystem::path keptIn = engine::PlayerPrefs::IsInMemory() ? std::filesystem::path() : folder;
    StartAnalyticsStandIn(keptIn);
    StartNotificationStandIn(keptIn);
    StartReviewStandIn();
    StartPromoStandIn(options.promoServer);
    game::RegisterContent({options.contentDir});
    engine::RuntimeOptions runtimeOptions;
    runtimeOptions.seed = options.seed;
    engineRuntime = std::make_unique<engine::Runtime>(runtimeOptions);
}

std::unique_ptr<GameHost> GameHost::Start(const HostOptions& options, std::ostream& err) {
    std::unique_ptr<GameHost> host;
    try {
        host = std::make_unique<GameHost>(options);
    } catch (const SaveFolderInUse& refused) {
        // Only a folder in use becomes a null result; other exceptions reach the caller.
        err << "gymgame: " << refused.what() << "\n";
        return nullptr;
    }
    if (!host->saveWarning().empty()) err << "gymgame: warning: " << host->saveWarning() << "\n";
    return host;
}

GameHost::~GameHost() {
    // The runtime goes first, so whatever it does while being destroyed still finds the store
    // open. The lock is a member and is released after this body.
    engineRuntime.reset();
    engine::PlayerPrefs::Close();
}

void GameHost::Boot() { engine::SceneManager::LoadSceneAsync(0, engine::LoadSceneMode::Single); }

void GameHost::Step(double seconds) {
    if (!hasQuit()) engineRuntime->Step(seconds);
}

void GameHost::StepFrames(int frames) {
    // Quit is tested before each frame, so a game that quits on frame 3 of 100 runs no further.
    for (int i = 0; i < frames && !hasQuit(); ++i) Step(frameSeconds());
}

std::optional<int> GameHost::FramesIn(double seconds) const {
    // Rounds to the nearest frame: at 60 frames a second 0.51 seconds is 30.6 frames, so 31, and
    // 0.001 seconds is none. The range is checked before the cast, because converting a double
    // that does not fit an int is undefined.
    const double frames = std::round(seconds * fps);
    if (!(frames >= 0 && frames <= std::numeric_limits<int>::max())) return std::nullopt;  // NaN fails too
    return static_cast<int>(frames);
}

bool GameHost::hasQuit() const { return engineRuntime->hasQuit(); }

void GameHost::Quit() { engineRuntime->Quit(); }

}  // namespace app
