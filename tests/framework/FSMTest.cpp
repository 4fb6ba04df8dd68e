/*
 * Pins down the order in which a state machine calls the actions of its states, and what happens
 * when an action changes the state or the action list while a pass is running. Recording actions
 * append to one shared list of calls, and the tests compare that list with the expected order.
 * Misuse such as duplicate ids or unknown events is checked through the engine log, which is
 * emptied before each test. States are added first, then actions, and nothing runs until Start
 * picks a state.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "framework/FSM.h"
#include "framework/FSMAction.h"
#include "framework/FSMState.h"

namespace game::fsm_test {

// Records each call as "<name>.<operation>"; a hook fires once, after the record, inside the pass.
class RecordingAction : public FSMAction {
public:
    // The list of calls belongs to the fixture and is shared by its actions, so their records
    // interleave in true call order.
    RecordingAction(FSMState* owner, std::string name, std::vector<std::string>& calls)
        : FSMAction(owner), name(std::move(name)), calls(calls) {}

    std::function<void()> onEnter, onUpdate, onExit;

    void OnEnter() override { Record("enter", onEnter); }
    void OnUpdate() override { Record("update", onUpdate); }
    void OnLateUpdate() override { Record("lateUpdate", noHook); }
    void OnFixedUpdate() override { Record("fixedUpdate", noHook); }
    void OnExit() override { Record("exit", onExit); }

private:
    void Record(const char* operation, std::function<void()>& hook) {
        calls.push_back(name + "." + operation);
        // The hook is emptied before it runs, because firing may lead back into the same action.
        // In the exit test below, the hook of A changes state, which exits A again; a hook still
        // in place would change state once more, without end.
        if (auto fire = std::exchange(hook, nullptr)) fire();
    }

    std::string name;
    std::vector<std::string>& calls;
    std::function<void()> noHook;
};

using Calls = std::vector<std::string>;
// The log messages name the action by its full type, namespaces included, so moving or renaming
// the class means changing this text.
constexpr const char* kActionName = "game::fsm_test::RecordingAction";

class FSMTest : public testing::Test {
protected:
    // The log is shared by the whole process, so entries of an earlier test would otherwise show
    // up in Log().
    void SetUp() override {
        engine::Debug::SetLogEnabled(true);
        engine::Debug::Clear();
    }

    // Makes an action without listing it in its owner, which the foreign action test needs. The
    // fixture keeps ownership; states are handed plain pointers.
    RecordingAction& MakeAction(FSMState* owner, const std::string& name) {
        actions.push_back(std::make_unique<RecordingAction>(owner, name, calls));
        return *actions.back();
    }
    RecordingAction& AddAction(FSMState* state, const std::string& name) {
        RecordingAction& action = MakeAction(state, name);
        state->AddAction(&action);
        return action;
    }
    // The engine log as "<level>: <text>" lines.
    static Calls Log() {
        Calls lines;
        for (const engine::LogEntry& entry : engine::Debug::Entries())
            lines.push_back(std::string(engine::ToString(entry.type)) + ": " + entry.message);
        return lines;
    }

    FSM fsm{"hub"};
    // Declared before the actions, so it is destroyed after them and their references to it stay
    // valid.
    Calls calls;
    // Holding pointers keeps each action at its address when the vector grows, as states and tests
    // hold on to those addresses.
    std::vector<std::unique_ptr<RecordingAction>> actions;
};

// Pairs a tick method of the machine with the operation its actions should record, so the same two
// tests cover the three ticks.
struct TickCase {
    const char* name;
    void (FSM::*tick)();
    const char* operation;
};
// Found by GoogleTest through the namespace of the type; without it a failure would print the raw
// bytes of the case.
void PrintTo(const TickCase& tickCase, std::ostream* os) { *os << tickCase.name; }

class FSMTickTest : public FSMTest, public testing::WithParamInterface<TickCase> {};

TEST_P(FSMTickTest, DoesNothingBeforeTheFirstStateChange) {
    FSMState* state = fsm.AddState(1);
    AddAction(state, "A");
    (fsm.*GetParam().tick)();
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(Log().empty());
    EXPECT_EQ(fsm.currentState, nullptr);
}

TEST_P(FSMTickTest, ReachesEveryActionOfTheCurrentStateOnlyInListOrder) {
    FSMState* idle = fsm.AddState(1);
    FSMState* play = fsm.AddState(2);
    AddAction(idle, "Idle");
    AddAction(play, "A");
    AddAction(play, "B");
    // Starting records the enter calls, which are cleared so that only the tick is compared.
    fsm.Start(2);
    calls.clear();
    (fsm.*GetParam().tick)();
    const std::string op = GetParam().operation;
    EXPECT_EQ(calls, (Calls{"A." + op, "B." + op}));
}

INSTANTIATE_TEST_SUITE_P(Ticks, FSMTickTest,
                         testing::Values(TickCase{"Update", &FSM::Update, "update"},
                                         TickCase{"LateUpdate", &FSM::LateUpdate, "lateUpdate"},
                                         TickCase{"FixedUpdate", &FSM::FixedUpdate, "fixedUpdate"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FSMTest, StateChangeRunsOldExitsThenNewEntersEvenForTheSameState) {
    FSMState* lobby = fsm.AddState(0);
    FSMState* game = fsm.AddState(1);
    AddAction(lobby, "A");
    AddAction(lobby, "B");
    AddAction(game, "C");

    fsm.Start(0);
    EXPECT_EQ(calls, (Calls{"A.enter", "B.enter"}));
    calls.clear();
    // Changing to the state already active is not skipped: its actions are left and entered again.
    fsm.ChangeToState(lobby);
    EXPECT_EQ(calls, (Calls{"A.exit", "B.exit", "A.enter", "B.enter"}));
    calls.clear();
    fsm.ChangeToState(game);
    EXPECT_EQ(calls, (Calls{"A.exit", "B.exit", "C.enter"}));
    EXPECT_EQ(fsm.GetCurrentState(), 1);
    EXPECT_TRUE(Log().empty());
}

TEST_F(FSMTest, EnterActionThatChangesStateCutsTheEnterPass) {
    FSMState* first = fsm.AddState(1);
    FSMState* second = fsm.AddState(2);
    AddAction(first, "A");
    // The change happens while B is being entered. All three actions of the first state are
    // exited, even C, which was never entered, and the outer enter pass stops instead of going on
    // to C.
    AddAction(first, "B").onEnter = [&] { fsm.ChangeToState(second); };
    AddAction(first, "C");
    AddAction(second, "D");

    fsm.Start(1);
    EXPECT_EQ(calls, (Calls{"A.enter", "B.enter", "A.exit", "B.exit", "C.exit", "D.enter"}));
    EXPECT_EQ(fsm.currentState, second);
    EXPECT_TRUE(Log().empty());
}

TEST_F(FSMTest, UpdateActionThatChangesStateCutsTheTick) {
    FSMState* first = fsm.AddState(1);
    FSMState* second = fsm.AddState(2);
    // After the hook, B gets no update, and C is entered but has to wait for the next tick for its
    // first one.
    AddAction(first, "A").onUpdate = [&] { fsm.ChangeToState(second); };
    AddAction(first, "B");
    AddAction(second, "C");
    fsm.Start(1);
    calls.clear();

    fsm.Update();
    EXPECT_EQ(calls, (Calls{"A.update", "A.exit", "B.exit", "C.enter"}));
    calls.clear();
    fsm.Update();
    EXPECT_EQ(calls, (Calls{"C.update"}));
}

TEST_F(FSMTest, ExitActionThatChangesStateEndsTheOuterExitPassWithoutError) {
    FSMState* first = fsm.AddState(1);
    FSMState* second = fsm.AddState(2);
    FSMState* third = fsm.AddState(3);
    // The outer pass records A.exit and fires the hook. The nested change then exits A and B and
    // enters T. Back outside, the pass ends without a second B.exit, and S is entered while T gets
    // no exit.
    AddAction(first, "A").onExit = [&] { fsm.ChangeToState(third); };
    AddAction(first, "B");
    AddAction(second, "S");
    AddAction(third, "T");
    fsm.Start(1);
    calls.clear();

    fsm.ChangeToState(second);
    // The nested change runs first's exits once; the outer change then carries on into second.
    EXPECT_EQ(calls, (Calls{"A.exit", "A.exit", "B.exit", "T.enter", "S.enter"}));
    EXPECT_EQ(fsm.currentState, second);
    EXPECT_TRUE(Log().empty());
}

TEST_F(FSMTest, PassRereadsTheListWhenActionsAreRemovedDuringIt) {
    FSMState* state = fsm.AddState(1);
    AddAction(state, "A");
    RecordingAction& b = AddAction(state, "B");
    RecordingAction& c = AddAction(state, "C");
    // Removing an action of the active state exits it on the spot, so both exits land inside the
    // update pass. The pass must notice the shorter list and not update C.
    b.onUpdate = [&] {
        state->RemoveAction(&b);
        state->RemoveAction(&c);
    };
    fsm.Start(1);
    calls.clear();

    fsm.Update();
    EXPECT_EQ(calls, (Calls{"A.update", "B.update", "B.exit", "C.exit"}));
    EXPECT_EQ(state->GetActions().size(), 1u);
}

TEST_F(FSMTest, RemoveActionExitsOnlyActionsOfTheCurrentState) {
    FSMState* current = fsm.AddState(1);
    FSMState* other = fsm.AddState(2);
    RecordingAction& a = AddAction(current, "A");
    RecordingAction& b = AddAction(other, "B");
    fsm.Start(1);
    calls.clear();

    EXPECT_TRUE(current->RemoveAction(&a));
    EXPECT_EQ(calls, (Calls{"A.exit"}));
    EXPECT_TRUE(current->GetActions().empty());
    // A second removal finds nothing, returns false and runs no exit.
    EXPECT_FALSE(current->RemoveAction(&a));
    EXPECT_TRUE(other->RemoveAction(&b));
    // B was removed from a state that isn't active, so the record hasn't grown.
    EXPECT_EQ(calls, (Calls{"A.exit"}));
}

TEST_F(FSMTest, AddStateTwiceKeepsTheFirstState) {
    FSMState* first = fsm.AddState(4);
    AddAction(first, "A");
    // The caller gets null rather than the existing state, so the result has to be checked before
    // use when an id may be taken.
    EXPECT_EQ(fsm.AddState(4), nullptr);
    EXPECT_EQ(Log(), (Calls{"warning: The FSM already contains: 4"}));

    fsm.Start(4);
    EXPECT_EQ(fsm.currentState, first);
    EXPECT_EQ(calls, (Calls{"A.enter"}));
}

// An unknown id leaves the machine as if it had not been started.
TEST_F(FSMTest, StartWithUnknownIdWarnsAndChangesNothing) {
    fsm.AddState(1);
    fsm.Start(9);
    EXPECT_EQ(fsm.currentState, nullptr);
    EXPECT_EQ(Log(), (Calls{"warning: The FSM doesn't contain: 9"}));
}

// The two odd cases end differently: a duplicate is warned about and left out, whereas an action
// made for another state is warned about but still added and run.
TEST_F(FSMTest, AddActionRefusesDuplicatesAndAcceptsForeignActions) {
    FSMState* mine = fsm.AddState(1);
    FSMState* other = fsm.AddState(2);
    RecordingAction& own = AddAction(mine, "Own");
    RecordingAction& foreign = MakeAction(other, "Foreign");
    mine->AddAction(&own);
    mine->AddAction(&foreign);

    EXPECT_EQ(mine->GetActions(), (std::vector<FSMAction*>{&own, &foreign}));
    EXPECT_EQ(Log(), (Calls{std::string("warning: This state already contains ") + kActionName,
                            std::string("warning: This state doesn't own ") + kActionName}));
    fsm.Start(1);
    EXPECT_EQ(calls, (Calls{"Own.enter", "Foreign.enter"}));
}

TEST_F(FSMTest, SendEventFollowsTheFirstTransitionOrWarns) {
    FSMState* lobby = fsm.AddState(0);
    FSMState* game = fsm.AddState(1);
    FSMState* end = fsm.AddState(2);
    AddAction(lobby, "L");
    AddAction(game, "G");
    lobby->AddTransition(7, game);
    // The second target for the same event is refused with an error, so event 7 keeps leading to
    // the first one.
    lobby->AddTransition(7, end);
    EXPECT_EQ(Log(), (Calls{"error: state 0 already contains transition for 7"}));
    EXPECT_EQ(lobby->GetTransition(7), game);
    EXPECT_EQ(lobby->GetTransition(8), nullptr);
    fsm.Start(0);
    // Drops the error from the duplicate transition, so the next check sees the warning alone.
    engine::Debug::Clear();

    fsm.SendEvent(8);
    EXPECT_EQ(fsm.currentState, lobby);
    EXPECT_EQ(Log(), (Calls{"warning: The current state 0 of FSM hub has no transition for event 8"}));
    calls.clear();
    // Sending through the state reaches the same machine as sending through the FSM itself.
    lobby->SendEvent(7);
    EXPECT_EQ(fsm.currentState, game);
    EXPECT_EQ(calls, (Calls{"L.exit", "G.enter"}));
}

}  // namespace game::fsm_test
