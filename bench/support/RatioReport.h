#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "BenchSupport.h"

// Runs the registered benchmarks (each with repetitions, all in one time unit), keeps the median
// time and counters of each, and prints the ratios after everything else, so the figures that
// matter end the output. A ratio is either of two benchmarks' median times, or a counter a
// benchmark worked out itself from both sides timed in one loop.
class RatioReport {
public:
    struct Ratio {
        std::string label;
        std::string measured;                // benchmark names, as registered
        std::vector<std::string> baselines;  // the fastest of these is the reference
        double goal;
        // When set, the ratio is this counter of `measured` (its median), and `baselines`
        // only says what it was taken against.
        std::string counter = {};
    };

    int run(int argc, char** argv, const std::vector<Ratio>& ratios) {
        // Repetitions of the compared benchmarks take turns, so a burst of load on the machine
        // hits both sides of a ratio rather than one.
        std::vector<char*> args(argv, argv + argc);
        std::string interleave = "--benchmark_enable_random_interleaving=true";
        args.insert(args.begin() + 1, interleave.data());
        int count = static_cast<int>(args.size());
        benchmark::Initialize(&count, args.data());
        if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
        Reporter reporter(m_medians, m_counters);
        benchmark::RunSpecifiedBenchmarks(&reporter);
        benchmark::Shutdown();
        std::printf("\nratios (median of the repetitions):\n");
        for (const Ratio& r : ratios) print(r);
        return 0;
    }

private:
    class Reporter : public benchmark::ConsoleReporter {
    public:
        Reporter(std::map<std::string, double>& medians,
                 std::map<std::string, std::map<std::string, double>>& counters)
            : m_medians(medians), m_counters(counters) {}
        void ReportRuns(const std::vector<Run>& runs) override {
            ConsoleReporter::ReportRuns(runs);
            for (const Run& run : runs) {
                if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median") continue;
                m_medians[run.run_name.function_name] = run.GetAdjustedRealTime();
                for (const auto& [name, counter] : run.counters)
                    m_counters[run.run_name.function_name][name] = counter.value;
            }
        }

    private:
        std::map<std::string, double>& m_medians;
        std::map<std::string, std::map<std::string, double>>& m_counters;
    };

    void print(const Ratio& r) const {
        if (!r.counter.empty()) {
            const auto run = m_counters.find(r.measured);
            const auto value = run == m_counters.end() ? decltype(run->second.end()){}
                                                       : run->second.find(r.counter);
            if (run == m_counters.end() || value == run->second.end()) {
                std::printf("  %s: not measured (filtered out?)\n", r.label.c_str());
                return;
            }
            std::string against;
            for (const std::string& name : r.baselines)
                against += (against.empty() ? "" : ", ") + name;
            bench::printRatio(r.label, value->second, against + ", in one loop", r.goal);
            return;
        }
        auto measured = m_medians.find(r.measured);
        const std::pair<const std::string, double>* best = nullptr;
        for (const std::string& name : r.baselines) {
            auto it = m_medians.find(name);
            if (it != m_medians.end() && (!best || it->second < best->second)) best = &*it;
        }
        if (measured == m_medians.end() || !best || best->second <= 0) {
            std::printf("  %s: not measured (filtered out?)\n", r.label.c_str());
            return;
        }
        char against[256];
        std::snprintf(against, sizeof against, "%s %.4g vs %s %.4g", r.measured.c_str(),
                      measured->second, best->first.c_str(), best->second);
        bench::printRatio(r.label, measured->second / best->second, against, r.goal);
    }

    std::map<std::string, double> m_medians;
    std::map<std::string, std::map<std::string, double>> m_counters;
};
