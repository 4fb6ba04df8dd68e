/*
 * Provides a command that writes tutorial progress straight into the player preferences, without
 * playing the steps.
 */
#include "app/PresetCommand.h"

#include <string>

#include "app/CommandRunner.h"
#include "engine/prefs/PlayerPrefs.h"
#include "screens/TutorialStep.h"

namespace app {
namespace {

// Written as the game records a step, so the game reads them as its own.
void TutorialDone() {
    namespace step = game::tutorial_step;
    // Each step has its own key, the prefix followed by its number: a step with id 7 would be
    // saved as "IdTutLifting7" = 1. A step missing from this list stays undone after the preset.
    for (int id : {step::kTapToLift, step::kSell, step::kBuyWeight, step::kFreeDoubleHand, step::kUpgrade,
                   step::kFirstMatch, step::kUpgradeScreen, step::kWalkToGym, step::kRaceBoostTap,
                   step::kBattleButton, step::kTapToPump, step::kFirstWin, step::kFirstChallenge, step::kHomeButton})
        engine::PlayerPrefs::SetInt("IdTutLifting" + std::to_string(id), 1);
    engine::PlayerPrefs::SetInt("TutMove", 1);
    engine::PlayerPrefs::SetInt("TutGacha", 1);
}

CommandResult Preset(CommandRunner& runner, const Command& command) {
    // args[0] is read unchecked, relying on the runner to hold the command to the one argument its
    // spec asks for.
    if (command.args[0] != "tutorial-done") return runner.Fail(command, "the presets are: tutorial-done");
    TutorialDone();
    return CommandResult::Ok;
}

}  // namespace

void RegisterPresetCommand() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    CommandRunner::AddSpec({"preset", "preset tutorial-done", "save a player who has done every tutorial step", 1, 1, Preset});
}

}  // namespace app
