// Sequences, spawns and repeats: when members run, how long groups last, how often repeats
// repeat, and what happens when a member's call-back stops its own group.
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "tests/engine/actions/ActionFixture.h"
#include "tests/helpers/LogCapture.h"

using namespace engine;

namespace {

class SequenceTest : public ActionFixture {
protected:
    // The call-back keeps its own copy of the text but writes through the fixture, so it must not
    // run after the test has ended.
    RefPtr<CallFunc> record(const std::string& what) {
        return CallFunc::create([this, what] { log.push_back(what); });
    }
    // Entries are in the order the call-backs ran, so comparing the whole vector checks order and
    // count together.
    std::vector<std::string> log;
};

TEST_F(SequenceTest, ASequenceOfInstantsHappensInOneStepInOrder) {
    auto node = runningNode();
    node->runAction(Sequence::create(record("a"), Place::create({3, 4}), record("b"),
                                     Hide::create(), record("c")));
    // A step of no time is enough, because the members are all instants and the sequence has no
    // duration to wait for.
    step(0);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(node->getPosition(), (Vec2{3, 4}));
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(SequenceTest, InstantsHappenAtTheirMomentAndSeeTheMoveBeforeThemLanded) {
    auto node = runningNode();
    std::vector<Vec2> seen;
    // Both call-backs in the sequence append to this one vector, so its size tells how many have
    // run.
    auto where = CallFuncN::create([&](Node* n) { seen.push_back(n->getPosition()); });
    node->runAction(Sequence::create(MoveBy::create(0.5f, {0.3f, 0}), where,
                                     MoveBy::create(0.5f, {0.3f, 0}), cloneOf(*where)));
    step(0.25f);
    EXPECT_TRUE(seen.empty());
    step(0.25f);  // exactly at the first move's end
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], (Vec2{0.3f, 0}));
    step(0.25f);
    EXPECT_EQ(seen.size(), 1u);
    step(0.25f);
    ASSERT_EQ(seen.size(), 2u);
    // The second move starts from where the first landed, so the expected value is the two offsets
    // added up.
    EXPECT_EQ(seen[1], (Vec2{0.3f, 0} + Vec2{0.3f, 0}));
}

TEST_F(SequenceTest, OneHugeFrameRunsEveryMemberInOrder) {
    auto node = runningNode();
    node->runAction(Sequence::create(record("start"), DelayTime::create(1), record("middle"),
                                     MoveTo::create(2, {7, 7}), record("end")));
    // The members need 3 s in all. A frame of 100 s must still pass through each of them, not jump
    // to the last.
    step(100);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "middle", "end"}));
    EXPECT_EQ(node->getPosition(), (Vec2{7, 7}));
}

TEST_F(SequenceTest, ALaterMoveStartsWhereTheEarlierEnded) {
    auto node = runningNode();
    node->runAction(Sequence::create(MoveTo::create(1, {10, 0}), MoveBy::create(1, {0, 10})));
    // The second move is half done. It takes its start when its turn comes, at (10, 0); a start
    // taken when the sequence began would be (0, 0).
    step(1.5f);
    EXPECT_EQ(node->getPosition(), (Vec2{10, 5}));
}

TEST_F(SequenceTest, ACallBackThatStopsItsOwnSequenceEndsIt) {
    auto node = runningNode();
    // The call-back stops the sequence while that sequence is being stepped. The 10 s frame has
    // ample time for the rest, so a group that carried on would show up as a node at (5, 5) and an
    // entry in the log.
    node->runAction(Sequence::create(CallFunc::create([&] { node->stopAllActions(); }),
                                     MoveBy::create(1, {5, 5}), record("after")));
    step(10);
    EXPECT_EQ(node->getPosition(), (Vec2{0, 0}));
    EXPECT_TRUE(log.empty());
}

TEST_F(SequenceTest, RemovingTheNodeWithCleanUpFromItsSequenceRunsNothingMore) {
    auto parent = runningNode();
    auto child = Node::create();
    parent->addChild(child);
    child->runAction(Sequence::create(MoveBy::create(1, {1, 0}),
                                      CallFuncN::create([](Node* n) { n->removeFromParent(true); }),
                                      record("after")));
    // The raw pointer may outlive the node, which can be destroyed inside its own action's
    // call-back during the step. Afterwards the test uses it only as the key of a query and does
    // not read through it.
    Node* raw = child.get();
    child = nullptr;  // the parent held the only other reference
    step(2);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(actions().numberOfRunningActionsInTarget(raw), 0u);
}

TEST_F(SequenceTest, ReversedSequenceUndoesItsMembersInReverseOrder) {
    auto node = runningNode();
    auto forward = Sequence::create(MoveBy::create(1, {4, 0}), RotateBy::create(1, 90));
    // The whole takes 4 s: move to x = 4, turn to 90, turn back, move back. The checks fall at
    // 1.5, 2.5 and 3.5 s, each half-way through a member, so members reversed in the wrong order
    // would give other values.
    node->runAction(Sequence::create(forward, forward->reverse()));
    step(1.5f);  // half-way through the turn
    EXPECT_EQ(node->getRotation(), 45);
    step(1.0f);  // half-way through turning back
    EXPECT_EQ(node->getRotation(), 45);
    EXPECT_EQ(node->getPosition(), (Vec2{4, 0}));
    step(1.0f);  // turned back, half-way back
    EXPECT_EQ(node->getRotation(), 0);
    EXPECT_EQ(node->getPosition(), (Vec2{2, 0}));
    step(10);
    EXPECT_EQ(node->getPosition(), (Vec2{0, 0}));
}

