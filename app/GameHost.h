#pragma once
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "app/SaveFolderLock.h"

namespace engine {
class Runtime;
}

namespace app {

struct HostOptions {
    std::filesystem::path dataDir{};  // empty: the user's data folder
    std::uint32_t seed = 0;
    int fps = 60;
    bool engineLog = false;
    std::filesystem::path contentDir{};
    std::string adsMode{};  // what the advert stand-in serves: video (default), interstitial, none, offline
    std::string promoServer{};  // the cross-promotion server, HOST or HOST:PORT; empty: the build's
};

// One run of the game: the engine runtime with the game's content, its save folder and clock.
class GameHost {
public:
    // Throws SaveFolderInUse when another gymgame runs on the save folder.
    explicit GameHost(const HostOptions& options);
    // A game for a front end: null, with the reason on `err`, when the save folder is in use;
    // a warning on `err` when the game's progress will not be saved.
    static std::unique_ptr<GameHost> Start(const HostOptions& options, std::ostream& err);
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    // Starts the game: the first scene loads on the first frame.
    void Boot();
    void Step(double seconds);
    void StepFrames(int frames);
    // The whole frames that `seconds` last on this clock; nothing for a negative, infinite or
    // unknown number, or one of more frames than a run can count.
    std::optional<int> FramesIn(double seconds) const;
    double frameSeconds() const { return 1.0 / fps; }
    int framesPerSecond() const { return fps; }
    bool hasQuit() const;
    void Quit();
    engine::Runtime& runtime() { return *engineRuntime; }
    // Why this run's progress will not be saved (the save folder could not be used); empty when it will.
    const std::string& saveWarning() const { return unsavedReason; }

private:
    int fps;
    SaveFolderLock lock;
    std::string unsavedReason;
    std::unique_ptr<engine::Runtime> engineRuntime;
};

}  // namespace app
