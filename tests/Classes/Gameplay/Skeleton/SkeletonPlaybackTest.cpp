/*
 * Plays the animations of one small skeleton, built from text, and checks what its parts show and
 * which callback frames are heard. A test starts an animation, steps the frame loop by whole or
 * partial seconds, then reads the parts and the shared log of heard frames. Both listeners write
 * to that log, so it also shows the order in which they were called. Nothing moves and no callback
 * comes until the loop is stepped.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "Classes/Gameplay/Skeleton/SkeletonFixture.h"
#include "Gameplay/Sprites/QvNodeRGBA.h"
#include "engine/ui/MessageBox.h"

using engine::RefPtr;

namespace {

// The skeleton text asks for 24 frames a second, so one step of this length is one animation
// frame.
constexpr float kFrame = 1.0f / 24;

// "die" runs the head for 39 frames (40 in all); "wave" drives only the arm; "idle" holds
// the head still with an image swap.
const char* const kGuy = R"(<fps>
24
<images>
head
head_hit
</images>
<snode>guy1_
<sprite>head
<sprite>arm
<snode>body
<sprite>chest
</snode>
</snode>
<Action>die
<node>head,head,10,20,30,2,3,4,5
<frame>:3
move,40,20
to_tint,10,20,30,40
</frame>
<frame>:36
to_image,head_hit
idle
</frame>
</node>
<node>chest,,0,0,0,1,1,0,0
<frame>:10
idle
</frame>
</node>
</Action>
<Action>wave
<node>arm,,1,2,0,1,1,0,0
<frame>:4
rotate,90
</frame>
</node>
</Action>
<Action>grouped
<node>body,,0,0,0,1,1,0,0
<frame>:1
idle
</frame>
</node>
</Action>
<Action>empty
</Action>
)";

// Writes down every frame it hears, with who heard it.
class Ear : public AnimSkelCallback {
public:
    // Keeps a reference to the log, which must outlive the listener.
    Ear(std::vector<std::pair<int, int>>& heard, int id) : m_heard(heard), m_id(id) {}
    void callback(int32_t frame) override { m_heard.emplace_back(m_id, frame); }

private:
    std::vector<std::pair<int, int>>& m_heard;
    int m_id;
};

class SkeletonPlaybackTest : public SkeletonFixture {
protected:
    // The root key matches the name of the outer group, and it also prefixes the image names:
    // "head" is looked up as "guy1_head".
    SkeletonPlaybackTest() : guy(build(kGuy, "guy1_")) {}

    // The cast is unchecked, so pass only names of sprites; the group "body" has to be fetched
    // through getNodeWithKey.
    QvSprite* part(const char* name) const {
        return static_cast<QvSprite*>(guy->getNodeWithKey(name));
    }
    std::vector<int> framesHeard() const {
        std::vector<int> frames;
        for (const auto& [id, frame] : heard) frames.push_back(frame);
        return frames;
    }

    RefPtr<AnimatableSkeleton> guy;
    // Declared before the two listeners that refer to it, so that it is destroyed after them.
    std::vector<std::pair<int, int>> heard;
    Ear ear{heard, 1};
    Ear otherEar{heard, 2};
};

}  // namespace

TEST_F(SkeletonPlaybackTest, CallbacksFireOnceTheirFramesHavePassed) {
    // The entry at -1 stands for the end of the animation and is heard as frame 40, the value of
    // getMaxFrames.
    guy->playAnimation("die", false, {{1, &ear}, {15, &ear}, {-1, &ear}});
    EXPECT_EQ(guy->getMaxFrames(), 40);
    struct Expect {
        int afterFrames;
        std::vector<int> heard;
    };
    int stepped = 0;
    for (const Expect& e : {Expect{1, {1}}, Expect{14, {1}}, Expect{15, {1, 15}},
                            Expect{39, {1, 15}}, Expect{40, {1, 15, 40}}}) {
        // afterFrames counts from the start, so only the difference is stepped: from 1 to 14 takes
        // 13 more frames.
        run(kFrame, e.afterFrames - stepped);
        stepped = e.afterFrames;
        EXPECT_EQ(framesHeard(), e.heard) << "after " << e.afterFrames << " frames";
    }
    // Once the last entry has fired the table is empty, and the skeleton stops watching frames.
    EXPECT_FALSE(guy->hasPendingCallbacks());
    EXPECT_FALSE(guy->isWatchingFrames());
}

TEST_F(SkeletonPlaybackTest, OverdueFramesFireInOneUpdateInOrder) {
    guy->playAnimation("die", false, {{10, &ear}, {3, &otherEar}, {3, &ear}, {30, &ear}});
    run(0.5f);  // twelve frames at once
    // Half a second at 24 frames a second passes frames 3 and 10 but not 30. Entries for the same
    // frame keep the order in which they were given, so listener 2 comes before listener 1.
    const std::vector<std::pair<int, int>> expected = {{2, 3}, {1, 3}, {1, 10}};
    EXPECT_EQ(heard, expected);
    EXPECT_TRUE(guy->hasPendingCallbacks());
}

TEST_F(SkeletonPlaybackTest, PlayingWithoutCallbacksKeepsTheEarlierTable) {
    guy->playAnimation("die", false, {{2, &ear}});
    guy->playAnimation("wave", true);
    EXPECT_TRUE(guy->isWatchingFrames());
    // "wave" brought no callbacks of its own, so frame 2 of the table given with "die" is still
    // due.
    run(kFrame, 2);
    EXPECT_EQ(framesHeard(), std::vector<int>{2});

    // A new table starts its time afresh.
    run(kFrame, 5);
    guy->playAnimation("die", false, {{3, &ear}});
    // Seven frames have passed since the first call. If the new table went on from there, its
    // frame 3 would already be overdue in these two steps.
    run(kFrame, 2);
    EXPECT_EQ(framesHeard(), std::vector<int>{2});
    run(kFrame);
    EXPECT_EQ(framesHeard(), (std::vector<int>{2, 3}));
}

TEST_F(SkeletonPlaybackTest, StoppingKeepsCallbacksClearingDropsThem) {
    guy->playAnimation("die", false, {{2, &ear}, {4, &ear}});
    guy->stopAnimation();
    EXPECT_EQ(part("head")->numberOfRunningActions(), 0u);
    // Stopping ends the actions of the parts but not the frame count, so frame 2 is still heard;
    // frame 4 is then dropped by the clearing.
    run(kFrame, 2);
    EXPECT_EQ(framesHeard(), std::vector<int>{2});
    guy->clearCallbackHandlers();
    run(kFrame, 4);
    EXPECT_EQ(framesHeard(), std::vector<int>{2});
}

TEST_F(SkeletonPlaybackTest, CallbacksBeforeFrameOneComeAtFrameOne) {
    // The entry at 0 is reported as frame 1. The entry without a listener is not kept, or frame 2
    // would still be pending after one step.
    guy->playAnimation("die", false, {{0, &ear}, {2, nullptr}});
    run(kFrame);
    EXPECT_EQ(framesHeard(), std::vector<int>{1});
    EXPECT_FALSE(guy->hasPendingCallbacks());
}

TEST_F(SkeletonPlaybackTest, TracksStartFromTheirStartValuesAndPartsWithoutOneHide) {
    guy->playAnimation("die", false);
    // Before the first step the part is reset: white, unit scale, no depth turn.
    QvSprite* head = part("head");
    EXPECT_EQ(head->getPosition(), (engine::Vec2{0, 0}));
    // Equal X and Y turns cancel out, so only their equality matters here, not their value.
    EXPECT_FLOAT_EQ(head->getRotationX(), head->getRotationY());
    EXPECT_FALSE(part("arm")->isVisible());
    // Groups stay up: they hold parts the animation drives.
    EXPECT_TRUE(guy->getNodeWithKey("body")->isVisible());
    EXPECT_TRUE(part("chest")->isVisible());

    // A step of no length is enough to apply the start values, and no animation time passes.
    run(0);
    // The numbers on the node line are, in order, position, rotation, scale X and Y, and skew X
    // and Y: 10,20,30,2,3,4,5.
    EXPECT_EQ(head->getPosition(), (engine::Vec2{10, 20}));
    EXPECT_FLOAT_EQ(head->getRotation(), 30);
    EXPECT_FLOAT_EQ(head->getScaleX(), 2);
    EXPECT_FLOAT_EQ(head->getScaleY(), 3);
    EXPECT_FLOAT_EQ(head->getSkewX(), 4);
    EXPECT_FLOAT_EQ(head->getSkewY(), 5);
    EXPECT_TRUE(head->isFrameDisplayed(guy->getImagePart("guy1_head")));
    // The first key frame's instant tint happened; its move is under way.
    EXPECT_EQ(head->getColor(), (engine::Color3B{10, 20, 30}));
    // The fourth number of to_tint is the opacity.
    EXPECT_EQ(head->getOpacity(), 40);

    // Three frames complete the move to x = 40 and reach the second key frame, whose image swap
    // happens at once.
    run(kFrame, 3);
    EXPECT_NEAR(head->getPositionX(), 40, 1e-3);
    EXPECT_TRUE(head->isFrameDisplayed(guy->getImagePart("guy1_head_hit")));

    guy->playAnimation("wave", false);
    EXPECT_TRUE(part("arm")->isVisible());
    EXPECT_FALSE(head->isVisible());
    EXPECT_EQ(head->numberOfRunningActions(), 0u);
}

TEST_F(SkeletonPlaybackTest, LoopingTracksRestartFromTheirStart) {
    guy->playAnimation("wave", true);
    QvSprite* arm = part("arm");
    run(0);
    run(kFrame, 2);
    // The arm turns 90 degrees in four frames, so two frames give 45.
    EXPECT_NEAR(arm->getRotation(), 45, 1e-3);
    // Moves the arm away from its track to show that a restart restores the position as well as
    // the rotation.
    arm->setPosition(300, 300);
    // The pass ends with the fourth frame and the next one begins at once from the start.
    run(kFrame, 2);
    EXPECT_NEAR(arm->getRotation(), 0, 1e-3);
    EXPECT_EQ(arm->getPosition(), (engine::Vec2{1, 2}));
    run(kFrame);
    EXPECT_NEAR(arm->getRotation(), 22.5, 1e-3);
    // Still one action after the restart: passes do not pile up.
    EXPECT_EQ(arm->numberOfRunningActions(), 1u);
}

TEST_F(SkeletonPlaybackTest, UnknownOrEmptyAnimationsChangeNothing) {
    guy->playAnimation("die", false, {{5, &ear}});
    for (const char* name : {"nothing", "empty"}) {
        // Neither name yields a track, so the call must leave the running animation and the
        // callback table alone; otherEar is never heard, and frame 5 still counts from the first
        // call.
        guy->playAnimation(name, false, {{1, &otherEar}});
        EXPECT_TRUE(part("head")->isVisible()) << name;
        EXPECT_EQ(part("head")->numberOfRunningActions(), 1u) << name;
    }
    run(kFrame, 5);
    EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{1, 5}}));
}

TEST_F(SkeletonPlaybackTest, AGroupWithATrackIsReportedAndSkipped) {
    // The track names "body", which is a group and not a sprite.
    guy->playAnimation("grouped", false);
    ASSERT_EQ(engine::MessageBox::shown().size(), 1u);
    EXPECT_EQ(engine::MessageBox::shown()[0],
              (engine::MessageBox::Record{
                  "Assert error",
                  "Classes/Gameplay/AnimatableSkeleton function:playAnimation line:697"}));
    EXPECT_EQ(guy->getNodeWithKey("body")->numberOfRunningActions(), 0u);
}

TEST_F(SkeletonPlaybackTest, PausingTheSkeletonPausesItsParts) {
    guy->playAnimation("wave", false, {{2, &ear}});
    // Starts the track before the pause, so the arm already stands at its start rotation of 0.
    run(0);
    guy->pauseSchedulerAndActions();
    run(kFrame, 4);
    EXPECT_FLOAT_EQ(part("arm")->getRotation(), 0);
    EXPECT_TRUE(heard.empty());
    guy->resumeSchedulerAndActions();
    // The paused frames did not count: the turn needs all four of these to reach 90, and frame 2
    // is heard only now.
    run(kFrame, 4);
    EXPECT_NEAR(part("arm")->getRotation(), 90, 1e-3);
    EXPECT_EQ(framesHeard(), std::vector<int>{2});
}

TEST_F(SkeletonPlaybackTest, AListenerMayDropTheLastReferenceToTheSkeleton) {
    class Remover : public AnimSkelCallback {
    public:
        // Refers to the fixture's own handle, not a copy, so resetting it inside the callback
        // really gives up that reference; leaving the parent gives up the scene's.
        explicit Remover(RefPtr<AnimatableSkeleton>& held) : m_held(held) {}
        void callback(int32_t) override {
            m_held->removeFromParent();
            m_held.reset();
        }

    private:
        RefPtr<AnimatableSkeleton>& m_held;
    };
    Remover remover(guy);
    // Both entries are due in the same update. The second must still be delivered after the first
    // has let go of the skeleton, so the update has to keep what it needs until it is done.
    guy->playAnimation("die", false, {{1, &remover}, {1, &ear}});
    run(kFrame, 3);
    EXPECT_FALSE(guy);
    EXPECT_EQ(framesHeard(), std::vector<int>{1});
}
