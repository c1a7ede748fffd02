/*
 * Feeds hand-made SDL mouse and finger events to host::InputMapper and checks the touches that
 * come out: phase, id and place in design points. The fixture fixes the window, frame and design
 * sizes, builds events with small helpers, and keeps each reported touch in a list that the tests
 * then read in order. Window y grows downwards and design y upwards, so a press at the top of the
 * frame is expected at y 384. The Director is a shared instance, set up before each test and reset
 * after it.
 */
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "host/InputMapper.h"

using engine::TouchPhase;
using engine::Vec2;

namespace {

struct Recorded {
    TouchPhase phase;
    int id;
    Vec2 at;
};

// The frame is 1024x768 pixels showing a 512x384 design area (exact fit, scale 2) in a window
// of 1600x768, so the frame sits between 288-pixel bars.
class InputMapperTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* director = engine::Director::getInstance();
        director->setFrameSize({1024, 768});
        director->setDesignResolutionSize(512, 384, engine::ResolutionPolicy::ExactFit);
        // The bars follow from these sizes: (1600 - 1024) / 2 = 288. Window x 800 is therefore
        // frame x 512 and, at scale 2, design x 256.
        mapper.setWindowSize({1600, 768});
    }
    void TearDown() override { engine::Director::getInstance()->reset(); }

    static SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0,
                                 Uint8 button = SDL_BUTTON_LEFT) {
        // Value-initialised, so the fields a helper does not set are zero.
        SDL_Event e{};
        e.type = type;
        e.button.which = which;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    static SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
        return e;
    }
    // Finger positions are fractions of the window.
    static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        // SDL gives finger positions from 0 to 1, so window x 288 becomes 0.18. The divisors must
        // match the window size in SetUp.
        e.tfinger.x = x / 1600;
        e.tfinger.y = y / 768;
        return e;
    }

    // Declared before the mapper, whose callback writes here, so the list is destroyed after it.
    std::vector<Recorded> seen;
    host::InputMapper mapper{[this](TouchPhase phase, const std::vector<engine::TouchInput>& t) {
        // A failed ASSERT returns from this callback only, which keeps t[0] from being read on an
        // empty list; the test body itself goes on.
        ASSERT_EQ(t.size(), 1u);
        seen.push_back({phase, t[0].id, t[0].location});
    }};
};

void expectTouch(const Recorded& r, TouchPhase phase, int id, Vec2 at) {
    EXPECT_EQ(r.phase, phase);
    EXPECT_EQ(r.id, id);
    EXPECT_FLOAT_EQ(r.at.x, at.x);
    EXPECT_FLOAT_EQ(r.at.y, at.y);
}

TEST_F(InputMapperTest, MouseIsTouchZeroInDesignPoints) {
    mapper.handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 288, 0));   // frame top-left
    mapper.handleEvent(mouseMotion(800, 384));                      // frame centre
    mapper.handleEvent(mouseButton(SDL_MOUSEBUTTONUP, 1312, 768));  // frame bottom-right
    // Must be an ASSERT: the indexing below would run past the end of a shorter list.
    ASSERT_EQ(seen.size(), 3u);
    expectTouch(seen[0], TouchPhase::Began, 0, {0, 384});
    expectTouch(seen[1], TouchPhase::Moved, 0, {256, 192});
    expectTouch(seen[2], TouchPhase::Ended, 0, {512, 0});
}

TEST_F(InputMapperTest, MotionWithoutAPressAndOtherButtonsAreNoTouches) {
    mapper.handleEvent(mouseMotion(800, 384));
    mapper.handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 800, 384, 0, SDL_BUTTON_RIGHT));
    mapper.handleEvent(mouseButton(SDL_MOUSEBUTTONUP, 800, 384, 0, SDL_BUTTON_RIGHT));
    EXPECT_TRUE(seen.empty());
}

