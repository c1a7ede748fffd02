// 500 live particles stepped and drawn every frame by the engine's emitter, against the same
// arithmetic in a flat loop plus the fastest raw SDL2 drawing of the same quads (one batched
// SDL_RenderGeometry, or one SDL_RenderCopyExF per quad, both with the engine's smooth
// sampling asked for). Drawn by the headless (software) renderer, as in the tests. There the
// engine draws turned particles as plain copies of pictures it turned ahead, which SDL has no
// call for, so a ratio under 1 is that path's gain over SDL's own ways.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "RatioReport.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Random.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture2D.h"

using namespace engine;

namespace {

constexpr int kParticles = 500;
constexpr float kStep = 1 / 60.0f;
constexpr int kWidth = 480, kHeight = 320;
// In y-up coordinates; the raw benchmarks flip it themselves, to y = 320 - 100 = 220 in target
// pixels.
constexpr Vec2 kSource{240, 100};

// The emitter's settings, shared by both sides.
struct Settings {
    // Each value is drawn from its base plus or minus its Var, so a life of 2 with 0.5 lasts 1.5
    // to 2.5 s.
    float life = 2, lifeVar = 0.5f;
    float angle = 90, angleVar = 40;
    float speed = 80, speedVar = 20;
    Vec2 gravity{0, -40};
    float radial = 10, radialVar = 5;
    float tangential = 15, tangentialVar = 5;
    float startSize = 24, startSizeVar = 6, endSize = 8, endSizeVar = 2;
    float startSpin = 0, startSpinVar = 180, endSpin = 360, endSpinVar = 180;
    Color4F startColor{1, 0.6f, 0.2f, 1}, startColorVar{0.1f, 0.1f, 0.1f, 0};
    Color4F endColor{1, 0.1f, 0, 0}, endColorVar{0, 0, 0, 0};
};
const Settings kSettings;

// A soft white dot, the kind of picture sparks use.
SDL_Surface* dotPicture() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
    auto* pixels = static_cast<Uint32*>(s->pixels);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // Distance from the middle of the 16 x 16 grid, scaled so that alpha falls to 0 at 8
            // pixels. Pixel (7, 7) gets d = 0.088 and alpha 232; corner (0, 0) gets d = 1.33,
            // which the fmax turns into alpha 0.
            const float d = std::hypot(x - 7.5f, y - 7.5f) / 8;
            const auto a = static_cast<Uint8>(255 * std::fmax(0.0f, 1 - d));
            // The pitch is in bytes, so dividing by 4 turns it into an offset in 32-bit pixels.
            pixels[y * s->pitch / 4 + x] = SDL_MapRGBA(s->format, 255, 255, 255, a);
        }
    return s;
}

void BM_EngineParticles(benchmark::State& state) {
    seedRandom(7);
    auto renderer = SdlRenderer::createHeadless(kWidth, kHeight);
    auto root = Node::create();
    auto ps = ParticleSystem::create(kParticles);
    const Settings& s = kSettings;
    ps->setTexture(Texture2D::createWithSurface(dotPicture()).get());
    // 500 / 2 = 250 particles a second, which at a mean life of 2 s keeps about 500 alive.
    ps->setEmissionRate(kParticles / s.life);
    ps->setLife(s.life), ps->setLifeVar(s.lifeVar);
    ps->setAngle(s.angle), ps->setAngleVar(s.angleVar);
    ps->setSpeed(s.speed), ps->setSpeedVar(s.speedVar);
    ps->setGravity(s.gravity);
    ps->setRadialAccel(s.radial), ps->setRadialAccelVar(s.radialVar);
    ps->setTangentialAccel(s.tangential), ps->setTangentialAccelVar(s.tangentialVar);
    ps->setStartSize(s.startSize), ps->setStartSizeVar(s.startSizeVar);
    ps->setEndSize(s.endSize), ps->setEndSizeVar(s.endSizeVar);
    ps->setStartSpin(s.startSpin), ps->setStartSpinVar(s.startSpinVar);
    ps->setEndSpin(s.endSpin), ps->setEndSpinVar(s.endSpinVar);
    ps->setStartColor(s.startColor), ps->setStartColorVar(s.startColorVar);
    ps->setEndColor(s.endColor), ps->setEndColorVar(s.endColorVar);
    ps->setPosition(kSource.x, kSource.y);
    root->addChild(ps);
    // 300 steps of 1/60 s make 5 s, twice the longest life, so births and deaths are balanced
    // before timing starts.
    for (int i = 0; i < 300; ++i) ps->update(kStep);  // to the steady state
    double live = 0;
    for (auto _ : state) {
        ps->update(kStep);
        renderer->beginFrame({0, 0, 0, 255});
        root->visit(*renderer, AffineTransform::identity());
        renderer->endFrame();
        // Averaged into the "live" counter, which shows how close the engine's load came to the
        // 500 that the flat loop always carries.
        live += ps->getParticleCount();
    }
    state.counters["live"] = live / static_cast<double>(state.iterations());
}

