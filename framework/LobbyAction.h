#pragma once
#include "framework/ZephyrFSMAction.h"

namespace game {

class BalloonRacingController;

// LOBBY, where every play mode runs: sets up the registered scene's mode controller on entry and
// drives it every frame; leaving hides the lobby HUD.
class LobbyAction : public ZephyrFSMAction {
public:
    using ZephyrFSMAction::ZephyrFSMAction;

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

private:
    BalloonRacingController* Controller() const;
};

}  // namespace game
