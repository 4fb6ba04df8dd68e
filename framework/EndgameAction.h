#pragma once
#include "framework/ZephyrFSMAction.h"

namespace game {

// END_GAME: stops the music, opens the result screen, reports the level and plays the jingle;
// leaving stops the jingle and hides the win effect.
class EndgameAction : public ZephyrFSMAction {
public:
    using ZephyrFSMAction::ZephyrFSMAction;

    void OnEnter() override;
    void OnExit() override;
};

}  // namespace game