// --- the flat loop ---------------------------------------------------------------------------

struct FlatParticle {
    // The position is relative to the source, which is added only when drawing. The delta fields
    // are rates per second.
    Vec2 pos, dir;
    float radial, tangential;
    Color4F color, deltaColor;
    float size, deltaSize, rotation, deltaRotation, timeToLive;
};

float rand11() {
    // Scales to the range -1 to 1: 0 gives -1 and 2147483648 gives 0. The sum is done in double
    // because a float can't hold every 32-bit integer exactly.
    return static_cast<float>(static_cast<double>(random32()) * (1.0 / 2147483648.0) - 1.0);
}

float clamp01(float v) {
    return std::fmin(1.0f, std::fmax(0.0f, v));
}

void spawn(FlatParticle& p) {
    const Settings& s = kSettings;
    p.timeToLive = std::fmax(0.0f, s.life + s.lifeVar * rand11());
    p.pos = {};
    // Turns a whole-life change into a rate per second; a life of 0 gets rates of 0 instead of a
    // division by zero.
    const float per = p.timeToLive > 0 ? 1 / p.timeToLive : 0;
    // Braces evaluate left to right, so the random draws come in a fixed order: r, g, b, a.
    const Color4F a{clamp01(s.startColor.r + s.startColorVar.r * rand11()),
                    clamp01(s.startColor.g + s.startColorVar.g * rand11()),
                    clamp01(s.startColor.b + s.startColorVar.b * rand11()),
                    clamp01(s.startColor.a + s.startColorVar.a * rand11())};
    const Color4F b{clamp01(s.endColor.r + s.endColorVar.r * rand11()),
                    clamp01(s.endColor.g + s.endColorVar.g * rand11()),
                    clamp01(s.endColor.b + s.endColorVar.b * rand11()),
                    clamp01(s.endColor.a + s.endColorVar.a * rand11())};
    p.color = a;
    // For example, alpha going from 1 to 0 over a 2 s life changes by -0.5 a second.
    p.deltaColor = {(b.r - a.r) * per, (b.g - a.g) * per, (b.b - a.b) * per, (b.a - a.a) * per};
    const float size0 = std::fmax(0.0f, s.startSize + s.startSizeVar * rand11());
    const float size1 = std::fmax(0.0f, s.endSize + s.endSizeVar * rand11());
    p.size = size0;
    p.deltaSize = (size1 - size0) * per;
    const float spin0 = s.startSpin + s.startSpinVar * rand11();
    const float spin1 = s.endSpin + s.endSpinVar * rand11();
    p.rotation = spin0;
    p.deltaRotation = (spin1 - spin0) * per;
    const float angle = degreesToRadians(s.angle + s.angleVar * rand11());
    const float speed = s.speed + s.speedVar * rand11();
    p.dir = Vec2{std::cos(angle), std::sin(angle)} * speed;
    p.radial = s.radial + s.radialVar * rand11();
    p.tangential = s.tangential + s.tangentialVar * rand11();
}

