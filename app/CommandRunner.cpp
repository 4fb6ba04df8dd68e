/*
 * Executes parsed commands against a running GameHost. One table gives each command its usage,
 * word limits and handler; Run validates a command against it with Check and then calls the
 * handler. Handlers read the words their limits guarantee without testing for them, so they must
 * be reached through Run. Output goes to the runner's out stream and errors go through Fail to
 * err, while an expectation that does not hold has a result of its own.
 */
#include "app/CommandRunner.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <fmt/format.h>
#include <ostream>

#include "app/ExpectCheck.h"
#include "app/GameHost.h"
#include "app/StateDump.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/PlayerPrefs.h"

namespace app {
namespace {

// Succeeds only when the whole text is one number that fits T: from_chars stops at the first
// character it cannot use, so "12abc" leaves end short and is refused, as are an empty text, a
// leading blank and a plus sign. For floating types "inf" and "nan" do parse, so a caller that
// needs a finite number must check the range itself.
template <class T>
bool ParseNumber(const std::string& text, T& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

CommandResult Wait(CommandRunner& runner, const Command& command) {
    const std::optional<int> frames = runner.Duration(command, command.args[0]);
    // Duration has already reported the bad number, so no second message is written here.
    if (!frames) return CommandResult::Error;
    runner.host.StepFrames(*frames);
    return CommandResult::Ok;
}

CommandResult Frames(CommandRunner& runner, const Command& command) {
    int frames = 0;
    // Zero is accepted and runs nothing; "1.5" is refused because parsing stops at the point.
    if (!ParseNumber(command.args[0], frames) || frames < 0) return runner.Fail(command, "frames takes a whole number, not '" + command.args[0] + "'");
    runner.host.StepFrames(frames);
    return CommandResult::Ok;
}

CommandResult Pref(CommandRunner& runner, const Command& command) {
    const auto& a = command.args;
    if (a[0] == "delete" && a.size() == 2) {
        engine::PlayerPrefs::DeleteKey(a[1]);
        return CommandResult::Ok;
    }
    // The table lets two to four words through, so the exact shapes are settled here: "pref delete
    // A B" misses the branch above and gets the usage text. Past this line all four words exist.
    if (a[0] != "set" || a.size() != 4) return runner.Fail(command, "usage: pref set KEY int|float|string VALUE, or pref delete KEY");
    const std::string& key = a[1];
    const std::string& type = a[2];
    const std::string& value = a[3];
    if (type == "string") {
        engine::PlayerPrefs::SetString(key, value);
    } else if (type == "int") {
        int number = 0;
        // Parsing comes before the store is touched, so a refused value leaves the saved one as it
        // was.
        if (!ParseNumber(value, number)) return runner.Fail(command, "'" + value + "' is not an int");
        engine::PlayerPrefs::SetInt(key, number);
    } else if (type == "float") {
        float number = 0;
        if (!ParseNumber(value, number)) return runner.Fail(command, "'" + value + "' is not a float");
        engine::PlayerPrefs::SetFloat(key, number);
    } else {
        return runner.Fail(command, "the type is int, float or string, not '" + type + "'");
    }
    return CommandResult::Ok;
}

CommandResult Dump(CommandRunner& runner, const Command& command) {
    engine::Json dump = StateDump::Build(runner.host);
    if (command.args.empty()) {
        runner.out << StateDump::Text(dump, 2) << "\n";
        return CommandResult::Ok;
    }
    const engine::Json* value = StateDump::Find(dump, command.args[0]);
    if (!value) return runner.Fail(command, "the dump has no '" + command.args[0] + "'");
    runner.out << StateDump::Text(*value, 2) << "\n";
    return CommandResult::Ok;
}

CommandResult Expect(CommandRunner& runner, const Command& command) {
    engine::Json dump = StateDump::Build(runner.host);
    std::string expected = command.args[2];
    // Words after the operator are joined again with single spaces, so an unquoted Level 2 is
    // compared as "Level 2"; wider gaps survive only inside quotes.
    for (std::size_t i = 3; i < command.args.size(); ++i) expected += " " + command.args[i];
    ExpectOutcome outcome = CheckExpectation(dump, command.args[0], command.args[1], expected);
    // A wrong path or operator is an Error, while a comparison that was made and came out false is
    // ExpectFailed, so a caller can tell a broken script from an unmet check.
    if (!outcome.valid) return runner.Fail(command, outcome.message);
    if (outcome.held) return CommandResult::Ok;
    runner.err << fmt::format("line {}: expect failed: {} (actual: {})\n", command.line, command.text, outcome.actual);
    return CommandResult::ExpectFailed;
}

CommandResult Help(CommandRunner& runner, const Command&) {
    for (const auto& spec : CommandRunner::Specs()) runner.out << fmt::format("  {:<34} {}\n", spec.usage, spec.help);
    return CommandResult::Ok;
}

// A function-local static is built on first use, so AddSpec works even when called during another
// unit's static initialization.
std::vector<CommandRunner::Spec>& AllSpecs() {
    static std::vector<CommandRunner::Spec> specs = {
        {"wait", "wait S", "run S seconds of game frames", 1, 1, Wait},
        {"frames", "frames N", "run N frames", 1, 1, Frames},
        {"pause", "pause", "application pause", 0, 0,
         [](CommandRunner& r, const Command&) { r.host.runtime().SetApplicationPause(true); return CommandResult::Ok; }},
        {"resume", "resume", "application resume", 0, 0,
         [](CommandRunner& r, const Command&) { r.host.runtime().SetApplicationPause(false); return CommandResult::Ok; }},
        {"quit", "quit", "quit the game (the state can still be dumped)", 0, 0,
         [](CommandRunner& r, const Command&) { r.host.Quit(); return CommandResult::Ok; }},
        {"pref", "pref set KEY int|float|string VALUE", "write a saved value (or: pref delete KEY)", 2, 4, Pref},
        {"dump", "dump [KEY]", "print the state as JSON, or one path of it", 0, 1, Dump},
        {"expect", "expect PATH OP VALUE", "check a dump value (== != < <= > >= ~)", 3, -1, Expect},
        {"help", "help", "list the commands", 0, 0, Help},
    };
    return specs;
}

}  // namespace

CommandRunner::CommandRunner(GameHost& gameHost, std::ostream& output, std::ostream& errors)
    : host(gameHost), out(output), err(errors) {}

const std::vector<CommandRunner::Spec>& CommandRunner::Specs() { return AllSpecs(); }

// Check and Run both take the first entry with a matching name, so a spec that repeats an existing
// name is listed by Help but never run. Growing the vector can move its entries, so do not add a
// spec from inside a handler or a loop over Specs.
void CommandRunner::AddSpec(Spec spec) { AllSpecs().push_back(std::move(spec)); }

std::string CommandRunner::Check(const Command& command) {
    if (!command.problem.empty()) return command.problem;
    for (const auto& spec : Specs()) {
        if (spec.name != command.name) continue;
        int count = static_cast<int>(command.args.size());
        // A negative maxArgs lifts only the upper limit: expect, with 3 and -1, refuses two words
        // and takes three or more.
        if (count < spec.minArgs || (spec.maxArgs >= 0 && count > spec.maxArgs)) return "usage: " + spec.usage;
        return "";
    }
    return "unknown command '" + command.name + "' (try help)";
}

CommandResult CommandRunner::Run(const Command& command) {
    if (std::string problem = Check(command); !problem.empty()) return Fail(command, problem);
    for (const auto& spec : Specs())
        if (spec.name == command.name) return spec.run(*this, command);
    return Fail(command, "unknown command");
}

std::optional<int> CommandRunner::Duration(const Command& command, const std::string& seconds) {
    double value = 0;
    std::optional<int> frames;
    if (ParseNumber(seconds, value)) frames = host.FramesIn(value);
    if (!frames) {
        // The largest whole number of seconds whose frames fit an int: at 60 frames a second,
        // 2147483647 / 60 gives 35791394. The host keeps its rate above zero, so the division is
        // defined.
        const int most = std::numeric_limits<int>::max() / host.framesPerSecond();
        Fail(command, fmt::format("'{}' is not a duration the game can run: a number of seconds from 0 to {}", seconds, most));
    }
    return frames;
}

// Returns Error so that a handler can report and leave in one statement.
CommandResult CommandRunner::Fail(const Command& command, const std::string& message) {
    err << fmt::format("line {}: {}: {}\n", command.line, command.text, message);
    return CommandResult::Error;
}

}  // namespace app
