// The progress store's costs as the game meets them: opening the store at start-up and reading
// the keys a menu needs, and committing a frame in which the game changed a handful of values.
// Syncs are counted by a file-system layer wrapped around SQLite's own, so "fsyncs_per_commit"
// is what actually reached the disk, checkpoints included.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "BenchSupport.h"
#include "engine/core/Director.h"
#include "engine/platform/ProgressStore.h"
#include "support/InstrumentedVfs.h"
#include "support/TempDir.h"

namespace {

constexpr int kKeys = 100;
constexpr int kChangedPerFrame = 30;

InstrumentedVfs& disk() {
    static InstrumentedVfs vfs;
    return vfs;
}

// A folder of its own with a store holding kKeys values of all three types.
class StoreFolder {
public:
    StoreFolder() {
        engine::ProgressStore store;
        store.open(dir());
        for (int i = 0; i < kKeys; ++i) write(store, i, i);
    }
    std::string dir() const { return m_scratch.path(); }

    static std::string key(int i) { return "key" + std::to_string(i); }
    static void write(engine::ProgressStore& store, int i, int value) {
        switch (i % 3) {
            case 0:
                store.setIntegerForKey(key(i), value);
                break;
            case 1:
                store.setBoolForKey(key(i), value % 2 == 1);
                break;
            default:
                store.setStringForKey(key(i), "weapon-" + std::to_string(value));
                break;
        }
    }

private:
    TempDir m_scratch{"pelorin-store-bench"};
};

void BM_OpenAndRead100Keys(benchmark::State& state) {
    disk();
    StoreFolder folder;
    long syncsBefore = disk().syncs();
    for (auto _ : state) {
        engine::ProgressStore store;
        store.open(folder.dir());
        for (int i = 0; i < kKeys; i += 3) {
            benchmark::DoNotOptimize(store.getIntegerForKey(StoreFolder::key(i)));
            benchmark::DoNotOptimize(store.getBoolForKey(StoreFolder::key(i + 1)));
            benchmark::DoNotOptimize(store.getStringForKey(StoreFolder::key(i + 2)));
        }
    }
    state.counters["fsyncs_per_open"] = benchmark::Counter(
        static_cast<double>(disk().syncs() - syncsBefore), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_OpenAndRead100Keys)->Unit(benchmark::kMicrosecond)->Repetitions(5);

void BM_CommitFrameWith30ChangedKeys(benchmark::State& state) {
    disk();
    StoreFolder folder;
    engine::ProgressStore store;
    store.open(folder.dir());
    engine::Director* director = engine::Director::getInstance();
    long syncsBefore = disk().syncs();
    int value = kKeys;
    for (auto _ : state) {
        ++value;
        for (int i = 0; i < kChangedPerFrame; ++i) StoreFolder::write(store, i, value);
        director->step(1.0f / 60);
    }
    state.counters["fsyncs_per_commit"] =
        benchmark::Counter(static_cast<double>(disk().syncs() - syncsBefore) /
                           static_cast<double>(store.commitCount()));
    state.counters["commits_per_frame"] = benchmark::Counter(
        static_cast<double>(store.commitCount()), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CommitFrameWith30ChangedKeys)->Unit(benchmark::kMicrosecond)->Repetitions(5);

// The price of a frame in which the game saved nothing: no transaction, no sync.
void BM_FrameWithoutChanges(benchmark::State& state) {
    disk();
    StoreFolder folder;
    engine::ProgressStore store;
    store.open(folder.dir());
    engine::Director* director = engine::Director::getInstance();
    long syncsBefore = disk().syncs();
    for (auto _ : state) director->step(1.0f / 60);
    state.counters["fsyncs_per_frame"] = benchmark::Counter(
        static_cast<double>(disk().syncs() - syncsBefore), benchmark::Counter::kAvgIterations);
    state.counters["commits_per_frame"] = benchmark::Counter(
        static_cast<double>(store.commitCount()), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FrameWithoutChanges)->Unit(benchmark::kMicrosecond)->Repetitions(5);

}  // namespace

BENCHMARK_MAIN();