void step(std::vector<FlatParticle>& particles, float dt) {
    for (FlatParticle& p : particles) {
        p.timeToLive -= dt;
        // A dead particle is replaced in its own slot and first moves on the next step, so the
        // count stays at 500 and nothing is erased or allocated.
        if (p.timeToLive <= 0) {
            spawn(p);
            continue;
        }
        // With positions relative to the source, r points straight away from it, and t is r turned
        // a quarter turn counterclockwise: (1, 0) gives (0, 1).
        const Vec2 r = p.pos.normalized();
        const Vec2 t{-r.y, r.x};
        // The velocity changes first and the position then uses the new velocity; the directions
        // come from the position before the move.
        p.dir += (r * p.radial + t * p.tangential + kSettings.gravity) * dt;
        p.pos += p.dir * dt;
        p.color = {
            clamp01(p.color.r + p.deltaColor.r * dt), clamp01(p.color.g + p.deltaColor.g * dt),
            clamp01(p.color.b + p.deltaColor.b * dt), clamp01(p.color.a + p.deltaColor.a * dt)};
        p.size = std::fmax(0.0f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
    }
}

SDL_Color sdlColor(const Color4F& c) {
    const Color4B b = c.toColor4B();
    return {b.r, b.g, b.b, b.a};
}

// The setup both raw benchmarks share. `owner` must be declared before `renderer`, which is taken
// from it during initialisation, and the destructor body frees the texture while `owner` still
// exists.
struct Raw {
    std::unique_ptr<SdlRenderer> owner = SdlRenderer::createHeadless(kWidth, kHeight);
    SDL_Renderer* renderer = owner->getSdlRenderer();
    SDL_Texture* texture = nullptr;
    std::vector<FlatParticle> particles;

    Raw() {
        seedRandom(7);
        SDL_Surface* dot = dotPicture();
        texture = SDL_CreateTextureFromSurface(renderer, dot);
        SDL_FreeSurface(dot);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        // Smooth sampling, as the engine draws every texture unless told otherwise.
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        particles.resize(kParticles);
        for (FlatParticle& p : particles) spawn(p);
        // All particles are born together, so these 5 s of steps let their differing lives spread
        // out the ages before timing.
        for (int i = 0; i < 300; ++i) step(particles, kStep);
    }
    ~Raw() { SDL_DestroyTexture(texture); }
    void beginFrame() {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
    }
};

void BM_FlatLoopRenderGeometry(benchmark::State& state) {
    Raw raw;
    // The buffers are made once, outside the timed loop. The indices never change: each quad is
    // two triangles, so quad 1 uses 4, 5, 6 and 4, 6, 7.
    std::vector<SDL_Vertex> vertices(kParticles * 4);
    std::vector<int> indices;
    for (int i = 0; i < kParticles; ++i)
        for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(i * 4 + k);
    for (auto _ : state) {
        step(raw.particles, kStep);
        raw.beginFrame();
        SDL_Vertex* v = vertices.data();
        for (const FlatParticle& p : raw.particles) {
            const float a = degreesToRadians(p.rotation), h = p.size / 2;
            const float cs = std::cos(a) * h, sn = std::sin(a) * h;
            // Clockwise spin in y-up space, then flipped to target pixels.
            const float cx = kSource.x + p.pos.x, cy = kHeight - (kSource.y + p.pos.y);
            const SDL_Color c = sdlColor(p.color);
            // Corners run top left, top right, bottom right, bottom left, matching the texture
            // coordinates and the index pattern. With size 24, h is 12: unturned, v[0] lies at (cx
            // - 12, cy - 12); at 90 degrees it moves to (cx + 12, cy - 12), a clockwise turn.
            v[0] = {{cx - cs + sn, cy - sn - cs}, c, {0, 0}};
            v[1] = {{cx + cs + sn, cy + sn - cs}, c, {1, 0}};
            v[2] = {{cx + cs - sn, cy + sn + cs}, c, {1, 1}};
            v[3] = {{cx - cs - sn, cy - sn + cs}, c, {0, 1}};
            v += 4;
        }
        SDL_RenderGeometry(raw.renderer, raw.texture, vertices.data(), kParticles * 4,
                           indices.data(), static_cast<int>(indices.size()));
        // SDL may queue drawing commands, so the flush makes this frame's drawing happen within
        // its own iteration.
        SDL_RenderFlush(raw.renderer);
    }
}

void BM_FlatLoopRenderCopyEx(benchmark::State& state) {
    Raw raw;
    for (auto _ : state) {
        step(raw.particles, kStep);
        raw.beginFrame();
        for (const FlatParticle& p : raw.particles) {
            const SDL_Color c = sdlColor(p.color);
            // Particles that have faded to alpha 0 would draw nothing, so their copy is skipped;
            // the geometry loop submits them all the same.
            if (c.a == 0) continue;
            // The tint belongs to the texture, not to the copy call, so it has to be set again
            // before each particle.
            SDL_SetTextureColorMod(raw.texture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(raw.texture, c.a);
            // The box is given by its top left corner: a particle of size 24 at the source starts
            // at (228, 208).
            const SDL_FRect box{kSource.x + p.pos.x - p.size / 2,
                                kHeight - (kSource.y + p.pos.y) - p.size / 2, p.size, p.size};
            // A null centre turns the box about its middle, and SDL takes the angle in clockwise
            // degrees, so the rotation is passed unconverted.
            SDL_RenderCopyExF(raw.renderer, raw.texture, nullptr, &box, p.rotation, nullptr,
                              SDL_FLIP_NONE);
        }
        SDL_RenderFlush(raw.renderer);
    }
}

constexpr int kRepetitions = 5;

// The report finds medians by function name, so a renamed benchmark must be renamed in main too,
// or its ratio prints as not measured. The time units must also agree, since the ratio divides the
// figures as reported.
BENCHMARK(BM_EngineParticles)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_FlatLoopRenderGeometry)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_FlatLoopRenderCopyEx)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);

}  // namespace

// The first ratio divides by the faster raw median, the second by the rotated copies alone. With
// medians of 900 for the engine, 600 for geometry and 1000 for copies, they would be 1.5 and 0.9,
// both within the goal.
int main(int argc, char** argv) {
    // The batched triangles are the fastest raw drawing here (smooth sampling asked for, though
    // SDL's triangles sample nearest); the rotated copies are the other raw way. Both are
    // printed, against the engine's copies of pictures turned ahead.
    return RatioReport().run(argc, argv,
                             {{"engine particles / fastest flat loop + raw SDL2",
                               "BM_EngineParticles",
                               {"BM_FlatLoopRenderGeometry", "BM_FlatLoopRenderCopyEx"},
                               1.5},
                              {"engine particles / flat loop + SDL_RenderCopyExF",
                               "BM_EngineParticles",
                               {"BM_FlatLoopRenderCopyEx"},
                               1.5}});
}