TEST_F(InputMapperTest, MouseEventsMadeFromTouchesAreIgnored) {
    mapper.handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 800, 384, SDL_TOUCH_MOUSEID));
    mapper.handleEvent(mouseMotion(810, 384, SDL_TOUCH_MOUSEID));
    mapper.handleEvent(mouseButton(SDL_MOUSEBUTTONUP, 800, 384, SDL_TOUCH_MOUSEID));
    EXPECT_TRUE(seen.empty());
}

TEST_F(InputMapperTest, TouchStartedOnABarIsIgnoredToItsEnd) {
    // x 100 lies left of the frame, which starts at 288. The motion and release that follow are
    // inside the frame, yet must stay silent because the press was not taken.
    mapper.handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 384));
    mapper.handleEvent(mouseMotion(800, 384));
    mapper.handleEvent(mouseButton(SDL_MOUSEBUTTONUP, 800, 384));
    EXPECT_TRUE(seen.empty());
}

TEST_F(InputMapperTest, TouchSlidingOntoABarStaysOnTheFrameEdge) {
    mapper.handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 800, 384));
    // Window x 1500 would be frame x 1212; it is held at the edge, 1024, which is design x 512.
    // The height is unaffected.
    mapper.handleEvent(mouseMotion(1500, 384));
    mapper.handleEvent(mouseButton(SDL_MOUSEBUTTONUP, 1500, 384));
    ASSERT_EQ(seen.size(), 3u);
    expectTouch(seen[1], TouchPhase::Moved, 0, {512, 192});
    expectTouch(seen[2], TouchPhase::Ended, 0, {512, 192});
}

TEST_F(InputMapperTest, FingersGetTheirOwnIdsBesideTheMouse) {
    mapper.handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 800, 384));
    mapper.handleEvent(finger(SDL_FINGERDOWN, 77, 288, 0));
    mapper.handleEvent(finger(SDL_FINGERDOWN, 78, 1312, 768));
    mapper.handleEvent(finger(SDL_FINGERDOWN, 78, 1312, 768));  // repeated: already down
    mapper.handleEvent(finger(SDL_FINGERMOTION, 77, 800, 384));
    mapper.handleEvent(finger(SDL_FINGERUP, 77, 800, 384));
    mapper.handleEvent(finger(SDL_FINGERMOTION, 99, 800, 384));  // never went down
    // A finger down again takes the smallest free id.
    mapper.handleEvent(finger(SDL_FINGERDOWN, 79, 800, 384));
    // Eight events give six touches: the repeated press of 78 and the motion of the unknown finger
    // 99 add nothing. Finger 77 gives up id 1 when it ends, so 79 gets 1 while 78 still holds 2.
    ASSERT_EQ(seen.size(), 6u);
    expectTouch(seen[0], TouchPhase::Began, 0, {256, 192});
    expectTouch(seen[1], TouchPhase::Began, 1, {0, 384});
    expectTouch(seen[2], TouchPhase::Began, 2, {512, 0});
    expectTouch(seen[3], TouchPhase::Moved, 1, {256, 192});
    expectTouch(seen[4], TouchPhase::Ended, 1, {256, 192});
    expectTouch(seen[5], TouchPhase::Began, 1, {256, 192});
}

TEST_F(InputMapperTest, CancelAllEndsEveryTouchInProgress) {
    mapper.handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 800, 384));
    mapper.handleEvent(finger(SDL_FINGERDOWN, 5, 288, 0));
    // Drops the two Began records so that only the cancellations are counted.
    seen.clear();
    mapper.cancelAll();
    ASSERT_EQ(seen.size(), 2u);
    // A cancelled touch is reported at its last known place, the mouse before the finger.
    expectTouch(seen[0], TouchPhase::Cancelled, 0, {256, 192});
    expectTouch(seen[1], TouchPhase::Cancelled, 1, {0, 384});
    // Their later ends are not passed on: the game has already let go of them.
    seen.clear();
    mapper.handleEvent(mouseButton(SDL_MOUSEBUTTONUP, 800, 384));
    mapper.handleEvent(finger(SDL_FINGERUP, 5, 288, 0));
    EXPECT_TRUE(seen.empty());
}

}  // namespace
