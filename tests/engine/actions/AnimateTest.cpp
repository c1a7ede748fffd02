/*
 * Checks which picture a sprite shows while a frame animation plays on it, and how animations and
 * their cache treat bad input. The fixture cuts a strip of pictures from one texture and gives the
 * sprite a picture of its own, so that a restored sprite can be told from one left on an animation
 * frame. Some tests start and step the action by hand to control the time exactly; others hand it
 * to the sprite and advance the action manager, which also covers stopping and clean-up. Progress
 * is read back as one character per step, and the expected strings follow from the frame times of
 * the shared half-second animation.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/actions/ActionManager.h"
#include "engine/actions/Animate.h"
#include "engine/actions/RepeatForever.h"
#include "engine/render/Animation.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

// A strip of 8x8 pictures: frame i sits at x = 8 i; the sprite's own picture is the last one.
class AnimateTest : public ::testing::Test {
protected:
    // The number of animation frames. The texture is one picture wider, 8 * 4 = 32 pixels, for the
    // sprite's own picture at x = 24.
    static constexpr int kFrames = 3;

    void SetUp() override {
        m_texture = Texture2D::createWithSurface(
            SDL_CreateRGBSurfaceWithFormat(0, 8 * (kFrames + 1), 8, 32, SDL_PIXELFORMAT_RGBA32));
        for (int i = 0; i < kFrames; ++i) {
            m_frames.push_back(SpriteFrame::createWithTexture(
                m_texture.get(), Rect(8.0f * i, 0, 8, 8), false, Vec2(i, 0), Size(8, 8)));
        }
        m_sprite = Sprite::createWithTexture(m_texture.get(), Rect(8 * kFrames, 0, 8, 8));
        // Kept so that shown() can recognise the sprite's own picture later, after the animation
        // has replaced it.
        m_original = m_sprite->displayFrame();
        // As if on the running scene, so its actions are not held paused.
        m_sprite->onEnter();
    }
    void TearDown() override {
        // The sprite is already gone when a test destroyed it itself.
        if (!m_sprite) return;
        m_sprite->onExit();
        m_sprite->stopAllActions();
    }

    // Frames 0, 1, 2 lasting 1, 2 and 1 units of 1/8 s: one loop takes half a second.
    RefPtr<Animation> animation(unsigned loops, bool restore) {
        // The units add up to 1 + 2 + 1 = 4, and 4 * 0.125 s = 0.5 s per loop; frame 1 is shown
        // from 0.125 s to 0.375 s.
        RefPtr<Animation> a = Animation::createWithAnimationFrames(
            {{m_frames[0], 1}, {m_frames[1], 2}, {m_frames[2], 1}}, 0.125f, loops);
        a->setRestoreOriginalFrame(restore);
        return a;
    }

    // Which picture the sprite shows: a frame's index, 'o' for its own, '?' for anything else.
    char shown() const {
        for (int i = 0; i < kFrames; ++i) {
            if (m_sprite->isFrameDisplayed(m_frames[static_cast<size_t>(i)].get())) {
                return static_cast<char>('0' + i);
            }
        }
        return m_sprite->isFrameDisplayed(m_original.get()) ? 'o' : '?';
    }

    // Frames go by until the action manager has finished and stopped the sprite's actions.
    void runUntilFinished(float dt) {
        ActionManager* manager = m_sprite->getActionManager();
        for (int guard = 0; manager->numberOfRunningActionsInTarget(m_sprite.get()) > 0; ++guard) {
            // The assertion leaves only this helper, not the calling test, which goes on to its
            // own checks with the failure recorded.
            ASSERT_LT(guard, 1000);
            manager->update(dt);
        }
    }

    RefPtr<Texture2D> m_texture;
    std::vector<RefPtr<SpriteFrame>> m_frames;
    RefPtr<Sprite> m_sprite;
    RefPtr<SpriteFrame> m_original;
};

TEST_F(AnimateTest, ShowsEachFrameAtItsTimeAndLoops) {
    RefPtr<Animate> animate = Animate::create(animation(2, false).get());
    ASSERT_NE(animate, nullptr);
    EXPECT_FLOAT_EQ(animate->getDuration(), 1.0f);
    animate->startWithTarget(m_sprite.get());
    // Starting alone does not change the picture; the first step does.
    EXPECT_EQ(shown(), 'o');
    std::string seen;
    while (!animate->isDone()) {
        // Sixteenths are exact in binary, so the steps fall precisely on the frame boundaries. At
        // 2/16 s frame 1 is already shown, at 8/16 s the second loop shows frame 0, and at 16/16 s
        // the last frame stays instead of wrapping round.
        animate->step(1.0f / 16);
        seen += shown();
    }
    // Steps end at 1/16, 2/16, ... 1 s; frames start at 0, 1/8, 3/8 s of each half second.
    EXPECT_EQ(seen, "0111122001111222");
}

TEST_F(AnimateTest, OneLongStepLandsOnTheLastFrame) {
    // Three loops last 1.5 s, so the first value ends exactly on the total and the second goes far
    // past it.
    for (float dt : {1.5f, 50.0f}) {
        RefPtr<Animate> animate = Animate::create(animation(3, false).get());
        animate->startWithTarget(m_sprite.get());
        animate->step(dt);
        EXPECT_TRUE(animate->isDone());
        EXPECT_EQ(shown(), '2');
    }
}

TEST_F(AnimateTest, AnAnimationOfNoLengthShowsItsLastFrameAtOnce) {
    // With a delay of 0 the whole animation lasts 0 s, so the first step must finish it and skip
    // straight to frame 2.
    RefPtr<Animation> still = Animation::createWithSpriteFrames(
        {m_frames[0].get(), m_frames[1].get(), m_frames[2].get()}, 0);
    RefPtr<Animate> animate = Animate::create(still.get());
    animate->startWithTarget(m_sprite.get());
    animate->step(1.0f / 60);
    EXPECT_TRUE(animate->isDone());
    EXPECT_EQ(shown(), '2');
}

TEST_F(AnimateTest, RestoresTheOriginalFrameWhenAskedAtTheEndOrWhenStopped) {
    struct Case {
        bool restore;
        bool stopEarly;
        char expected;
    };
    for (const Case& c : {Case{true, false, 'o'}, Case{false, false, '2'}, Case{true, true, 'o'},
                          Case{false, true, '1'}}) {
        SCOPED_TRACE(std::string("restore ") + (c.restore ? "on" : "off") +
                     (c.stopEarly ? ", stopped early" : ""));
        // The second case leaves the sprite on frame 2. Without this reset the third would start
        // from that picture rather than the sprite's own.
        m_sprite->setDisplayFrame(m_original.get());
        RefPtr<Animate> animate = Animate::create(animation(1, c.restore).get());
        m_sprite->runAction(animate.get());
        if (c.stopEarly) {
            // A quarter second is inside the time of frame 1, so the stop comes in the middle of
            // the animation.
            m_sprite->getActionManager()->update(0.25f);
            EXPECT_EQ(shown(), '1');
            m_sprite->stopAllActions();
        } else {
            runUntilFinished(0.1f);
        }
        EXPECT_EQ(shown(), c.expected);
    }
}

TEST_F(AnimateTest, ASpriteDestroyedMidwayIsNotGivenItsFrameBack) {
    RefPtr<Animate> animate = Animate::create(animation(1, true).get());
    m_sprite->runAction(animate.get());
    // The sprite is on frame 1 at 0.2 s and the animation is set to restore, so a frame is still
    // owed when the sprite goes away.
    m_sprite->getActionManager()->update(0.2f);
    // The sprite's destructor stops the action; restoring then would call into a dead sprite.
    m_sprite = nullptr;
    EXPECT_EQ(animate->getTarget(), nullptr);
}

TEST_F(AnimateTest, ClonesPlayTheSameAnimationIndependently) {
    RefPtr<Animate> animate = Animate::create(animation(1, false).get());
    RefPtr<Action> copy = animate->clone();
    // This sprite never enters a scene; that does not matter here because its action is stepped by
    // hand.
    RefPtr<Sprite> other = Sprite::createWithTexture(m_texture.get(), Rect(0, 0, 8, 8));
    animate->startWithTarget(m_sprite.get());
    copy->startWithTarget(other.get());
    // The two run to different times: 0.45 s is past 0.375 s, so frame 2 shows, while 0.2 s falls
    // in frame 1.
    animate->step(0.45f);
    copy->step(0.2f);
    EXPECT_EQ(shown(), '2');
    EXPECT_TRUE(other->isFrameDisplayed(m_frames[1].get()));
}

TEST_F(AnimateTest, RepeatedAnimationsReplayFromTheFirstFrame) {
    // Restoring is switched on, yet the sprite's own picture must not flash up between passes; it
    // comes back only when the repetition is stopped.
    RefPtr<Animate> animate = Animate::create(animation(1, true).get());
    RefPtr<RepeatForever> forever = RepeatForever::create(animate.get());
    forever->startWithTarget(m_sprite.get());
    std::string seen;
    for (int i = 0; i < 16; ++i) {
        forever->step(1.0f / 16);
        seen += shown();
    }
    // A pass ends every half second; the next one starts at once, on its first frame.
    EXPECT_EQ(seen, "0111122001111220");
    forever->stop();
    EXPECT_EQ(shown(), 'o');
}

TEST_F(AnimateTest, BadTargetsAndAnimationsLogAndDoNothing) {
    LogCapture log;
    EXPECT_EQ(Animate::create(nullptr), nullptr);
    EXPECT_EQ(log.lines().size(), 1u);

    log.clear();
    RefPtr<Node> node = Node::create();
    RefPtr<Animate> animate = Animate::create(animation(1, true).get());
    animate->startWithTarget(node.get());
    // A plain node cannot show frames. The one log line covers starting, stepping and stopping
    // together, so the later calls must stay quiet.
    animate->step(1);
    animate->stop();
    EXPECT_EQ(log.lines().size(), 1u);

    log.clear();
    // An animation without frames still yields an action. Running it leaves the sprite's picture
    // alone and logs once.
    RefPtr<Animate> empty = Animate::create(Animation::create().get());
    ASSERT_NE(empty, nullptr);
    empty->startWithTarget(m_sprite.get());
    empty->step(1);
    EXPECT_EQ(shown(), 'o');
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST(Animation, FramesUnitsLoopsAndBadValues) {
    LogCapture log;
    RefPtr<Texture2D> texture = Texture2D::createWithSurface(
        SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32));
    RefPtr<Animation> a = Animation::create();
    a->addSpriteFrameWithTexture(texture.get(), Rect(0, 0, 4, 4));
    a->addSpriteFrame(SpriteFrame::createWithTexture(texture.get(), Rect(4, 0, 4, 4)).get(), 3);
    a->addSpriteFrame(nullptr);
    a->addSpriteFrame(SpriteFrame::createWithTexture(texture.get(), Rect(0, 4, 4, 4)).get(), -2);
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(a->getFrames().size(), 3u);
    // The frames count 1 unit by default, 3 as given and 0 in place of -2, which makes 4. The null
    // frame is not added, but the one with the negative delay is.
    EXPECT_FLOAT_EQ(a->getTotalDelayUnits(), 4);
    a->setDelayPerUnit(0.25f);
    // 4 units * 0.25 s = 1 s. A negative delay per unit counts as 0, and a loop count of 0 becomes
    // 1.
    EXPECT_FLOAT_EQ(a->getDuration(), 1);
    a->setDelayPerUnit(-1);
    EXPECT_FLOAT_EQ(a->getDuration(), 0);
    a->setLoops(0);
    EXPECT_EQ(a->getLoops(), 1u);
}

TEST(AnimationCache, AddsGetsAndRemovesByName) {
    LogCapture log;
    AnimationCache* cache = AnimationCache::getInstance();
    RefPtr<Animation> walk = Animation::create();
    cache->addAnimation(walk.get(), "walk");
    EXPECT_EQ(cache->animationByName("walk"), walk.get());
    // Adding null under a name in use must keep the animation already stored there.
    cache->addAnimation(nullptr, "walk");
    EXPECT_EQ(cache->animationByName("walk"), walk.get());
    cache->removeAnimationByName("walk");
    EXPECT_EQ(cache->animationByName("walk"), nullptr);
    EXPECT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.countContaining("walk"), 2u);
    // The cache is shared by the whole program, so it is emptied to keep entries from reaching
    // other tests.
    cache->removeAllAnimations();
}

}  // namespace
