// What the action system costs per node per frame: N nodes each running
// RepeatForever(Sequence(MoveBy, MoveBy)) stepped by the action manager, against a flat loop
// doing the same arithmetic on plain arrays. The two run interleaved frame by frame, so both
// see the same machine. Goal: engine / flat <= 5.
//
// Usage: actions_bench [benchmark flags]
//        actions_bench --instructions   (kInstructionFrames frames of each side and nothing else,
//        for valgrind --tool=callgrind --toggle-collect='*Ticks*': the inclusive counts of
//        engineTicks and flatTicks over those frames are the two sides)
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "RatioReport.h"
#include "engine/actions/ActionManager.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Director.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace {

constexpr int kNodes = 10000;
constexpr float kFrame = 1.0f / 60;
constexpr float kLeg = 0.5f;  // each move of the back-and-forth
const Vec2 kDelta{10, 4};
constexpr int kInstructionFrames = 100;

// The same back-and-forth written out by hand: a sequence of two stacking moves that starts
// again when it ends, carrying the time left over.
class FlatMovers {
public:
    explicit FlatMovers(int n) : m_movers(static_cast<size_t>(n)) {}

    void step(float dt) {
        for (Mover& m : m_movers) {
            m.elapsed += dt;
            if (m.elapsed >= kLeg) {
                finishLeg(m);
                m.elapsed -= kLeg;
                m.leg ^= 1;
                m.start = m.previous = m.position;
            }
            const Vec2 delta = m.leg == 0 ? kDelta : -kDelta;
            m.start += m.position - m.previous;
            m.previous = m.start + delta * (m.elapsed / kLeg);
            m.position = m.previous;
        }
    }
    float checksum() const { return m_movers.front().position.x + m_movers.back().position.y; }

private:
    struct Mover {
        Vec2 position, start, previous;
        float elapsed = 0;
        int leg = 0;
    };
    static void finishLeg(Mover& m) {
        const Vec2 delta = m.leg == 0 ? kDelta : -kDelta;
        m.start += m.position - m.previous;
        m.position = m.previous = m.start + delta;
    }
    std::vector<Mover> m_movers;
};

class EngineMovers {
public:
    explicit EngineMovers(int n) {
        m_nodes.reserve(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            auto node = Node::create();
            node->onEnter();
            node->runAction(RepeatForever::create(
                Sequence::create(MoveBy::create(kLeg, kDelta), MoveBy::create(kLeg, -kDelta))
                    .get()));
            m_nodes.push_back(node);
        }
    }
    ~EngineMovers() { Director::getInstance()->reset(); }
    void step(float dt) { Director::getInstance()->getActionManager()->update(dt); }
    float checksum() const {
        return m_nodes.front()->getPositionX() + m_nodes.back()->getPositionY();
    }

private:
    std::vector<RefPtr<Node>> m_nodes;
};

double secondsOf(auto&& fn) {
    const auto start = std::chrono::steady_clock::now();
    fn();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_ActionsAgainstFlatLoop(benchmark::State& state) {
    EngineMovers engineMovers(kNodes);
    FlatMovers flat(kNodes);
    double engineSeconds = 0, flatSeconds = 0;
    for (auto _ : state) {
        const double e = secondsOf([&] { engineMovers.step(kFrame); });
        const double f = secondsOf([&] {
            flat.step(kFrame);
            benchmark::ClobberMemory();
        });
        engineSeconds += e;
        flatSeconds += f;
        state.SetIterationTime(e + f);
    }
    benchmark::DoNotOptimize(engineMovers.checksum() + flat.checksum());
    const double perNodeFrame = 1e9 / (double(state.iterations()) * kNodes);
    state.counters["engine_ns"] = engineSeconds * perNodeFrame;
    state.counters["flat_ns"] = flatSeconds * perNodeFrame;
    state.counters["ratio"] = engineSeconds / flatSeconds;
}

BENCHMARK(BM_ActionsAgainstFlatLoop)
    ->UseManualTime()
    ->MinWarmUpTime(2)
    ->MinTime(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// Out of line, so that callgrind can count each side on its own.
[[gnu::noinline]] void engineTicks(EngineMovers& movers, int frames) {
    for (int i = 0; i < frames; ++i) movers.step(kFrame);
}
[[gnu::noinline]] void flatTicks(FlatMovers& movers, int frames) {
    for (int i = 0; i < frames; ++i) {
        movers.step(kFrame);
        benchmark::ClobberMemory();
    }
}

// Frames for callgrind to count, after one of each side that touches everything once.
void countInstructions() {
    EngineMovers engineMovers(kNodes);
    FlatMovers flat(kNodes);
    engineMovers.step(kFrame);
    flat.step(kFrame);
    engineTicks(engineMovers, kInstructionFrames);
    flatTicks(flat, kInstructionFrames);
    benchmark::DoNotOptimize(engineMovers.checksum() + flat.checksum());
    std::printf("%d frames of each side (and one before), %d nodes\n", kInstructionFrames, kNodes);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--instructions") == 0) {
        countInstructions();
        return 0;
    }
    // Both sides are timed in the same loop, so the ratio is the benchmark's own counter.
    return RatioReport().run(argc, argv,
                             {{"actions engine/flat, " + std::to_string(kNodes) +
                                   " nodes of RepeatForever(Sequence(MoveBy, MoveBy))",
                               "BM_ActionsAgainstFlatLoop",
                               {"a flat loop of the same moves"},
                               5,
                               "ratio"}});
}
