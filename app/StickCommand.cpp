/*
 * Parses the stick command's numbers, injects them as joystick input and, when given a duration,
 * steps the game before releasing that input.
 */
#include "app/StickCommand.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "app/CommandRunner.h"
#include "app/GameHost.h"
#include "engine/input/Joystick.h"

namespace app {
namespace {

bool ParseFloat(const std::string& text, float& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

CommandResult Stick(CommandRunner& runner, const Command& command) {
    const auto& a = command.args;
    float horizontal = 0;
    float vertical = 0;
    if (!ParseFloat(a[0], horizontal) || !ParseFloat(a[1], vertical))
        return runner.Fail(command, "usage: stick H V [S], with numbers");
    std::optional<int> frames = 0;
    // The duration is checked before anything is injected, so a bad one leaves the joystick as it
    // was.
    if (a.size() == 3 && !(frames = runner.Duration(command, a[2]))) return CommandResult::Error;
    if (!engine::Joystick::InjectInput(horizontal, vertical)) return runner.Fail(command, "no joystick is shown");
    // Without S no frame is stepped here, and the input stays held for the commands that follow.
    if (a.size() < 3) return CommandResult::Ok;
    // A duration of 0 frames still gets one step, so a frame runs between injecting and releasing.
    runner.host.StepFrames(std::max(1, *frames));
    engine::Joystick::ReleaseInjectedInput();
    return CommandResult::Ok;
}

}  // namespace

void RegisterStickCommand() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    CommandRunner::AddSpec({"stick", "stick H V [S]",
                            "hold the joystick at (H, V); with S, for S seconds, then let it go", 2, 3, Stick});
}

}  // namespace app
