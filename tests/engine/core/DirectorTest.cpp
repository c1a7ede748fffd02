// The director's scene stack: life-cycle order on run, push, pop and replace, changes taking
// effect between steps, and pause.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/MoveTo.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

using Journal = std::vector<std::string>;

// A node that writes its life-cycle calls into a shared journal.
template <typename Base>
class Recording : public Base {
public:
    // The journal is held by reference, so it must outlive the node, including the calls made when
    // the director lets go of a scene.
    Recording(std::string name, Journal& journal) : m_name(std::move(name)), m_journal(journal) {}
    void onEnter() override {
        // Written before the Base call, which passes the event on to the children, so a parent's
        // entry comes before theirs.
        m_journal.push_back(m_name + " enter");
        Base::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        m_journal.push_back(m_name + " shown");
        Base::onEnterTransitionDidFinish();
    }
    void onExit() override {
        m_journal.push_back(m_name + " exit");
        Base::onExit();
    }
    void cleanup() override {
        m_journal.push_back(m_name + " cleanup");
        Base::cleanup();
    }

private:
    std::string m_name;
    Journal& m_journal;
};

class DirectorTest : public ::testing::Test {
protected:
    // The director is a singleton and would carry its scenes into the next test. Resetting it here
    // also happens while the journal those scenes write to still exists.
    void TearDown() override { director->reset(); }
    RefPtr<Scene> scene(const std::string& name) {
        return makeRef<Recording<Scene>>(name, journal);
    }
    // Steps once and returns what happened.
    Journal stepped() {
        // Clearing first leaves just the entries of this step; the caller gets a copy that later
        // steps don't change.
        journal.clear();
        director->step(1.0f / 60);
        return journal;
    }

    Director* director = Director::getInstance();
    Journal journal;
};

TEST_F(DirectorTest, SceneChangesHappenBetweenStepsInLifeCycleOrder) {
    auto a = scene("A"), b = scene("B"), c = scene("C");
    auto child = makeRef<Recording<Node>>("A.child", journal);
    a->addChild(child);

    director->runWithScene(a);
    // Scene changes are queued: nothing is running until the next step applies them.
    EXPECT_EQ(director->getRunningScene(), nullptr);
    EXPECT_EQ(stepped(), (Journal{"A enter", "A.child enter", "A shown", "A.child shown"}));
    EXPECT_EQ(director->getRunningScene(), a.get());

    director->pushScene(b);
    EXPECT_EQ(director->getRunningScene(), a.get());
    // A exits without a cleanup because it stays on the stack beneath B.
    EXPECT_EQ(stepped(), (Journal{"A exit", "A.child exit", "B enter", "B shown"}));

    director->popScene();
    // The popped B is cleaned up, as it won't return, and A enters again like a new scene.
    EXPECT_EQ(stepped(), (Journal{"B exit", "B cleanup", "A enter", "A.child enter", "A shown",
                                  "A.child shown"}));

    director->replaceScene(c);
    // Replacing takes A off the stack, so unlike a push it ends with a cleanup, and C is entered
    // after that.
    EXPECT_EQ(stepped(), (Journal{"A exit", "A.child exit", "A cleanup", "A.child cleanup",
                                  "C enter", "C shown"}));
    EXPECT_EQ(director->sceneStackDepth(), 1u);
}

TEST_F(DirectorTest, APushedOverSceneKeepsItsActionsForWhenItComesBack) {
    auto a = scene("A"), b = scene("B");
    director->runWithScene(a);
    // A has to be running before its move is timed.
    stepped();
    a->runAction(MoveBy::create(1, {10, 0}));
    director->step(0.5f);
    director->pushScene(b);
    director->step(0.5f);  // A leaves at the start of this step: its move stands still
    director->popScene();
    director->step(0.25f);  // A is back at the start of this one
    // Half a second before the push and a quarter after the pop: 0.75 of 10. Counting the time
    // under B would have finished the move at 10.
    EXPECT_EQ(a->getPositionX(), 7.5f);
}

TEST_F(DirectorTest, AReplacedSceneIsCleanedUpEvenIfAPushFollowsInTheSameFrame) {
    auto a = scene("A"), b = scene("B"), c = scene("C");
    director->runWithScene(a);
    stepped();
    // Both changes wait for one step. B takes A's place on the stack and C goes on top, so B is
    // passed over without entering, yet A must still get its cleanup although the scene that
    // follows it is C.
    director->replaceScene(b);
    director->pushScene(c);
    Journal j = stepped();
    EXPECT_EQ(j, (Journal{"A exit", "A cleanup", "C enter", "C shown"}));
    EXPECT_EQ(director->sceneStackDepth(), 2u);
    director->popScene();
    // B enters here for the first time.
    EXPECT_EQ(stepped(), (Journal{"C exit", "C cleanup", "B enter", "B shown"}));
}

TEST_F(DirectorTest, APushUndoneInTheSameFrameChangesNothing) {
    auto a = scene("A"), b = scene("B");
    director->runWithScene(a);
    stepped();
    director->pushScene(b);
    director->popScene();
    // The scene due next is the one already running, so it gets neither exit nor enter.
    EXPECT_EQ(stepped(), Journal{});
    EXPECT_EQ(director->getRunningScene(), a.get());
}

TEST_F(DirectorTest, PoppingTheLastSceneEndsIt) {
    auto a = scene("A");
    director->runWithScene(a);
    stepped();
    // The stack is empty afterwards, so there is no scene to enter and the running one becomes
    // null.
    director->popScene();
    EXPECT_EQ(stepped(), (Journal{"A exit", "A cleanup"}));
    EXPECT_EQ(director->getRunningScene(), nullptr);
}

TEST_F(DirectorTest, APausedDirectorHoldsActionsAndTimersStill) {
    auto a = scene("A");
    director->runWithScene(a);
    stepped();
    int ticks = 0;
    // An interval of 0 means a call every frame.
    a->scheduleCallback(
        ScheduleKey::named("tick"), [&](float) { ++ticks; }, 0);
    a->runAction(MoveBy::create(1, {10, 0}));
    director->pause();
    director->step(0.5f);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(a->getPositionX(), 0);
    director->resume();
    director->step(0.5f);
    EXPECT_EQ(ticks, 1);
    // Half of the move, not all of it: the 0.5 s stepped while paused is dropped, not saved up for
    // the resume.
    EXPECT_EQ(a->getPositionX(), 5);
}

}  // namespace
