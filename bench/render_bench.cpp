// Engine sprites against raw SDL2 drawing the same quads on the same renderer.
//
// N textured, rotating, alpha-blended 32x32 sprites at 1024x768. The engine side is a scene of
// sprite nodes turned by a scheduled update and drawn by Director::step. The raw side keeps the
// same positions and angles in flat arrays and draws them the two ways SDL2 offers for a turned
// quad: one SDL_RenderCopyExF per quad, and one SDL_RenderGeometry call for all of them with the
// corners worked out on the CPU. All sides run interleaved frame by frame in this process, on
// one renderer, with one texture.
//
// Whole frame: update, traversal, submission and rasterising, up to a one-pixel read-back that
// waits for the driver to finish; taken against the faster raw way, whichever it is there.
// CPU side: the same frame up to the moment SDL would start drawing the queued batch, on
// renderers that batch (the software driver on a hidden window and opengles2): update +
// traversal + submission without the rasteriser. It is taken against the raw way that submits
// the quads as the engine did (its frame counts say which), since SDL's own cost of queueing
// differs several times between the two ways: a copy is queued as a box and an angle, and only
// turned into pixels later, while geometry is converted vertex by vertex when it is queued.
//
// Usage: render_bench [--quick]   (--quick: 0.2 s warm-up and short repetitions, for smoke runs)
//        render_bench --instructions [opengles2]   (kInstructionFrames whole frames each of the
//        engine and of raw SDL_RenderGeometry, N=1000, on a hidden window of the software
//        driver drawing through SDL, or of opengles2 under the offscreen video driver, for
//        valgrind --tool=callgrind --toggle-collect='*CpuSide*': the inclusive counts of
//        engineCpuSide and rawCpuSide over that many frames are the two CPU sides)

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr float kSide = 32;
constexpr float kStep = 1.0f / 60;
constexpr int kRepetitions = 5;
constexpr int kInstructionFrames = 20;
// Goals, engine over raw: the whole frame on any renderer; the CPU side on opengles2 by the
// clock, and on software by callgrind's count (its clock figure is printed for information).
constexpr double kWholeFrameGoal = 1.05;
constexpr double kGlesCpuSideGoal = 1.30;
constexpr double kSoftwareCpuSideGoal = 1.25;

struct Timing {
    double warmUpSeconds = 2.0;
    double repetitionSeconds = 0.5;
};

// Where each sprite stands and how fast it turns, shared by both sides so they draw the same.
struct Layout {
    std::vector<float> x, y, angle, speed;

    explicit Layout(int n) {
        uint32_t state = 12345;
        auto next = [&state] {
            state = state * 1664525u + 1013904223u;
            return (state >> 8) / static_cast<float>(1 << 24);
        };
        for (int i = 0; i < n; ++i) {
            x.push_back(next() * kWidth);
            y.push_back(next() * kHeight);
            angle.push_back(next() * 360);
            speed.push_back(30 + next() * 120);
        }
    }
};

// A soft disc with a notch, so rotation and alpha blending both do real work.
RefPtr<Texture2D> makeSpriteTexture() {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < 32; ++y) {
        auto* row = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < 32; ++x) {
            const float d = std::hypot(x - 15.5f, y - 15.5f);
            const float alpha = std::clamp((16 - d) / 3, 0.0f, 1.0f) * (x > 24 && y < 8 ? 0 : 1);
            row[4 * x + 0] = static_cast<uint8_t>(128 + 4 * x);
            row[4 * x + 1] = static_cast<uint8_t>(255 - 6 * y);
            row[4 * x + 2] = 180;
            row[4 * x + 3] = static_cast<uint8_t>(alpha * 255);
        }
    }
    return Texture2D::createWithSurface(surface);
}

