// The play screens drawn both ways the software renderer can put pixels down, with the
// compositor and through SDL's own drawing, must show the same pictures: the mean difference
// stays under half a step of 255 and, away from edges (where the two fill a boundary pixel
// differently: SDL samples turned pictures blocky, the compositor smoothly), no more than one
// pixel in ten thousand is more than 8 steps off. Both pictures of each screen are written to
// build/test-output/composited-*.png to look at.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Classes/Gameplay/Overlay/PlayWithHUD.h"
#include "Gameplay/Bubbles/ThoughtBubble.h"
#include "engine/render/SdlRenderer.h"

namespace {

constexpr int kW = 1024, kH = 768;

struct Frame {
    std::vector<uint8_t> rgba = std::vector<uint8_t>(size_t(kW) * kH * 4);
    int at(int x, int y, int channel) const { return rgba[(size_t(y) * kW + x) * 4 + channel]; }
};

// A pixel is on an edge where the SDL picture changes sharply within two pixels of it.
bool nearEdge(const Frame& f, int x, int y) {
    constexpr int kSharp = 24;
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx) {
            const int nx = std::clamp(x + dx, 0, kW - 1), ny = std::clamp(y + dy, 0, kH - 1);
            for (int c = 0; c < 3; ++c)
                if (std::abs(f.at(nx, ny, c) - f.at(x, y, c)) > kSharp) return true;
        }
    return false;
}

enum class Shows { Fresh, Bubbles, StorePanel, Flame };
struct Screen {
    const char* name;
    Shows shows;
};

class CompositedPlayScreensTest : public PlayWithHUDFixture,
                                  public testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        PlayWithHUDFixture::SetUp();
        ThoughtBubble::install();
        m_composited = engine::SdlRenderer::createHeadless(kW, kH);
        m_sdl = engine::SdlRenderer::createHeadless(kW, kH, {},
                                                    engine::SdlRenderer::SoftwareDrawing::Sdl);
        ASSERT_TRUE(m_composited && m_sdl);
        director()->setRenderer(m_composited.get());
    }
    void TearDown() override {
        director()->reset();
        director()->setRenderer(nullptr);
        PlayWithHUDFixture::TearDown();
    }

    Frame draw(engine::SdlRenderer& renderer, const std::string& file) {
        director()->setRenderer(&renderer);
        // The store's strip is drawn into its target as the store updates.
        if (menu->isShowing()) strip->update(0);
        director()->drawScene();
        Frame frame;
        EXPECT_EQ(SDL_RenderReadPixels(renderer.getSdlRenderer(), nullptr, SDL_PIXELFORMAT_RGBA32,
                                       frame.rgba.data(), kW * 4),
                  0);
        const std::filesystem::path out =
            std::filesystem::path(PELORIN_BINARY_DIR) / "test-output" / file;
        std::filesystem::create_directories(out.parent_path());
        EXPECT_TRUE(renderer.saveScreenshot(out.string()));
        director()->setRenderer(m_composited.get());
        return frame;
    }

    void prepare(Shows shows) {
        showPlay();
        switch (shows) {
            case Shows::Fresh:
                seconds(1);
                break;
            case Shows::Bubbles:
                play->updateThoughtBubbleText(false);
                play->showThoughtBubble(true);
                seconds(2.5f);  // the answer comes two seconds after the line
                break;
            case Shows::StorePanel:
                menu->showMenuBodyCallBack();
                seconds(1.5f);
                break;
            case Shows::Flame: {
                play->setWeapon(kWeaponFlamethrower);
                play->prepareAnimation();
                auto* touches = director()->getTouchDispatcher();
                touches->touchesBegan({{0, {200, 380}}});
                frames(1);
                touches->touchesMoved({{0, {130, 400}}});
                frames(12);
                touches->touchesEnded({{0, {130, 400}}});
                seconds(1);
                break;
            }
        }
    }

    std::unique_ptr<engine::SdlRenderer> m_composited, m_sdl;
};

TEST_P(CompositedPlayScreensTest, ShowTheSamePictureAsSdlDrawingIt) {
    ASSERT_TRUE(m_composited->composites()) << "built without a compositor";
    ASSERT_FALSE(m_sdl->composites());
    prepare(GetParam().shows);
    const std::string name = GetParam().name;
    const Frame composited = draw(*m_composited, "composited-" + name + ".png");
    const Frame sdl = draw(*m_sdl, "composited-" + name + "-sdl.png");
    ASSERT_GT(m_composited->frameCounts().composited, 0);

    double sum = 0;
    int worst = 0, worstX = 0, worstY = 0, over = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            int off = 0;
            for (int c = 0; c < 3; ++c) {
                const int d = std::abs(composited.at(x, y, c) - sdl.at(x, y, c));
                sum += d;
                off = std::max(off, d);
            }
            if (off > 8 && !nearEdge(sdl, x, y)) ++over;
            if (off > worst && !nearEdge(sdl, x, y)) {
                worst = off;
                worstX = x;
                worstY = y;
            }
        }
    EXPECT_LE(sum / (double(kW) * kH * 3), 0.5);
    // A few pixels inside soft, scaled particles: SDL filters them in straight alpha, the
    // compositor in premultiplied alpha (as a GPU does), which differs where alpha changes fast.
    EXPECT_LE(over, kW * kH / 10000) << "the worst " << worst << " at " << worstX << ", " << worstY;
}

const Screen kScreens[] = {{"fresh", Shows::Fresh},
                           {"bubbles", Shows::Bubbles},
                           {"store", Shows::StorePanel},
                           {"flame", Shows::Flame}};

INSTANTIATE_TEST_SUITE_P(PlayScreens, CompositedPlayScreensTest, testing::ValuesIn(kScreens),
                         [](const testing::TestParamInfo<Screen>& shown) {
                             return std::string(shown.param.name);
                         });

}  // namespace
