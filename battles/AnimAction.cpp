/*
 * Passes a clip's named events on to the figure: a pump stroke goes through the PumpBalloon found
 * for it, a lift straight to the figure.
 */
#include "battles/AnimAction.h"

#include "battles/PumpBalloon.h"
#include "gameplay/Human.h"

namespace game {

void AnimAction::ScalePump() {
    if (PumpBalloon* pump = human ? PumpBalloon::Of(*human) : nullptr) pump->ScalePump();
}

void AnimAction::ScaleLifting() {
    if (Human* figure = human.get()) figure->ScaleLifting();
}

bool AnimAction::OnAnimationEvent(std::string_view functionName) {
    if (functionName == "ScalePump") {
        ScalePump();
        return true;
    }
    if (functionName == "ScaleLifting") {
        ScaleLifting();
        return true;
    }
    // An unknown name is reported as not handled.
    return false;
}

}  // namespace game
