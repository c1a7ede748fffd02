// The action manager: pausing, tags, clones on many nodes, and actions that change the
// manager while it steps them.
#include "engine/actions/Actions.h"
#include "support/LogCapture.h"
#include "tests/engine/actions/ActionFixture.h"

using namespace engine;

namespace {

class ActionManagerTest : public ActionFixture {};

// The move covers 4 points in 1 s, so the first quarter second gives x = 1. The 0.5 s that passes
// during the pause must not be saved up, as it would carry the node to 3 or beyond after resuming;
// the last quarter second gives 2.
TEST_F(ActionManagerTest, APausedTargetStandsStillAndResumesWhereItWas) {
    auto node = runningNode();
    node->runAction(MoveBy::create(1, {4, 0}));
    step(0.25f);
    node->pauseSchedulerAndActions();
    step(0.5f);
    EXPECT_EQ(node->getPositionX(), 1);
    node->resumeSchedulerAndActions();
    step(0.25f);
    EXPECT_EQ(node->getPositionX(), 2);
}

// The action is added before onEnter, so the first half second does not count against its
// duration. Only the half second after entering moves the node, to x = 2 of 4.
TEST_F(ActionManagerTest, ANodeOffScreenKeepsItsActionsWaitingUntilItEnters) {
    auto node = Node::create();
    node->runAction(MoveBy::create(1, {4, 0}));
    step(0.5f);
    EXPECT_EQ(node->getPositionX(), 0);
    node->onEnter();
    step(0.5f);
    EXPECT_EQ(node->getPositionX(), 2);
}

// The node is paused while it has no action, so the pause cannot depend on an action being
// present. It must also hold back the first one added later.
TEST_F(ActionManagerTest, PauseOutlivesTheLastActionOfAPausedNode) {
    auto node = runningNode();
    node->pauseSchedulerAndActions();
    node->runAction(MoveBy::create(1, {4, 0}));
    step(0.5f);
    EXPECT_EQ(node->getPositionX(), 0);
}

TEST_F(ActionManagerTest, TagsFindAndStopOneAction) {
    auto node = runningNode();
    auto move = MoveBy::create(1, {4, 0});
    move->setTag(7);
    node->runAction(move);
    node->runAction(RotateBy::create(1, 90));
    // The pointer comparison shows that runAction runs the very object it is given rather than a
    // copy.
    EXPECT_EQ(node->getActionByTag(7), move.get());
    EXPECT_EQ(node->getActionByTag(8), nullptr);
    node->stopActionByTag(7);
    step(1);
    EXPECT_EQ(node->getPositionX(), 0);
    EXPECT_EQ(node->getRotation(), 90);
}

TEST_F(ActionManagerTest, ClonesRunOnManyNodesIndependently) {
    auto blueprint = Sequence::create(MoveBy::create(1, {2, 0}), FadeTo::create(1, 0));
    RefPtr<Node> nodes[3] = {runningNode(), runningNode(), runningNode()};
    for (int i = 0; i < 3; ++i) {
        nodes[i]->setPosition(float(i * 10), 0);
        // A clone is needed per node because an action that is already running is refused on a
        // second target.
        nodes[i]->runAction(blueprint->clone());
        step(0.5f);  // each starts half a second after the previous
    }
    // The nodes have had 1.5, 1 and 0.5 s. The first two finished their 2-point move, from 0 and
    // 10, and the third is halfway from 20, at 21.
    EXPECT_EQ(nodes[0]->getPositionX(), 2);
    EXPECT_EQ(nodes[1]->getPositionX(), 12);
    EXPECT_EQ(nodes[2]->getPositionX(), 21);
}

TEST_F(ActionManagerTest, ARunningActionIsNotStartedASecondTime) {
    LogCapture logged;
    auto a = runningNode(), b = runningNode();
    auto move = MoveBy::create(1, {4, 0});
    a->runAction(move);
    b->runAction(move);
    a->runAction(move);
    step(1);
    EXPECT_EQ(a->getPositionX(), 4);
    EXPECT_EQ(b->getPositionX(), 0);
    EXPECT_EQ(b->numberOfRunningActions(), 0u);
    // One line comes from offering the move to b and one from offering it to a again; neither
    // disturbs the run on a.
    EXPECT_EQ(logged.countContaining("already running"), 2u);
    // Once it has finished it may run again.
    b->runAction(move);
    step(1);
    EXPECT_EQ(b->getPositionX(), 4);
}

TEST_F(ActionManagerTest, ActionsAddedDuringAStepStartInTheNextOne) {
    auto node = runningNode();
    node->runAction(Sequence::create(DelayTime::create(0.5f), CallFuncN::create([](Node* n) {
                                         n->runAction(MoveBy::create(1, {4, 0}));
                                     })));
    // The delay ends exactly here and the call-back runs in this step, but the move it adds gets
    // none of the step's time.
    step(0.5f);
    EXPECT_EQ(node->getPositionX(), 0);
    step(0.5f);
    EXPECT_EQ(node->getPositionX(), 2);
}

TEST_F(ActionManagerTest, NodesGivenTheirFirstActionMidUpdateMakeRoomSafely) {
    // Making room for many new nodes in the middle of a pass moves the manager's list of
    // nodes; the node whose call-back did it goes on with its next action.
    auto node = runningNode();
    // Holds the new nodes alive after the call-back returns, so they are still there for the
    // second step.
    std::vector<RefPtr<Node>> others;
    node->runAction(CallFunc::create([&] {
        for (int i = 0; i < 100; ++i) {
            others.push_back(runningNode());
            others.back()->runAction(MoveBy::create(1, {2, 0}));
        }
    }));
    node->runAction(MoveBy::create(1, {4, 0}));
    step(0.5f);
    EXPECT_EQ(node->getPositionX(), 2);
    EXPECT_EQ(others.back()->getPositionX(), 0);
    step(0.5f);
    EXPECT_EQ(node->getPositionX(), 4);
    EXPECT_EQ(others.front()->getPositionX(), 1);
    EXPECT_EQ(others.back()->getPositionX(), 1);
}

TEST_F(ActionManagerTest, NodesAfterOneThatFinishedAreStillFoundByTheirActions) {
    auto first = runningNode(), second = runningNode(), third = runningNode();
    first->runAction(MoveBy::create(0.5f, {1, 0}));
    auto tagged = MoveBy::create(1, {4, 0});
    tagged->setTag(3);
    second->runAction(tagged);
    third->runAction(MoveBy::create(1, {4, 0}));
    step(0.5f);  // the first node's move ends and it leaves the manager
    EXPECT_EQ(second->getActionByTag(3), tagged.get());
    third->stopAllActions();
    step(0.5f);
    EXPECT_EQ(second->getPositionX(), 4);
    EXPECT_EQ(third->getPositionX(), 2);
}

TEST_F(ActionManagerTest, AnActionMayStopAnotherNodesActionsMidUpdate) {
    auto first = runningNode(), second = runningNode();
    // The call-back's node got its action first and is stepped first, so the full-length step
    // finds nothing left to run on the second node.
    first->runAction(CallFunc::create([&] { second->stopAllActions(); }));
    second->runAction(MoveBy::create(1, {4, 0}));
    step(1);
    EXPECT_EQ(second->getPositionX(), 0);
}

TEST_F(ActionManagerTest, ANodeReleasedByItsOwnCallBackSurvivesTheStep) {
    auto parent = runningNode();
    auto child = Node::create();
    parent->addChild(child);
    bool after = false;
    child->runAction(CallFuncN::create([](Node* n) { n->removeFromParent(true); }));
    child->runAction(CallFunc::create([&] { after = true; }));
    // Drops the test's own reference, so that the child depends on its parent, which the call-back
    // then makes let go of it.
    child = nullptr;
    step(0.1f);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_FALSE(after);  // clean-up stopped it
}

TEST_F(ActionManagerTest, ANodeThatDiesWithActionsLeavesNothingBehind) {
    auto node = runningNode();
    // Repeating for ever rules out that the action ended by itself before the count below.
    node->runAction(RepeatForever::create(MoveBy::create(1, {1, 0}).get()));
    const Node* raw = node.get();
    node = nullptr;
    EXPECT_EQ(actions().numberOfRunningActionsInTarget(raw), 0u);
    step(1);  // nothing may step the dead node
}

TEST_F(ActionManagerTest, RunningNothingIsRefusedWithALogLine) {
    LogCapture logged;
    auto node = runningNode();
    EXPECT_EQ(node->runAction(nullptr), nullptr);
    EXPECT_EQ(logged.countContaining("null action"), 1u);
}

}  // namespace
