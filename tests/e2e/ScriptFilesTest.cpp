// Every script in tests/e2e/scripts runs on a fresh save folder and must exit 0: each one
// drives the whole program through a feature and checks it with expect lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/e2e/GymgameRun.h"

namespace {

std::vector<std::string> ScriptNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(GYM_E2E_SCRIPTS))
        if (entry.path().extension() == ".gym") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

class ScriptFile : public testing::TestWithParam<std::string> {};

TEST_P(ScriptFile, RunsWithEveryExpectationHeld) {
    std::ifstream file(std::string(GYM_E2E_SCRIPTS) + "/" + GetParam() + ".gym");
    const std::string script((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    e2e::TempFolder data("script-" + GetParam());
    const e2e::RunResult run = e2e::RunGymgame(script, data.path());
    EXPECT_EQ(run.exitCode, 0) << run.err << run.out;
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScriptFile, testing::ValuesIn(ScriptNames()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