// The engine side's screen: one layer whose update turns its sprites.
class SpinLayer : public Layer {
public:
    SpinLayer(const Layout& layout, Texture2D* texture) : m_speed(layout.speed) {
        for (size_t i = 0; i < layout.x.size(); ++i) {
            RefPtr<Sprite> sprite = Sprite::createWithTexture(texture);
            sprite->setPosition(layout.x[i], kHeight - layout.y[i]);
            sprite->setRotation(layout.angle[i]);
            addChild(sprite);
        }
    }
    void update(float dt) override {
        const auto& children = getChildren();
        for (size_t i = 0; i < children.size(); ++i)
            children[i]->setRotation(children[i]->getRotation() + m_speed[i] * dt);
    }

private:
    std::vector<float> m_speed;
};

// The raw side: flat arrays and the SDL calls, in either of SDL's ways of drawing a turned quad.
class RawSprites {
public:
    enum class Way { CopyEx, Geometry };

    RawSprites(const Layout& layout, SDL_Texture* texture, Way way)
        : m_layout(layout), m_texture(texture), m_way(way) {
        if (way != Way::Geometry) return;
        m_vertices.resize(layout.x.size() * 4);
        for (int i = 0; i < static_cast<int>(layout.x.size()); ++i)
            for (int k : {0, 1, 2, 0, 2, 3}) m_indices.push_back(i * 4 + k);
    }

    void update(float dt) {
        for (size_t i = 0; i < m_layout.angle.size(); ++i)
            m_layout.angle[i] += m_layout.speed[i] * dt;
    }
    void submit(SDL_Renderer* renderer) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_SetTextureColorMod(m_texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(m_texture, 255);
        SDL_SetTextureBlendMode(m_texture, SDL_BLENDMODE_BLEND);
        if (m_way == Way::CopyEx)
            submitCopies(renderer);
        else
            submitGeometry(renderer);
    }

private:
    void submitCopies(SDL_Renderer* renderer) {
        for (size_t i = 0; i < m_layout.angle.size(); ++i) {
            const SDL_FRect box{m_layout.x[i] - kSide / 2, m_layout.y[i] - kSide / 2, kSide, kSide};
            SDL_RenderCopyExF(renderer, m_texture, nullptr, &box, m_layout.angle[i], nullptr,
                              SDL_FLIP_NONE);
        }
    }
    void submitGeometry(SDL_Renderer* renderer) {
        const SDL_Color white{255, 255, 255, 255};
        SDL_Vertex* v = m_vertices.data();
        for (size_t i = 0; i < m_layout.angle.size(); ++i) {
            // Clockwise on screen (y down): the picture's right edge runs along (cos, sin).
            const float radians = m_layout.angle[i] * 0.01745329252f;
            const float cs = std::cos(radians) * kSide / 2, sn = std::sin(radians) * kSide / 2;
            const float x = m_layout.x[i], y = m_layout.y[i];
            v[0] = {{x - cs + sn, y - sn - cs}, white, {0, 0}};
            v[1] = {{x + cs + sn, y + sn - cs}, white, {1, 0}};
            v[2] = {{x + cs - sn, y + sn + cs}, white, {1, 1}};
            v[3] = {{x - cs - sn, y - sn + cs}, white, {0, 1}};
            v += 4;
        }
        SDL_RenderGeometry(renderer, m_texture, m_vertices.data(),
                           static_cast<int>(m_vertices.size()), m_indices.data(),
                           static_cast<int>(m_indices.size()));
    }

    Layout m_layout;
    SDL_Texture* m_texture;
    Way m_way;
    std::vector<SDL_Vertex> m_vertices;
    std::vector<int> m_indices;
};

// The CPU sides, out of line so that callgrind can count each (--toggle-collect='*cpuSide*').
// Director::step, split where the batch goes to the driver.
__attribute__((noinline)) void engineCpuSide(SdlRenderer& renderer) {
    Director* director = Director::getInstance();
    director->getScheduler()->update(kStep);
    director->getActionManager()->update(kStep);
    renderer.beginFrame({0, 0, 0, 255});
    director->getRunningScene()->visit(renderer, director->designToFrameTransform());
    renderer.submitBatch();
}

__attribute__((noinline)) void rawCpuSide(RawSprites& raw, SDL_Renderer* renderer) {
    raw.update(kStep);
    raw.submit(renderer);
}

