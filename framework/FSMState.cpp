/*
 * Keeps one state's ordered actions and its event destinations as non-owning pointers. The machine
 * walks the action list on its passes and asks GetTransition where an event leads; SendEvent hands
 * an event to the machine, which resolves it against its current state, not necessarily this one.
 */
#include "framework/FSMState.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "framework/FSM.h"
#include "framework/FSMAction.h"

namespace game {

FSMState::FSMState(int id, FSM* owner) : id(id), owner(owner) {}

void FSMState::AddTransition(int id, FSMState* destinationState) {
    if (!transitionMap.try_emplace(id, destinationState).second)
        engine::Debug::LogError(fmt::format("state {0} already contains transition for {1}", this->id, id));
}

FSMState* FSMState::GetTransition(int eventId) const {
    auto found = transitionMap.find(eventId);
    return found != transitionMap.end() ? found->second : nullptr;
}

void FSMState::AddAction(FSMAction* action) {
    if (action == nullptr) return;
    if (std::ranges::find(actions, action) != actions.end()) {
        engine::Debug::LogWarning("This state already contains " + action->ToString());
        return;
    }
    // A foreign owner is only reported: the action runs with this state, while its GetOwner still
    // returns the other one.
    if (action->GetOwner() != this) engine::Debug::LogWarning("This state doesn't own " + action->ToString());
    actions.push_back(action);
}

bool FSMState::RemoveAction(FSMAction* action) {
    const FSMState* current = owner->currentState;
    if (current != nullptr && std::ranges::find(current->GetActions(), action) != current->GetActions().end())
        action->OnExit();
    // Searched only after OnExit has run, since OnExit may itself change the list and would
    // invalidate an earlier iterator.
    auto found = std::ranges::find(actions, action);
    if (found == actions.end()) return false;
    actions.erase(found);
    return true;
}

void FSMState::SendEvent(int eventId) { owner->SendEvent(eventId); }

}  // namespace game
