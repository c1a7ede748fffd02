// Screen-sized opaque pictures, as the splash and every scene background are: one frame drawn
// headless (the software renderer, as tests and screenshots draw) with the picture as loaded,
// which the renderer copies without blending, against the same pixels from a texture with one
// clear column outside the drawn region, which it has to blend as it did before it knew.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "App/Boot/SplashScreen.h"
#include "RatioReport.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr int kRepetitions = 5;

// The same pixels with an extra clear column, so the texture is not opaque.
RefPtr<Texture2D> seeThroughTwin(const std::string& file) {
    SDL_Surface* picture = IMG_Load(FileUtils::getInstance()->fullPath(file).c_str());
    if (!picture) return nullptr;
    SDL_Surface* copy =
        SDL_CreateRGBSurfaceWithFormat(0, picture->w + 1, picture->h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(copy, nullptr, SDL_MapRGBA(copy->format, 0, 0, 0, 0));
    SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(picture, nullptr, copy, nullptr);
    SDL_FreeSurface(picture);
    return Texture2D::createWithSurface(copy);
}

// Draws frames of `scene` on a 1024x768 headless renderer.
void drawFrames(benchmark::State& state, const RefPtr<Scene>& scene, SdlRenderer& renderer) {
    Director* director = Director::getInstance();
    director->runWithScene(scene);
    director->step(0);
    for (auto _ : state) {
        director->step(0);
        renderer.readPixel(0, 0);  // the frame is finished
    }
    director->reset();
}

struct Stage {
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::createHeadless(1024, 768);
    Stage() {
        setMinimumLogLevel(LogLevel::Error);
        Director::getInstance()->setFrameSize({1024, 768});
        Director::getInstance()->setRenderer(renderer.get());
    }
};
Stage& stage() {
    static Stage s;
    return s;
}

// The real splash: its white page (scaled 1.5) and the logo fading in over it.
void splash(benchmark::State& state, bool blended) {
    RefPtr<Scene> scene = SplashScreen::scene();
    if (blended) {
        auto* layer = scene->getChildren().front().get();
        auto* page = static_cast<Sprite*>(layer->getChildren().front().get());
        const Size size = page->getContentSize();
        page->setTexture(seeThroughTwin("bg_white.png").get());
        page->setTextureRect({0, 0, size.width, size.height});
    }
    drawFrames(state, scene, *stage().renderer);
}
void BM_SplashFrameOpaque(benchmark::State& state) {
    splash(state, false);
}
void BM_SplashFrameBlended(benchmark::State& state) {
    splash(state, true);
}

// A play screen's scene background: twice the window wide, half of it in view.
void background(benchmark::State& state, bool blended) {
    RefPtr<Scene> scene = Scene::create();
    RefPtr<Sprite> park = Sprite::create("bg_park.png");
    if (blended) {
        const Size size = park->getContentSize();
        park->setTexture(seeThroughTwin("bg_park.png").get());
        park->setTextureRect({0, 0, size.width, size.height});
    }
    park->setAnchorPoint({0, 0});
    park->setPosition(-512, 0);
    scene->addChild(park);
    drawFrames(state, scene, *stage().renderer);
}
void BM_PlayBackgroundOpaque(benchmark::State& state) {
    background(state, false);
}
void BM_PlayBackgroundBlended(benchmark::State& state) {
    background(state, true);
}

BENCHMARK(BM_SplashFrameOpaque)->Repetitions(kRepetitions)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SplashFrameBlended)->Repetitions(kRepetitions)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayBackgroundOpaque)->Repetitions(kRepetitions)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayBackgroundBlended)->Repetitions(kRepetitions)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return RatioReport().run(argc, argv,
                             {{"splash frame, opaque page copied / blended",
                               "BM_SplashFrameOpaque",
                               {"BM_SplashFrameBlended"},
                               0},
                              {"park background frame, copied / blended",
                               "BM_PlayBackgroundOpaque",
                               {"BM_PlayBackgroundBlended"},
                               0}});
}
