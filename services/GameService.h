#pragma once
#include <atomic>
#include <cstdint>
#include <memory>

#include "engine/core/Routine.h"
#include "framework/Singleton.h"

namespace game {

// The outcome of the analytics SDK's dependency check.
enum class VerifySdk : std::uint8_t { Verifying = 0, Done = 1, Error = 2 };

// Starts the analytics SDK once a run: on its first frame it asks the SDK to check its
// dependencies (answered on a worker thread), then polls the answer each frame and, once the
// dependencies are there, starts analytics and remote configuration. A failure leaves analytics
// off for the run; nothing retries. It also hands advert impressions to the revenue reporter.
class GameService : public Singleton<GameService> {
public:
    static constexpr SingletonAttribute singletonAttribute{"GameService", true};

    // Written by the worker thread's continuation, which shares it so that it never outlives
    // its target; read by the main thread only.
    std::shared_ptr<std::atomic<VerifySdk>> sdkReady = std::make_shared<std::atomic<VerifySdk>>(VerifySdk::Verifying);
    // Analytics has started; every Analytics call does nothing while it is false.
    bool AnalyticsInitialized = false;

    void Start() override;

protected:
    void OnAwake() override;

private:
    void CheckDependencies();
    engine::Routine WaitForSdk();
    void StartAnalytics();
};

}  // namespace game
