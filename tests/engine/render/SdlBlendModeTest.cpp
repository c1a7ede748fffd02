/*
 * Checks how factor pairs become SDL blend modes, first through sdlBlendModeFor alone and then by
 * drawing a layer whose mode the software renderer lacks. The second test reads both the log and a
 * pixel, so the fallback must report itself and still blend.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/render/SdlBlendMode.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/LayerColor.h"
#include "support/LogCapture.h"

using namespace engine;

TEST(SdlBlendMode, GameBlendFunctionsMapToSdlModes) {
    struct Case {
        BlendFunc blend;
        SDL_BlendMode expected;
    };
    // Uses the same factors and operation for colour and for alpha, as one src/dst pair governs
    // both; pairs with a built-in SDL mode are expected as that mode instead.
    const auto composed = [](SDL_BlendFactor src, SDL_BlendFactor dst) {
        return SDL_ComposeCustomBlendMode(src, dst, SDL_BLENDOPERATION_ADD, src, dst,
                                          SDL_BLENDOPERATION_ADD);
    };
    const Case cases[] = {
        {{0x302, 0x303}, SDL_BLENDMODE_BLEND},
        {{0x302, 1}, SDL_BLENDMODE_ADD},
        {{1, 0}, SDL_BLENDMODE_NONE},
        {{0x306, 0}, SDL_BLENDMODE_MOD},
        {{1, 0x303}, composed(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA)},
        {{1, 1}, composed(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE)},
        {{0x304, 0x305}, composed(SDL_BLENDFACTOR_DST_ALPHA, SDL_BLENDFACTOR_ONE_MINUS_DST_ALPHA)},
        {{0x302, 0x9999}, SDL_BLENDMODE_INVALID},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.blend.src << "/" << c.blend.dst);
        EXPECT_EQ(sdlBlendModeFor(c.blend), c.expected);
    }
}

TEST(SdlBlendMode, RendererWithoutComposedModesDrawsCloseAndSaysSoOnce) {
    // SDL's software renderer knows only the built-in modes.
    auto renderer = SdlRenderer::createHeadless(8, 8);
    ASSERT_TRUE(renderer);
    LogCapture log;
    RefPtr<LayerColor> layer = LayerColor::create({200, 0, 0, 255}, 8, 8);
    layer->setBlendFunc({1, 1});
    renderer->beginFrame({0, 0, 100, 255});
    for (int i = 0; i < 3; ++i) layer->visit(*renderer, AffineTransform::identity());
    renderer->endFrame();
    EXPECT_EQ(log.countContaining("not available"), 1u);
    // Drawn as SDL's additive mode, which for opaque colour is the same sum.
    const Color4B pixel = renderer->readPixel(4, 4);
    // Three additive visits over red 0 give 200, 400, 600, held at 255; blue gains 0 each time and
    // keeps the cleared 100, which an opaque replacement would have wiped.
    EXPECT_EQ(pixel.r, 255);
    EXPECT_EQ(pixel.b, 100);
}
