// What the action system costs per node per frame: N nodes each running
// RepeatForever(Sequence(MoveBy, MoveBy)) stepped by the action manager, against a flat loop
// doing the same arithmetic on plain arrays. The two run interleaved frame by frame, so both
// see the same machine. Goal: engine / flat <= 10.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <vector>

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
                Sequence::create(MoveBy::create(kLeg, kDelta), MoveBy::create(kLeg, -kDelta))));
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

// Prints the usual table, then keeps the medians to print the ratio last.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                m_engine = run.counters.at("engine_ns");
                m_flat = run.counters.at("flat_ns");
                m_ratio = run.counters.at("ratio");
                m_found = true;
            }
    }
    void printSummary() const {
        if (!m_found) return;
        std::printf("\n%d nodes, RepeatForever(Sequence(MoveBy, MoveBy)), median of 5 runs:\n",
                    kNodes);
        std::printf("  action manager: %.2f ns per node per frame\n", double(m_engine));
        std::printf("  flat loop:      %.2f ns per node per frame\n", double(m_flat));
        std::printf("ratio engine/flat: %.2f (goal <= 10)\n", double(m_ratio));
    }

private:
    double m_engine = 0, m_flat = 0, m_ratio = 0;
    bool m_found = false;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printSummary();
    benchmark::Shutdown();
    return 0;
}
