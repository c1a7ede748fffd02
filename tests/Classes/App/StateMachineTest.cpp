/*
 * Drives StateMachine with two stateless states that write what happens to them into the log of
 * their owner. The machine passes the owner to each hook, so a test reads the exact sequence of
 * exits, entries and executions from that log. The states are shared statics, but the owner is new
 * in each test, so nothing carries over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "App/StateMachine.h"

namespace {

struct Owner {
    std::vector<std::string> log;
};

// Each letter makes a separate type with its own static instance, so states can be told apart by
// address.
template <char Name>
struct Named : State<Owner> {
    static Named* instance() {
        static Named state;
        return &state;
    }
    void enterState(Owner* o) override { o->log.push_back(std::string("enter ") + Name); }
    void exitState(Owner* o) override { o->log.push_back(std::string("exit ") + Name); }
    void execute(Owner* o, float) override { o->log.push_back(std::string("execute ") + Name); }
};
using A = Named<'A'>;
using B = Named<'B'>;

// The constructor sets current and previous to the same state and calls no hook. The first change
// then exits A, although A was never entered.
TEST(StateMachine, StartsInInitialStateWithoutEnteringIt) {
    Owner owner;
    StateMachine<Owner> machine(&owner, A::instance());
    EXPECT_TRUE(machine.isInState(A::instance()));
    EXPECT_EQ(machine.getPreviousState(), A::instance());
    EXPECT_TRUE(owner.log.empty());
    machine.changeState(B::instance());
    EXPECT_EQ(owner.log, (std::vector<std::string>{"exit A", "enter B"}));
    EXPECT_EQ(machine.getPreviousState(), A::instance());
}

// A change to the current state is not skipped: it runs the full exit and enter, after which
// previous and current are equal.
TEST(StateMachine, ReenteringTheCurrentStateExitsAndEntersAgain) {
    Owner owner;
    StateMachine<Owner> machine(&owner, B::instance());
    machine.changeState(B::instance());
    EXPECT_EQ(owner.log, (std::vector<std::string>{"exit B", "enter B"}));
    EXPECT_EQ(machine.getPreviousState(), machine.getCurrentState());
}

TEST(StateMachine, UpdateExecutesCurrentStateAndNullStateDoesNothing) {
    Owner owner;
    StateMachine<Owner> machine(&owner, A::instance());
    machine.update(0.016f);
    EXPECT_EQ(owner.log, (std::vector<std::string>{"execute A"}));
    // Shares the owner with the first machine, so the log still starts with "execute A".
    StateMachine<Owner> empty(&owner, nullptr);
    empty.update(0.016f);
    empty.changeState(A::instance());  // no exit of a null state
    EXPECT_EQ(owner.log, (std::vector<std::string>{"execute A", "enter A"}));
}

}  // namespace
