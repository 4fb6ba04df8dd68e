#pragma once
#include <cstdint>

namespace engine {

// The frame clock of the running engine. Scaled time stands still at time scale 0.
class Time {
public:
    static float deltaTime();  // the fixed step while fixed updates run
    static float unscaledDeltaTime();
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float fixedTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static std::int64_t frameCount();
};

}  // namespace engine
