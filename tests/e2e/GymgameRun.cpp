/*
 * Starts the gymgame binary through the shell and hands its exit code and both output streams back
 * to the end-to-end tests. Script runs and play sessions first write their text to a scratch file,
 * build a command line around the save folder, and pass it to one shared function that runs it and
 * collects the results. Scratch files live outside the save folder and are removed after the run.
 * When GYMGAME_BIN is unset nothing is started, and the result keeps its default exit code of -1.
 */
#include "tests/e2e/GymgameRun.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

namespace e2e {
namespace {

// Makes the text one shell word, spaces included. It must not hold a single quote itself, as that
// would end the word early.
std::string Quoted(const std::string& text) { return "'" + text + "'"; }

// A new file name in the temporary folder: a test may hand over a save folder that cannot hold files.
std::string ScratchFile(const std::string& what) {
    // The process id keeps parallel test programs apart and the counter keeps calls apart, as in
    // gymgame-4321-1.stderr and then gymgame-4321-2.gym.
    static int count = 0;
    return (std::filesystem::temp_directory_path() /
            ("gymgame-" + std::to_string(::getpid()) + "-" + std::to_string(++count) + "." + what))
        .string();
}

// Runs the shell command line, collecting what the program prints on both streams.
RunResult Shell(const std::string& command) {
    RunResult result;
    const std::string errFile = ScratchFile("stderr");
    // popen reads only standard output, so errors go to a file. In a pipeline this redirection
    // applies to the last command, which is the game.
    FILE* pipe = ::popen((command + " 2>" + Quoted(errFile)).c_str(), "r");
    if (!pipe) return result;
    char chunk[4096];
    while (std::size_t read = std::fread(chunk, 1, sizeof chunk, pipe)) result.out.append(chunk, read);
    const int status = ::pclose(pipe);
    // WEXITSTATUS has meaning only after a normal exit; any other ending becomes -1.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream errors(errFile);
    result.err.assign(std::istreambuf_iterator<char>(errors), std::istreambuf_iterator<char>());
    std::filesystem::remove(errFile);
    return result;
}

// Null when the variable is unset, so callers check it before building a string from it.
const char* Binary() { return std::getenv("GYMGAME_BIN"); }

}  // namespace

TempFolder::TempFolder(const std::string& name) {
    // The name repeats within a process, so two live folders need different names; remove_all
    // clears what an earlier process with the same id left.
    auto base = std::filesystem::temp_directory_path() / ("gymgame-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(base);
    std::filesystem::create_directories(base);
    folder = base.string();
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The error_code overload does not throw on a file system error, which would end the program
    // if it left a destructor.
    std::filesystem::remove_all(folder, ignored);
}

namespace {

// Runs the script through `gymgame run`, its command line started with `launcher` (a program
// that runs the rest of the line), if any.
RunResult RunScript(const std::string& launcher, const std::string& script, const std::string& dataDir,
                    const std::string& extraOptions) {
    if (!Binary()) return {};
    const std::string scriptFile = ScratchFile("gym");
    // The temporary stream closes at the end of this statement, so the script is fully written
    // before the game opens it.
    std::ofstream(scriptFile) << script;
    RunResult result = Shell(launcher + Quoted(Binary()) + " " + extraOptions + " --data-dir " + Quoted(dataDir) +
                             " run " + Quoted(scriptFile));
    std::filesystem::remove(scriptFile);
    return result;
}

}  // namespace

RunResult RunGymgame(const std::string& script, const std::string& dataDir, const std::string& extraOptions) {
    return RunScript("", script, dataDir, extraOptions);
}

RunResult RunGymgameKilled(const std::string& script, const std::string& dataDir, int seconds) {
    // The trailing space matters: RunScript joins the launcher directly to the quoted binary.
    return RunScript("timeout -s KILL " + std::to_string(seconds) + " ", script, dataDir, "");
}

RunResult PlayGymgame(const std::string& input, const std::string& dataDir, bool inputIsCommand,
                      const std::string& extraOptions) {
    if (!Binary()) return {};
    const std::string inputFile = ScratchFile("input");
    if (!inputIsCommand) std::ofstream(inputFile) << input;
    const std::string play = Quoted(Binary()) + " " + extraOptions + " --data-dir " + Quoted(dataDir) + " play";
    // The parentheses send the output of a whole command list into the pipe, not just that of its
    // last command.
    RunResult result = Shell(inputIsCommand ? "(" + input + ") | " + play : play + " <" + Quoted(inputFile));
    std::filesystem::remove(inputFile);
    return result;
}

engine::Json LastDump(const std::string& out) {
    // Finds the last line that starts with a brace. When there is none, the whole output is
    // parsed, which covers a dump on the very first line.
    const std::size_t start = out.rfind("\n{");
    std::optional<engine::Json> dump = engine::ParseJson(out.substr(start == std::string::npos ? 0 : start));
    return dump ? *dump : engine::Json();
}

RunResult RunGymgameWith(const std::string& arguments) {
    if (!Binary()) return {};
    // The arguments reach the shell unquoted, so callers add their own quotes.
    return Shell(Quoted(Binary()) + " " + arguments);
}

}  // namespace e2e
