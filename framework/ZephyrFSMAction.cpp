/*
 * Raises one event on entering a state, another on leaving.
 */
#include "framework/ZephyrFSMAction.h"

namespace game {

void ZephyrFSMAction::OnEnter() { Entered.Invoke(); }

void ZephyrFSMAction::OnExit() { Exited.Invoke(); }

}  // namespace game
