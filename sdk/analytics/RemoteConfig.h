#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sdk {

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };

// What the service knows of its last fetch.
struct ConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    double throttledEndTime = 0;  // on the service's clock
    double fetchTime = 0;         // of the values last fetched, on the service's clock
};

// How an asynchronous operation ended.
enum class TaskOutcome { Completed, Canceled, Faulted };

// Stand-in for the analytics SDK's remote configuration. Its server holds what `SetServerValue`
// put there; a fetch reads it (or, within the cache lifetime of the last fetch, the cached
// values; nothing without network) and activation makes the fetched values the ones read.
// Completions run on the main thread at the start of the next frame. The service's clock
// is the game's unscaled time. Activated values are kept in the storage file, when one is set,
// and known from the start of the next run; the fetch cache lasts for the run.
class RemoteConfig {
public:
    using Completion = std::function<void(TaskOutcome)>;

    // The server's side and the stand-in's set-up, for the program and tests.
    static void SetServerValue(std::string key, std::string value);
    static void SetStorageFile(std::filesystem::path path);  // empty: values last for the run
    // Forgets the run: server values, fetches, activated values (read again from storage on next use).
    static void Reset();

    // The SDK's interface.
    static void SetDefaultsAsync(std::map<std::string, std::string> defaults, Completion done);
    static void FetchAsync(double cacheSeconds, Completion done);
    static void ActivateAsync(Completion done);
    static std::vector<std::string> Keys();  // activated and default keys
    static std::optional<std::string> StringValue(std::string_view key);
    // The service's boolean reading: "1", "true", "t", "yes", "y", "on" (any case) are true.
    static bool BooleanValue(std::string_view key);
    static const ConfigInfo& Info();
};

}  // namespace sdk
