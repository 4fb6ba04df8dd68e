/*
 * Reads and sets the current runtime's clock and holds no state itself, so every call throws when
 * no runtime exists. Times are kept as double, and the float getters narrow them on return.
 */
#include "engine/core/Time.h"

#include "engine/core/Runtime.h"

namespace engine {
namespace {
Runtime::Clock& Clock() { return Runtime::Get().clock; }
}  // namespace

// The same movement code can thus run in FixedUpdate and Update.
float Time::deltaTime() { return Clock().inFixedStep ? Clock().fixedDeltaTime : Clock().deltaTime; }
float Time::unscaledDeltaTime() { return Clock().unscaledDeltaTime; }
float Time::time() { return static_cast<float>(Clock().time); }
double Time::timeAsDouble() { return Clock().time; }
float Time::unscaledTime() { return static_cast<float>(Clock().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(Clock().unscaledTime); }
float Time::fixedDeltaTime() { return Clock().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) { Clock().fixedDeltaTime = seconds; }
float Time::fixedTime() { return static_cast<float>(Clock().fixedTime); }
float Time::timeScale() { return Clock().timeScale; }
// A negative scale becomes 0, so -1 stops scaled time.
void Time::SetTimeScale(float scale) { Clock().timeScale = scale < 0 ? 0 : scale; }
std::int64_t Time::frameCount() { return Clock().frameCount; }

}  // namespace engine
