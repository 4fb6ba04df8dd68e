/*
 * Moves the device clock on command and reports its time in the dump. Both forms of the command
 * end in the same relative step of the device clock; bad input fails with the usage text before
 * the clock is touched.
 */
#include "app/ClockCommand.h"

#include <charconv>
#include <chrono>
#include <cstdint>

#include "app/CommandRunner.h"
#include "app/StateDump.h"
#include "engine/platform/DeviceClock.h"
#include "framework/Helper.h"

namespace app {
namespace {

// Ten years either way: far enough for any test of a wait, near enough for every date text.
constexpr std::int64_t kLongestStep = 10LL * 366 * 24 * 3600;

constexpr const char* kUsage =
    "usage: clock advance SECONDS (whole seconds, negative turns the clock back) | clock set MM/DD/YYYY HH:MM:SS";

CommandResult Advance(CommandRunner& runner, const Command& command) {
    const std::string& text = command.args[1];
    std::int64_t seconds = 0;
    const char* end = text.data() + text.size();
    // The parse must reach the end of the word, so `60s` is refused at the `s`, and `+60` fails
    // because from_chars takes no plus sign. Steps of exactly 316,224,000 seconds either way still
    // pass.
    if (std::from_chars(text.data(), end, seconds).ptr != end || seconds > kLongestStep || seconds < -kLongestStep)
        return runner.Fail(command, kUsage);
    engine::DeviceClock::Advance(std::chrono::seconds(seconds));
    return CommandResult::Ok;
}

// Puts the device clock at a local time, so that a script can keep clear of midnight.
CommandResult Set(CommandRunner& runner, const Command& command) {
    const auto target = game::Helper::ParseDateTime(command.args[1] + " " + command.args[2]);
    if (!target) return runner.Fail(command, kUsage);
    // The clock takes only relative steps, so the target becomes a difference: from 23:59:30 to
    // 00:00:30 the next day is 60 seconds, and an earlier target gives a negative step.
    engine::DeviceClock::Advance(*target - game::Helper::Now());
    return CommandResult::Ok;
}

CommandResult Clock(CommandRunner& runner, const Command& command) {
    const auto& a = command.args;
    // The argument count is tested here because Advance and Set index their arguments without
    // checking.
    if (a[0] == "advance" && a.size() == 2) return Advance(runner, command);
    if (a[0] == "set" && a.size() == 3) return Set(runner, command);
    return runner.Fail(command, kUsage);
}

}  // namespace

void RegisterClockCommand() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    CommandRunner::AddSpec({"clock", "clock advance S | clock set MM/DD/YYYY HH:MM:SS",
                            "move the device clock S seconds (negative: back), or to a local time", 2, 3, Clock});
    StateDump::AddSection("clock", [](GameHost&) -> engine::Json { return game::Helper::FormatDateTime(game::Helper::Now()); });
}

}  // namespace app
