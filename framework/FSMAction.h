#pragma once
#include <string>

namespace game {

class FSMState;

// Base of every action an FSMState runs; all operations do nothing unless a subclass overrides them.
class FSMAction {
public:
    explicit FSMAction(FSMState* owner) : owner(owner) {}
    virtual ~FSMAction() = default;
    FSMAction(const FSMAction&) = delete;
    FSMAction& operator=(const FSMAction&) = delete;

    FSMState* GetOwner() const { return owner; }

    virtual void OnEnter() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnExit() {}

    // The text used in reports: the full name of the action's class unless a subclass gives another.
    virtual std::string ToString() const;

private:
    FSMState* owner;
};

}  // namespace game
