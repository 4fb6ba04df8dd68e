#pragma once
#include "framework/ZephyrFSMAction.h"

namespace game {

// IN_GAME: starts the registered level; nothing runs in it afterwards.
class InGameAction : public ZephyrFSMAction {
public:
    using ZephyrFSMAction::ZephyrFSMAction;

    void OnEnter() override;
};

}  // namespace game