// Waits for the driver to finish the frame: reading a pixel back cannot happen before.
void finishFrame(SDL_Renderer* renderer) {
    SDL_RenderFlush(renderer);
    uint32_t pixel;
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
}

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

struct FrameTimes {
    double cpu = 0;    // up to the flush
    double whole = 0;  // through the read-back
};

class Comparison {
public:
    // The sides, in the order a frame round first runs them; the order turns every round.
    enum Side { Engine, RawCopyEx, RawGeometry, kSides };

    Comparison(SdlRenderer& renderer, int n, Texture2D& texture)
        : m_renderer(renderer),
          m_layout(n),
          m_copies(m_layout, texture.deviceTexture(renderer.getSdlRenderer()),
                   RawSprites::Way::CopyEx),
          m_geometry(m_layout, texture.deviceTexture(renderer.getSdlRenderer()),
                     RawSprites::Way::Geometry) {
        Director* director = Director::getInstance();
        director->setFrameSize({kWidth, kHeight});
        director->setRenderer(&renderer);
        m_layer = makeRef<SpinLayer>(m_layout, &texture);
        m_layer->scheduleUpdate();
        RefPtr<Scene> scene = Scene::create();
        scene->addChild(m_layer);
        director->runWithScene(scene);
        director->step(0);  // the scene enters
    }
    ~Comparison() {
        Director::getInstance()->reset();
        Director::getInstance()->setRenderer(nullptr);
    }

    // The raw side that submits the quads the way 99% of the engine's last frame did; -1 when
    // the engine mixed ways more than that.
    int engineWay() const { return m_engineWay; }

    FrameTimes frame(Side side) {
        switch (side) {
            case Engine:
                return engineFrame();
            case RawCopyEx:
                return rawFrame(m_copies);
            default:
                return rawFrame(m_geometry);
        }
    }

private:
    FrameTimes engineFrame() {
        const auto start = Clock::now();
        engineCpuSide(m_renderer);
        FrameTimes t;
        t.cpu = secondsSince(start);
        m_renderer.endFrame();
        finishFrame(m_renderer.getSdlRenderer());
        t.whole = secondsSince(start);
        // The way nearly all of its quads went: a sprite that happens to stand within a
        // thousandth of a pixel of a quarter turn goes as an exact turned copy instead, which
        // with 10 000 sprites turning is most frames, and must not make SDL's far cheaper way
        // of queueing copies the measure for the other 9 999.
        const SdlRenderer::Counts& counts = m_renderer.frameCounts();
        const int n = static_cast<int>(m_layout.x.size());
        m_engineWay = counts.geometry * 100 >= n * 99        ? RawGeometry
                      : counts.rotatedCopies * 100 >= n * 99 ? RawCopyEx
                                                             : -1;
        return t;
    }

    FrameTimes rawFrame(RawSprites& raw) {
        const auto start = Clock::now();
        rawCpuSide(raw, m_renderer.getSdlRenderer());
        FrameTimes t;
        t.cpu = secondsSince(start);
        finishFrame(m_renderer.getSdlRenderer());
        t.whole = secondsSince(start);
        return t;
    }

    SdlRenderer& m_renderer;
    Layout m_layout;
    RawSprites m_copies;
    RawSprites m_geometry;
    RefPtr<SpinLayer> m_layer;
    int m_engineWay = -1;
};

