/*
 * Lets a script choose how the store's in-app review responds, and reports the rate popup together
 * with the review calls made so far. The command sets the answer in the review manager, and the
 * dump reads it back along with the manager's counters.
 */
#include "app/ReviewCommands.h"

#include <optional>

#include "app/CommandRunner.h"
#include "app/StateDump.h"
#include "engine/core/GameObject.h"
#include "sdk/review/ReviewManager.h"
#include "services/PopupRateGame.h"

namespace app {
namespace {

CommandResult Review(CommandRunner& runner, const Command& command) {
    // An unknown word gives no answer and fails the command, leaving the earlier answer in force.
    const std::optional<sdk::ReviewAnswer> answer = sdk::ParseReviewAnswer(command.args[0]);
    if (!answer) return runner.Fail(command, "usage: review review|request-fails|launch-fails");
    sdk::ReviewManager::SetAnswer(*answer);
    return CommandResult::Ok;
}

// A missing button counts as not shown; only the button's own flag is read, so it can be true
// inside a hidden popup.
bool Shown(const engine::Ref<engine::Button>& button) { return button && button->gameObject()->activeSelf(); }

engine::Json Popup() {
    // Asks whether the popup exists before calling Instance, so a dump does not call it when there
    // is no popup yet. The same keys are then given with false and 0, so a script can read them
    // either way.
    auto* popup = game::PopupRateGame::Instantiated() ? game::PopupRateGame::Instance() : nullptr;
    if (!popup) return {{"shown", false}, {"star", 0}, {"confirm", false}, {"noThanks", false}};
    return {{"shown", popup->gameObject()->activeSelf()},
            {"star", popup->star},
            {"confirm", Shown(popup->btnConfirm)},
            {"noThanks", Shown(popup->btnNoThanks)}};
}

// The rate popup and the review flows asked of the store.
engine::Json Section(GameHost&) {
    engine::Json rate = Popup();
    // Added to the popup's object whether or not a popup exists, so the review counters are there
    // in every dump.
    rate["review"] = {{"answer", sdk::ToString(sdk::ReviewManager::answer())},
                      {"requests", sdk::ReviewManager::requests()},
                      {"launches", sdk::ReviewManager::launches()},
                      {"shown", sdk::ReviewManager::reviewsShown()}};
    return rate;
}

}  // namespace

void RegisterReviewCommands() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    CommandRunner::AddSpec({"review", "review ANSWER",
                            "what the in-app review answers next: review, request-fails, launch-fails", 1, 1, Review});
    StateDump::AddSection("rate", Section);
}

void StartReviewStandIn() { sdk::ReviewManager::Reset(); }

}  // namespace app
