#pragma once
#include <string_view>

namespace game {

// The game's remote tuning values: set up by the analytics start, fetched once a run with a
// 3-hour cache and activated at once; every read names its own default, which it returns until
// the set-up has completed, for an unknown key, and for a value it cannot read.
class BriskRemoteConfig {
public:
    static void RemoteConfigInit();  // once a run; later calls do nothing
    static void FetchData();         // starts the fetch; nobody waits for it
    static int GetIntConfig(std::string_view key, int defaultValue);
    static bool GetBoolConfig(std::string_view key, bool defaultValue);

    static bool isInit();
    static bool InitSuccess();
    // Forgets the run's set-up, for tests.
    static void Reset();
};

}  // namespace game