struct Result {
    std::string label;
    double engineMs = 0, rawMs = 0, ratio = 0;
    std::string rawWay;
    bool cpuSide = false;
    double goal = kWholeFrameGoal;
    // The goal is held by callgrind's count (--instructions); the clock's ratio is shown.
    bool goalByCount = false;
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

const char* rawWayName(int side) {
    return side == Comparison::RawCopyEx ? "SDL_RenderCopyExF" : "SDL_RenderGeometry";
}

// Totals of one repetition, per side.
struct Totals {
    FrameTimes sum[Comparison::kSides];
    int frames = 0;
};

// The median over repetitions of engine time / a raw way's time, for one measure: the faster raw
// way in each repetition, or always `way` when one is given.
Result measure(const std::vector<Totals>& reps, double FrameTimes::*field, const std::string& label,
               int way = -1) {
    Result result;
    result.label = label;
    std::vector<double> ratio, engine, raw;
    std::vector<int> fasterWay;
    for (const Totals& rep : reps) {
        const double copies = rep.sum[Comparison::RawCopyEx].*field;
        const double geometry = rep.sum[Comparison::RawGeometry].*field;
        const int taken = way >= 0             ? way
                          : copies <= geometry ? Comparison::RawCopyEx
                                               : Comparison::RawGeometry;
        const double fastest = taken == Comparison::RawCopyEx ? copies : geometry;
        fasterWay.push_back(taken);
        ratio.push_back(rep.sum[Comparison::Engine].*field / fastest);
        engine.push_back(rep.sum[Comparison::Engine].*field * 1e3 / rep.frames);
        raw.push_back(fastest * 1e3 / rep.frames);
    }
    result.engineMs = median(engine);
    result.rawMs = median(raw);
    result.ratio = median(ratio);
    // The way that was faster in most repetitions.
    const long copyWins = std::count(fasterWay.begin(), fasterWay.end(), Comparison::RawCopyEx);
    result.rawWay =
        rawWayName(copyWins * 2 > static_cast<long>(fasterWay.size()) ? Comparison::RawCopyEx
                                                                      : Comparison::RawGeometry);
    return result;
}

// Runs the sides in turn, frame by frame (which goes first turns every round), and gives one
// result per measure.
std::vector<Result> compare(SdlRenderer& renderer, int n, Texture2D& texture, const Timing& timing,
                            const std::string& label, double cpuSideGoal, bool goalByCount) {
    Comparison comparison(renderer, n, texture);
    auto round = [&](int first, Totals& totals) {
        for (int k = 0; k < Comparison::kSides; ++k) {
            const int side = (first + k) % Comparison::kSides;
            const FrameTimes t = comparison.frame(static_cast<Comparison::Side>(side));
            totals.sum[side].cpu += t.cpu;
            totals.sum[side].whole += t.whole;
        }
        ++totals.frames;
    };
    Totals warmUpTotals;
    const auto warmUp = Clock::now();
    for (int i = 0; secondsSince(warmUp) < timing.warmUpSeconds || i < 3; ++i)
        round(i % Comparison::kSides, warmUpTotals);

    std::vector<Totals> reps(kRepetitions);
    for (Totals& rep : reps) {
        const auto start = Clock::now();
        while (secondsSince(start) < timing.repetitionSeconds || rep.frames < 6)
            round(rep.frames % Comparison::kSides, rep);
    }
    const std::string size = " N=" + std::to_string(n);
    std::vector<Result> results{measure(reps, &FrameTimes::whole, label + size + " whole frame")};
    if (cpuSideGoal > 0) {
        const int way = comparison.engineWay();
        if (way < 0)
            std::printf("%s%s: the engine mixed ways; CPU side against the faster\n", label.c_str(),
                        size.c_str());
        results.push_back(measure(reps, &FrameTimes::cpu, label + size + " CPU side", way));
        results.back().cpuSide = true;
        results.back().goal = cpuSideGoal;
        results.back().goalByCount = goalByCount;
    }
    for (const Result& result : results)
        std::printf("%-44s engine %8.3f ms  raw %8.3f ms (%s)  ratio %.3f\n", result.label.c_str(),
                    result.engineMs, result.rawMs, result.rawWay.c_str(), result.ratio);
    std::fflush(stdout);
    return results;
}

// One renderer, both sizes. A CPU-side goal (0 for none) on renderers that queue draws until the
// flush, where the CPU side can be told apart from the rasteriser; by the clock, or by callgrind.
void runOn(std::unique_ptr<SdlRenderer> renderer, const std::string& label, double cpuSideGoal,
           bool goalByCount, const Timing& timing, std::vector<Result>& all) {
    if (!renderer) {
        std::printf("%-44s not available here\n", label.c_str());
        return;
    }
    RefPtr<Texture2D> texture = makeSpriteTexture();
    for (int n : {1000, 10000}) {
        auto results = compare(*renderer, n, *texture, timing, label, cpuSideGoal, goalByCount);
        all.insert(all.end(), results.begin(), results.end());
    }
}

// A named driver on a hidden window of the given video driver. The software driver draws through
// SDL itself, so that its CPU side is the engine's submission against raw SDL's same calls;
// the compositor's drawing would leave SDL nothing to queue.
std::unique_ptr<SdlRenderer> headlessOn(const char* videoDriver, const char* renderDriver) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, videoDriver);
    return SdlRenderer::createHeadless(kWidth, kHeight, renderDriver,
                                       SdlRenderer::SoftwareDrawing::Sdl);
}

