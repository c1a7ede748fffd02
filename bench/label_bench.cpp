// Changing a 36-point TrueType label's text, against SDL2_ttf's own render of the same text
// plus the texture made from it: what any text on screen costs at least. Drawn by the headless
// (software) renderer, as in the tests.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>

#include "RatioReport.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/text/FontCache.h"
#include "engine/text/LabelTTF.h"

using namespace engine;

namespace {

constexpr float kFontSize = 36;

// A score counter's worth of different texts, cycled so every change is a real one.
const std::array<std::string, 4> kTexts = {"Monedas: 1250", "Monedas: 1275", "¡Diana! x3",
                                           "Récord: 98 760"};

std::unique_ptr<SdlRenderer> makeRenderer() {
    return SdlRenderer::createHeadless(480, 320);
}

void BM_LabelChangedText(benchmark::State& state) {
    auto renderer = makeRenderer();
    auto label = LabelTTF::create(kTexts[0], FontCache::kDefaultFont, kFontSize);
    size_t i = 0;
    for (auto _ : state) {
        label->setString(kTexts[++i % kTexts.size()]);
        // Up to the device texture, as the next frame would need it.
        renderer->prepareTexture(*label->getTexture());
    }
    state.counters["renders"] = static_cast<double>(label->getRenderCount());
}

void BM_LabelUnchangedText(benchmark::State& state) {
    auto renderer = makeRenderer();
    auto label = LabelTTF::create(kTexts[0], FontCache::kDefaultFont, kFontSize);
    renderer->prepareTexture(*label->getTexture());
    for (auto _ : state) {
        label->setString(kTexts[0]);
        renderer->prepareTexture(*label->getTexture());
    }
    state.counters["renders"] = static_cast<double>(label->getRenderCount());
}

void BM_RawTtfRenderAndTexture(benchmark::State& state) {
    auto renderer = makeRenderer();
    TTF_Font* font =
        FontCache::getInstance()->font(FontCache::kDefaultFont, static_cast<int>(kFontSize));
    size_t i = 0;
    for (auto _ : state) {
        SDL_Surface* surface =
            TTF_RenderUTF8_Blended(font, kTexts[++i % kTexts.size()].c_str(), {255, 255, 255, 255});
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer->getSdlRenderer(), surface);
        SDL_FreeSurface(surface);
        benchmark::DoNotOptimize(texture);
        SDL_DestroyTexture(texture);
    }
}

constexpr int kRepetitions = 5;

BENCHMARK(BM_LabelChangedText)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_LabelUnchangedText)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_RawTtfRenderAndTexture)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    return RatioReport().run(argc, argv,
                             {{"changed label / raw SDL2_ttf + texture",
                               "BM_LabelChangedText",
                               {"BM_RawTtfRenderAndTexture"},
                               2.0},
                              {"unchanged label / raw SDL2_ttf + texture",
                               "BM_LabelUnchangedText",
                               {"BM_RawTtfRenderAndTexture"},
                               2.0}});
}
