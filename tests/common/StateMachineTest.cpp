/*
 * Drives a common::IStateMachine with recording states and compares the order of their Enter,
 * Execute and Exit calls. The fixture registers three recorders under A, B and C, and each writes
 * into the log vector of the owner it was given. Tests then change state from outside or through
 * the hooks, so a nested change shows up as its place in that one log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/IStateMachine.h"

namespace {

enum class Step { None = 0, A, B, C };

// Declared ahead because Machine needs the name while Owner itself holds a Machine pointer.
struct Owner;
using Machine = common::IStateMachine<Owner, Step>;

struct Owner {
    std::vector<std::string> calls;
    Machine* fsm = nullptr;
};

class Recorder : public common::IState<Owner, Step> {
public:
    explicit Recorder(std::string n) : name(std::move(n)) {}
    bool CheckTransition() override { return true; }
    void Enter() override {
        // Owner is the inherited pointer here, hiding the struct of that name. It is null in a
        // recorder that was never accepted by a machine. The entry is logged before the hook runs,
        // so a change made by the hook appears after it.
        Owner->calls.push_back("Enter " + name);
        if (onEnter) onEnter();
    }
    void Execute() override {
        Owner->calls.push_back("Execute " + name);
        if (onExecute) onExecute();
    }
    void Exit() override { Owner->calls.push_back("Exit " + name); }
    std::string name;
    std::function<void()> onEnter, onExecute;
};

class StateMachineTest : public ::testing::Test {
protected:
    StateMachineTest() : fsm(&owner) {
        owner.fsm = &fsm;
        for (auto [k, n] : {std::pair{Step::A, "A"}, {Step::B, "B"}, {Step::C, "C"}}) {
            auto s = std::make_shared<Recorder>(n);
            states.push_back(s);
            fsm.AddState(k, s);
        }
        // Makes A current without entering it: the expected logs begin with "Exit A", or with
        // "Enter A" only once Start is called.
        fsm.SetCurrState(fsm.GetState(Step::A));
    }
    // Index follows registration order: 0 is A, 1 is B, 2 is C.
    Recorder& S(int i) { return *states[size_t(i)]; }
    Owner owner;
    Machine fsm;
    std::vector<std::shared_ptr<Recorder>> states;
};

}  // namespace

TEST_F(StateMachineTest, ChangesRunExitThenEnterAndNeverJudge) {
    EXPECT_EQ(fsm.GetCurrStateID(), Step::A);
    fsm.ChangeState(Step::A);  // same state: exit and enter again
    EXPECT_EQ(fsm.GetPrevStateID(), Step::A);
    fsm.ChangeState(Step(9));  // unknown key: nothing
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"Exit A", "Enter A"}));
    auto other = std::make_shared<Recorder>("dup");
    fsm.AddState(Step::B, other);  // first registration wins
    EXPECT_EQ(fsm.GetState(Step::B).get(), &S(1));
    // The refused state was not bound to the owner either.
    EXPECT_EQ(other->Owner, nullptr);
}

TEST_F(StateMachineTest, ChangesFromInsideEnterAndExecute) {
    S(1).onEnter = [&] { fsm.ChangeState(Step::C); };
    fsm.ChangeState(Step::B);
    // The change to C runs nested inside B's Enter, so B is exited before the outer ChangeState
    // returns, and B is the previous state.
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"Exit A", "Enter B", "Exit B", "Enter C"}));
    EXPECT_EQ(fsm.GetCurrStateID(), Step::C);
    EXPECT_EQ(fsm.GetPrevStateID(), Step::B);

    owner.calls.clear();
    S(2).onExecute = [&] { fsm.ChangeState(Step::A); };
    fsm.Step();  // the new state's Execute waits for the next Step
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"Execute C", "Exit C", "Enter A"}));
}

TEST_F(StateMachineTest, GlobalStateRunsAfterCurrentAndClearDropsAll) {
    fsm.SetGlobalState(fsm.GetState(Step::C));
    fsm.Start();
    fsm.Step();
    fsm.Clear();
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"Enter A", "Enter C", "Execute A", "Execute C", "Exit A", "Exit C"}));
    EXPECT_EQ(fsm.GetCurrStateID(), Step::None);
    EXPECT_FALSE(fsm.Contains(Step::A));
    fsm.ChangeState(Step::B);  // nothing registered any more
    // Still the six entries from before: Clear empties the machine, not the owner's log.
    EXPECT_EQ(owner.calls.size(), 6u);
}
