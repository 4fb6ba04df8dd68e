#pragma once
#include <unordered_map>
#include <vector>

namespace game {

class FSM;
class FSMAction;

// One state of an FSM: its ordered actions (not owned) and its event transitions.
class FSMState {
public:
    FSMState(int id, FSM* owner);
    FSMState(const FSMState&) = delete;
    FSMState& operator=(const FSMState&) = delete;

    // Registers the destination for event `id`; the first transition for an event is kept.
    void AddTransition(int id, FSMState* destinationState);
    // The destination for the event, or null.
    FSMState* GetTransition(int eventId) const;

    // Appends the action; a duplicate is refused, an action made for another state is added with a warning.
    void AddAction(FSMAction* action);
    // Removes the action, calling its OnExit first when it belongs to the machine's current state.
    bool RemoveAction(FSMAction* action);
    // The live list, in the order the actions were added.
    std::vector<FSMAction*>& GetActions() { return actions; }
    const std::vector<FSMAction*>& GetActions() const { return actions; }

    void SendEvent(int eventId);

    int GetId() const { return id; }
    FSM* GetOwner() const { return owner; }

private:
    int id;
    FSM* owner;
    std::unordered_map<int, FSMState*> transitionMap;
    std::vector<FSMAction*> actions;
};

}  // namespace game
