#include "tests/e2e/GymgameRun.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace e2e {

TempFolder::TempFolder(const std::string& name) {
    auto base = std::filesystem::temp_directory_path() / ("gymgame-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(base);
    std::filesystem::create_directories(base);
    folder = base.string();
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

RunResult RunGymgame(const std::string& script, const std::string& dataDir, const std::string& extraOptions) {
    RunResult result;
    const char* binary = std::getenv("GYMGAME_BIN");
    if (!binary) return result;
    const std::string scriptFile = dataDir + "/script.gym";
    const std::string errFile = dataDir + "/stderr.txt";
    std::ofstream(scriptFile) << script;
    const std::string command = std::string("'") + binary + "' " + extraOptions + " --data-dir '" + dataDir +
                                "' run '" + scriptFile + "' 2>'" + errFile + "'";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return result;
    char chunk[4096];
    while (std::size_t read = std::fread(chunk, 1, sizeof chunk, pipe)) result.out.append(chunk, read);
    const int status = ::pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream errors(errFile);
    result.err.assign(std::istreambuf_iterator<char>(errors), std::istreambuf_iterator<char>());
    return result;
}

}  // namespace e2e
