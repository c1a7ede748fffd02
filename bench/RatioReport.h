#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

// Runs the registered benchmarks (each with repetitions, all in one time unit), keeps the median
// time of each, and prints the side-by-side ratios after everything else, so the figures that
// matter end the output. A ratio over its goal is marked, not fatal: timings on a busy machine
// are evidence to read, not a gate.
class RatioReport {
public:
    struct Ratio {
        std::string label;
        std::string measured;                // benchmark names, as registered
        std::vector<std::string> baselines;  // the fastest of these is the reference
        double goal;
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
        Reporter reporter(m_medians);
        benchmark::RunSpecifiedBenchmarks(&reporter);
        benchmark::Shutdown();
        std::printf("\nratios (median of the repetitions):\n");
        for (const Ratio& r : ratios) print(r);
        return 0;
    }

private:
    class Reporter : public benchmark::ConsoleReporter {
    public:
        explicit Reporter(std::map<std::string, double>& medians) : m_medians(medians) {}
        void ReportRuns(const std::vector<Run>& runs) override {
            ConsoleReporter::ReportRuns(runs);
            for (const Run& run : runs)
                if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                    m_medians[run.run_name.function_name] = run.GetAdjustedRealTime();
        }

    private:
        std::map<std::string, double>& m_medians;
    };

    void print(const Ratio& r) const {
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
        const double ratio = measured->second / best->second;
        std::printf("  %s: %.3f (%s %.4g vs %s %.4g; goal <= %.1f) %s\n", r.label.c_str(), ratio,
                    r.measured.c_str(), measured->second, best->first.c_str(), best->second, r.goal,
                    ratio <= r.goal ? "ok" : "OVER GOAL");
    }

    std::map<std::string, double> m_medians;
};
