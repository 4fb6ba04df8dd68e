// A fresh installation started through `gymgame run`: the consent popup, the splash and the way
// into the gym; then a second start on the same save folder.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/json/Json.h"

namespace {

struct RunResult {
    int exitCode = -1;
    std::string out;
};

class StartupScriptTest : public testing::Test {
protected:
    StartupScriptTest() {
        folder = std::filesystem::temp_directory_path() / ("gymgame-startup-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "data");
    }
    ~StartupScriptTest() override { std::filesystem::remove_all(folder); }

    // Runs the script on the test's save folder; standard error is dropped.
    RunResult Run(const std::string& script) {
        const char* binary = std::getenv("GYMGAME_BIN");
        if (!binary) {
            ADD_FAILURE() << "GYMGAME_BIN is not set";
            return {};
        }
        const auto scriptFile = folder / "script.txt";
        std::ofstream(scriptFile) << script;
        const std::string command = std::string("'") + binary + "' --data-dir '" + (folder / "data").string() +
                                    "' run '" + scriptFile.string() + "' 2>/dev/null";
        RunResult result;
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe) return result;
        std::array<char, 4096> chunk{};
        while (std::size_t read = std::fread(chunk.data(), 1, chunk.size(), pipe)) result.out.append(chunk.data(), read);
        const int status = ::pclose(pipe);
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return result;
    }

    std::filesystem::path folder;
};

// The dump printed last in the output.
engine::Json LastDump(const std::string& out) {
    const std::size_t start = out.rfind("\n{");
    std::optional<engine::Json> dump = engine::ParseJson(out.substr(start == std::string::npos ? 0 : start));
    return dump ? *dump : engine::Json();
}

TEST_F(StartupScriptTest, FirstStartAsksForConsentThenReachesTheGymAndLaterStartsDoNotAsk) {
    const RunResult first = Run(R"(frames 1
expect screens.PopupGDPR.isShow == true
expect screens.Splash.visible == true
expect scenes.0.name == Start
tap btnAgree
wait 7
expect gameState == LOBBY
expect map == Lifting
expect levelLoading == false
expect prefs.showGDPR == 1
expect prefs.agreeGDPR == 1
expect prefs.SkinNoob == 1
expect prefs.DataTypeSkinSkin15 == 1
expect prefs.DataEquipSkinSkin == 15
dump
)");
    ASSERT_EQ(first.exitCode, 0) << first.out;
    const engine::Json dump = LastDump(first.out);
    ASSERT_TRUE(dump.is_object()) << first.out;
    EXPECT_EQ(dump["scenes"], engine::ParseJson(R"([{"buildIndex":1,"name":"Master"},{"buildIndex":2,"name":"Gym"}])"));
    EXPECT_FALSE(dump["screens"].contains("Splash")) << "the splash is gone";
    EXPECT_FALSE(dump["screens"].contains("PopupGDPR")) << "the consent popup left with the start scene";

    const RunResult second = Run(R"(frames 1
expect screens.PopupGDPR.isShow == false
wait 7
expect gameState == LOBBY
expect map == Lifting
expect levelLoading == false
)");
    EXPECT_EQ(second.exitCode, 0) << second.out;
}

}  // namespace
