/*
 * Steps a real WindowLoop with a FrameDriver and counts how often a node in the running scene is
 * drawn, to tell game frames from mere redraws. Window events are pushed onto SDL's queue and take
 * effect in the next step of the loop. The loop supplies the renderer the director draws with, so
 * it has to be open before the scene runs and has to outlast the director's use of it.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Director.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Scene.h"
#include "host/FrameDriver.h"
#include "host/WindowLoop.h"

namespace {

// Counts the times the screen is drawn.
class DrawCounter final : public engine::Node {
public:
    void draw(engine::Renderer&, const engine::AffineTransform&) override { ++draws; }
    int draws = 0;
};

void pushWindowEvent(uint8_t windowEvent) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = windowEvent;
    SDL_PushEvent(&e);
}

class WindowLoopTest : public ::testing::Test {
protected:
    // The video driver is named before the loop opens, and without overwriting, so one already
    // chosen in the environment is kept.
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "dummy", 0);
        options.frameWidth = 64;
        options.frameHeight = 48;
        director()->setFrameSize({64, 48});
        loop = std::make_unique<host::WindowLoop>(options);
        ASSERT_TRUE(loop->open());
        director()->setRenderer(&loop->renderer());
        auto scene = engine::Scene::create();
        counter = engine::makeRef<DrawCounter>();
        scene->addChild(counter.get());
        director()->runWithScene(scene.get());
    }
    // The scene and the director's renderer pointer go first, because the renderer comes from the
    // loop destroyed last.
    void TearDown() override {
        director()->reset();
        director()->setRenderer(nullptr);
        loop.reset();
    }
    static engine::Director* director() { return engine::Director::getInstance(); }

    host::HostOptions options;
    std::unique_ptr<host::WindowLoop> loop;
    engine::RefPtr<DrawCounter> counter;
    // Built before SetUp creates the loop, which works because the callback looks the loop up only
    // when a frame is drawn.
    host::FrameDriver driver{std::nullopt, nullptr, [this] { loop->present(); }};
};

// In the background the game takes no frames, but a window uncovered or resized shows its
// still picture again, once for each time it was asked.
TEST_F(WindowLoopTest, ABackgroundWindowIsDrawnAgainWhenUncoveredOrResized) {
    ASSERT_TRUE(loop->step(driver));
    EXPECT_EQ(driver.framesRun(), 1u);
    // The first step may draw more than once, so later checks count from here.
    const int drawn = counter->draws;
    EXPECT_GE(drawn, 1);

    director()->stopAnimation();  // as the game does when the window loses focus
    ASSERT_TRUE(loop->step(driver));
    EXPECT_EQ(counter->draws, drawn) << "nothing asked for a picture";

    pushWindowEvent(SDL_WINDOWEVENT_EXPOSED);
    pushWindowEvent(SDL_WINDOWEVENT_EXPOSED);
    ASSERT_TRUE(loop->step(driver));
    EXPECT_EQ(counter->draws, drawn + 1) << "two exposures before a step: one picture";
    pushWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED);
    ASSERT_TRUE(loop->step(driver));
    EXPECT_EQ(counter->draws, drawn + 2);
    // With no new event nothing is drawn: one redraw uses the request up.
    ASSERT_TRUE(loop->step(driver));
    EXPECT_EQ(counter->draws, drawn + 2);
    EXPECT_EQ(driver.framesRun(), 1u) << "the game itself stood still";
}

}  // namespace
