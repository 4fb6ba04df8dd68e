/*
 * Runs a state machine whose states hold lists of actions. Ticks, entry and exit all go through
 * ProcessStateActions, which applies one operation to each action and stops as soon as
 * currentState changes. Events are resolved to a destination by the current state and then take
 * the same path as a direct change: exit the old state, set currentState, enter the new one.
 * States have to be added before Start can find them, and ticks do nothing until a first state is
 * set.
 */
#include "framework/FSM.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "framework/FSMAction.h"
#include "framework/FSMState.h"

namespace game {
namespace {
// The tick processors capture nothing, so one of each serves every machine and no pass allocates.
const FSM::StateActionProcessor& EnterProcessor() {
    static const FSM::StateActionProcessor processor = [](FSMAction* action) { action->OnEnter(); };
    return processor;
}
const FSM::StateActionProcessor& UpdateProcessor() {
    static const FSM::StateActionProcessor processor = [](FSMAction* action) { action->OnUpdate(); };
    return processor;
}
const FSM::StateActionProcessor& LateUpdateProcessor() {
    static const FSM::StateActionProcessor processor = [](FSMAction* action) { action->OnLateUpdate(); };
    return processor;
}
const FSM::StateActionProcessor& FixedUpdateProcessor() {
    static const FSM::StateActionProcessor processor = [](FSMAction* action) { action->OnFixedUpdate(); };
    return processor;
}
}  // namespace

FSM::FSM(std::string name) : name(std::move(name)) {}

// Defined here because destroying the owned states needs FSMState's full type, which the header
// only declares. No exit actions run.
FSM::~FSM() = default;

FSMState* FSM::AddState(int id) {
    // With a free id this inserts an empty slot that is filled below; with a taken id the existing
    // state is left untouched.
    auto [slot, added] = stateMap.try_emplace(id);
    if (!added) {
        engine::Debug::LogWarning(fmt::format("The FSM already contains: {}", id));
        return nullptr;
    }
    slot->second = std::make_unique<FSMState>(id, this);
    return slot->second.get();
}

void FSM::Start(int stateId) {
    auto found = stateMap.find(stateId);
    if (found == stateMap.end()) {
        engine::Debug::LogWarning(fmt::format("The FSM doesn't contain: {}", stateId));
        return;
    }
    // On a machine that is already running this is an ordinary change, so the current state's exit
    // actions run first.
    ChangeToState(found->second.get());
}

void FSM::ChangeToState(FSMState* state) {
    if (state == nullptr) {
        engine::Debug::LogError(fmt::format("The FSM {} cannot change to a null state", name));
        return;
    }
    // currentState still names the old state while its exit actions run, and already names the new
    // one when the enter actions start.
    if (currentState != nullptr) ExitState(currentState);
    currentState = state;
    EnterState(state);
}

void FSM::EnterState(FSMState* state) { ProcessStateActions(state, EnterProcessor()); }

void FSM::Update() {
    if (currentState != nullptr) ProcessStateActions(currentState, UpdateProcessor());
}

void FSM::LateUpdate() {
    if (currentState != nullptr) ProcessStateActions(currentState, LateUpdateProcessor());
}

void FSM::FixedUpdate() {
    if (currentState != nullptr) ProcessStateActions(currentState, FixedUpdateProcessor());
}

void FSM::SendEvent(int eventId) {
    if (currentState == nullptr) {
        engine::Debug::LogError(fmt::format("The FSM {} has no current state for event {}", name, eventId));
        return;
    }
    // A transition registered with a null destination counts as none and ends in the warning
    // below.
    if (FSMState* destination = ResolveTransition(eventId)) {
        ChangeToState(destination);
        return;
    }
    engine::Debug::LogWarning(fmt::format("The current state {0} of FSM {1} has no transition for event {2}",
                                          currentState->GetId(), name, eventId));
}

// Because -1 stands for no state, a state added with id -1 could not be told apart from it.
int FSM::GetCurrentState() const { return currentState != nullptr ? currentState->GetId() : -1; }

void FSM::ExitState(FSMState* state) {
    // Captures the state being left, so an exit action that runs under another state is reported.
    FSMState* exiting = currentState;
    ProcessStateActions(state, [this, exiting](FSMAction* action) {
        if (currentState != exiting) engine::Debug::LogError("State cannont be changed on exit of the specified state");
        action->OnExit();
    });
}

FSMState* FSM::ResolveTransition(int eventId) const {
    return currentState != nullptr ? currentState->GetTransition(eventId) : nullptr;
}

void FSM::ProcessStateActions(FSMState* state, const StateActionProcessor& processor) {
    if (state == nullptr) return;
    // If the first of two actions changes from A to B in OnUpdate, B is entered inside that call;
    // the loop then sees a different currentState and skips A's second action. Re-entering A
    // itself does not stop the pass. Before the first change both pointers are null, so EnterState
    // still runs its actions.
    FSMState* startState = currentState;
    // This is the live list, and its size is read again on each turn, so an action appended during
    // the pass also runs in it. Indexing stays valid if the vector reallocates.
    const std::vector<FSMAction*>& actions = state->GetActions();
    // Actions may add or remove actions, or change the state, from inside the call.
    for (std::size_t i = 0; i < actions.size() && currentState == startState; ++i) processor(actions[i]);
}

}  // namespace game
