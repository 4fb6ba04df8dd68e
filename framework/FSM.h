#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace game {

class FSMAction;
class FSMState;

// A generic state machine over integer state ids. It forwards the host's ticks to the actions
// of its current state and runs exit and enter actions on every state change.
class FSM {
public:
    // Applies one operation to one action during an action pass.
    using StateActionProcessor = std::function<void(FSMAction*)>;

    explicit FSM(std::string name);
    ~FSM();
    FSM(const FSM&) = delete;
    FSM& operator=(const FSM&) = delete;

    const std::string& Name() const { return name; }

    // The new state, or null (with a warning) when the id is taken.
    FSMState* AddState(int id);
    // Changes to the state with that id; warns and changes nothing when there is none.
    void Start(int stateId);
    // Exits the current state (if any), makes `state` current and enters it, even when it is already current.
    void ChangeToState(FSMState* state);
    // Runs the enter actions of `state` without making it current.
    void EnterState(FSMState* state);

    void Update();
    void LateUpdate();
    void FixedUpdate();

    // Follows the current state's transition for the event, or warns when it has none.
    void SendEvent(int eventId);
    // The current state's id; -1 before the first state change.
    int GetCurrentState() const;

    FSMState* currentState = nullptr;  // null until the first state change

private:
    void ExitState(FSMState* state);
    FSMState* ResolveTransition(int eventId) const;
    // Calls `processor` on each action of `state` until the list ends or the current state changes.
    void ProcessStateActions(FSMState* state, const StateActionProcessor& processor);

    std::string name;
    std::unordered_map<int, std::unique_ptr<FSMState>> stateMap;  // owned; addresses stay put
};

}  // namespace game
