#pragma once
#include "framework/Action.h"
#include "framework/FSMAction.h"

namespace game {

class GameManager;

// A game state action: knows the game manager and announces entering and leaving its state.
// Subclasses call these base operations first.
class ZephyrFSMAction : public FSMAction {
public:
    ZephyrFSMAction(FSMState* owner, game::GameManager* gameManager) : FSMAction(owner), gameManager(gameManager) {}

    Action<> Entered;
    Action<> Exited;

    void OnEnter() override;  // raises Entered
    void OnExit() override;   // raises Exited

protected:
    game::GameManager* gameManager;  // the hub, given at creation
};

}  // namespace game