// Frames for callgrind to count, without timing or warm-up beyond the first frame, on the
// software driver or on opengles2.
void countInstructions(bool gles) {
    std::unique_ptr<SdlRenderer> renderer =
        gles ? headlessOn("offscreen", "opengles2") : headlessOn("dummy", "software");
    if (!renderer) {
        std::printf("%s not available here\n", gles ? "opengles2" : "software");
        return;
    }
    RefPtr<Texture2D> texture = makeSpriteTexture();
    Comparison comparison(*renderer, 1000, *texture);
    for (int i = 0; i <= kInstructionFrames; ++i) {
        comparison.frame(Comparison::Engine);
        comparison.frame(Comparison::RawGeometry);
    }
    std::printf("%d frames each (and one before), N=1000; the engine submitted as %s\n",
                kInstructionFrames,
                comparison.engineWay() < 0 ? "mixed ways" : rawWayName(comparison.engineWay()));
    std::printf(
        "goal: engineCpuSide / rawCpuSide (callgrind_annotate --inclusive=yes) <= %.2f on %s\n",
        gles ? kGlesCpuSideGoal : kSoftwareCpuSideGoal, gles ? "opengles2" : "software");
}

}  // namespace

int main(int argc, char** argv) {
    Timing timing;
    if (argc > 1 && std::strcmp(argv[1], "--quick") == 0) timing = {0.2, 0.1};
    setMinimumLogLevel(LogLevel::Warning);
    if (argc > 1 && std::strcmp(argv[1], "--instructions") == 0) {
        countInstructions(argc > 2 && std::strcmp(argv[2], "opengles2") == 0);
        return 0;
    }
    std::printf(
        "N rotating alpha-blended 32x32 sprites at %dx%d, engine vs raw SDL2, "
        "median of %d repetitions\n",
        kWidth, kHeight, kRepetitions);

    std::vector<Result> all;
    runOn(SdlRenderer::createHeadless(kWidth, kHeight), "software, memory surface", 0, false,
          timing, all);
    runOn(headlessOn("dummy", "software"), "software, hidden window (batched)",
          kSoftwareCpuSideGoal, true, timing, all);
    // SDL_VIDEODRIVER, when set, wins over the hint (x11 under Xvfb, say): the label says which.
    std::unique_ptr<SdlRenderer> gles = headlessOn("offscreen", "opengles2");
    const char* video = SDL_GetCurrentVideoDriver();
    runOn(std::move(gles), std::string("opengles2, ") + (video ? video : "no") + " video",
          kGlesCpuSideGoal, false, timing, all);

    std::printf("\nratios engine/raw (median of the repetitions' ratios):\n");
    for (const Result& result : all) {
        std::string against =
            "raw " + result.rawWay +
            (result.cpuSide ? ", the way the engine submits" : ", the faster way");
        if (result.goalByCount) {
            char note[80];
            std::snprintf(note, sizeof note, "; its goal, %.2f, is by callgrind: --instructions",
                          result.goal);
            against += note;
        }
        bench::printRatio(result.label, result.ratio, against,
                          result.goalByCount ? 0 : result.goal);
    }
    return 0;
}
