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

CommandResult Clock(CommandRunner& runner, const Command& command) {
    const auto& a = command.args;
    std::int64_t seconds = 0;
    const char* end = a.size() == 2 ? a[1].data() + a[1].size() : nullptr;
    const bool read = a[0] == "advance" && a.size() == 2 && std::from_chars(a[1].data(), end, seconds).ptr == end;
    if (!read || seconds > kLongestStep || seconds < -kLongestStep)
        return runner.Fail(command, "usage: clock advance SECONDS (whole seconds, negative turns the clock back)");
    engine::DeviceClock::Advance(std::chrono::seconds(seconds));
    return CommandResult::Ok;
}

}  // namespace

void RegisterClockCommand() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    CommandRunner::AddSpec({"clock", "clock advance S", "move the device clock S seconds (negative: back)", 2, 2, Clock});
    StateDump::AddSection("clock", [](GameHost&) -> engine::Json { return game::Helper::FormatDateTime(game::Helper::Now()); });
}

}  // namespace app
