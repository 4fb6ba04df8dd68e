#pragma once
#include <string>

#include "engine/json/Json.h"

namespace e2e {

struct RunResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// A fresh, empty save folder for one test, removed when the object goes.
class TempFolder {
public:
    explicit TempFolder(const std::string& name);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& path() const { return folder; }

private:
    std::string folder;
};

// Runs `gymgame [extraOptions] --data-dir DIR run SCRIPT` with the binary the build names in
// GYMGAME_BIN; exit code -1 when it cannot be run.
RunResult RunGymgame(const std::string& script, const std::string& dataDir, const std::string& extraOptions = "");

// Runs the script as RunGymgame does and kills the program (SIGKILL, as a phone ends an app)
// once it has run `seconds` of wall time; exit code 137 when it was killed.
RunResult RunGymgameKilled(const std::string& script, const std::string& dataDir, int seconds);

// Runs `gymgame [extraOptions] --data-dir DIR play` with `input` piped in and its output piped
// out; `input` may be a shell command whose output is piped in when `inputIsCommand` is set.
RunResult PlayGymgame(const std::string& input, const std::string& dataDir, bool inputIsCommand = false,
                      const std::string& extraOptions = "");

// The JSON object a `dump` line printed last in a run's output; null when there is none.
engine::Json LastDump(const std::string& out);

// Runs `gymgame ARGUMENTS` as written, with no data folder added (for the command line itself).
RunResult RunGymgameWith(const std::string& arguments);

}  // namespace e2e
