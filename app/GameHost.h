#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace engine {
class Runtime;
}

namespace app {

struct HostOptions {
    std::filesystem::path dataDir;  // empty: the user's data folder
    std::uint32_t seed = 0;
    int fps = 60;
    bool engineLog = false;
    std::filesystem::path contentDir;
    std::string adsMode;  // what the advert stand-in serves: video (default), interstitial, none, offline
};

// One run of the game: the engine runtime with the game's content, its save folder and clock.
class GameHost {
public:
    explicit GameHost(const HostOptions& options);
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    // Starts the game: the first scene loads on the first frame.
    void Boot();
    void Step(double seconds);
    void StepFrames(int frames);
    // Runs frames of the manual clock until `seconds` have passed.
    void StepSeconds(double seconds);
    double frameSeconds() const { return 1.0 / fps; }
    bool hasQuit() const;
    void Quit();
    engine::Runtime& runtime() { return *engineRuntime; }

private:
    int fps;
    std::unique_ptr<engine::Runtime> engineRuntime;
};

}  // namespace app