TEST_F(SequenceTest, AMemberWithoutReverseLeavesTheSequenceWithoutOne) {
    LogCapture logged;
    auto sequence = Sequence::create(MoveBy::create(1, {1, 0}), MoveTo::create(1, {0, 0}));
    // MoveTo has no reverse, and one such member makes the whole result null, not a sequence with
    // a gap.
    EXPECT_FALSE(sequence->reverse());
    EXPECT_EQ(logged.countContaining("no reverse"), 1u);
}

TEST_F(SequenceTest, NullMembersAreLeftOutWithALogLine) {
    LogCapture logged;
    auto sequence =
        Sequence::create(std::vector<RefPtr<FiniteTimeAction>>{MoveBy::create(1, {1, 0}), nullptr});
    // The null neither counts as a member nor adds time; the one remaining move gives the duration
    // of 1.
    EXPECT_EQ(sequence->memberCount(), 1u);
    EXPECT_EQ(sequence->getDuration(), 1);
    EXPECT_EQ(logged.countContaining("Sequence: null action"), 1u);
}

TEST_F(SequenceTest, SpawnLastsAsLongAsItsLongestMember) {
    auto node = runningNode();
    auto spawn =
        Spawn::create(MoveBy::create(0.25f, {1, 0}), DelayTime::create(1), record("instant"));
    EXPECT_EQ(spawn->getDuration(), 1);
    node->runAction(spawn);
    // The longest member takes 1 s, which is 8 frames of 0.125 s. The move ends after two of them
    // and must stay landed for the other six.
    EXPECT_EQ(stepUntilIdle(*node, 0.125f), 8);
    EXPECT_EQ(node->getPosition(), (Vec2{1, 0}));
    EXPECT_EQ(log, std::vector<std::string>{"instant"});
}

TEST_F(SequenceTest, SpawnMembersRunTogetherAndStack) {
    auto node = runningNode();
    node->runAction(Spawn::create(MoveBy::create(1, {8, 0}), MoveBy::create(0.5f, {0, 8})));
    step(0.25f);
    // Each member runs on its own time: a quarter of 8 is 2 in x, and half of 8 is 4 in y. Both
    // change the same position, so each must add its share without overwriting the other's.
    EXPECT_EQ(node->getPosition(), (Vec2{2, 4}));
    step(0.25f);
    EXPECT_EQ(node->getPosition(), (Vec2{4, 8}));
    // The shorter move has ended, and its 8 units in y must survive the longer one's last steps.
    step(0.5f);
    EXPECT_EQ(node->getPosition(), (Vec2{8, 8}));
}

struct RepeatCase {
    const char* name;
    unsigned times;
    // Length of one step in seconds, set against a run of 0.25 s: 0.125 splits a run in two, 0.375
    // ends in the middle of one, and 50 covers all the runs at once.
    float frame;
};

TEST_F(SequenceTest, RepeatRunsItsActionTheGivenNumberOfTimes) {
    const RepeatCase cases[] = {
        {"fine frames", 3, 0.125f}, {"one huge frame", 3, 50}, {"frames across runs", 3, 0.375f},
        {"once", 1, 0.125f},        {"never", 0, 0.125f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The log belongs to the fixture and is shared by all the cases, so entries from the case
        // before would spoil the count.
        log.clear();
        auto node = runningNode();
        node->runAction(Repeat::create(
            Sequence::create(MoveBy::create(0.25f, {1, 0}), record("run")).get(), c.times));
        // This also has to return for zero times, where the action must end without a single run.
        stepUntilIdle(*node, c.frame);
        EXPECT_EQ(log.size(), c.times);
        EXPECT_EQ(node->getPositionX(), static_cast<float>(c.times));
    }
}

TEST_F(SequenceTest, RepeatOfAnInstantCallsItEveryTimeInOneStep) {
    auto node = runningNode();
    node->runAction(Repeat::create(record("x").get(), 4));
    // The repeated action takes no time, so no time has to pass between runs: all four happen in
    // this step.
    step(0);
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(SequenceTest, RepeatForeverCarriesLeftOverTimeIntoTheNextRun) {
    auto node = runningNode();
    node->runAction(RepeatForever::create(MoveBy::create(1, {1, 0}).get()));
    // Four frames of 0.75 s make exactly 3 s, so three runs. If the 0.5 s left over when a run
    // ends were dropped, each run would use two whole frames and only two would be done.
    for (int i = 0; i < 4; ++i) step(0.75f);
    EXPECT_EQ(node->getPositionX(), 3);
    step(2.5f);  // two and a half runs in one frame
    EXPECT_EQ(node->getPositionX(), 5.5f);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
}

TEST_F(SequenceTest, RepeatForeverOfAnEmptySequenceRunsOncePerFrame) {
    auto node = runningNode();
    // A run takes no time, so it never uses up the frame's time, and repeating until none is left
    // would not end. The rule is therefore one run per step, however long the step.
    node->runAction(RepeatForever::create(Sequence::create(record("tick")).get()));
    step(1);
    step(1);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(SequenceTest, RepeatAndRepeatForeverOfNothingAreRefused) {
    LogCapture logged;
    EXPECT_FALSE(Repeat::create(nullptr, 2));
    EXPECT_FALSE(RepeatForever::create(nullptr));
    // One line comes from each of the two refused calls.
    EXPECT_EQ(logged.countContaining("no action to repeat"), 2u);
}

}  // namespace
