// What a skeleton costs as the ex meets them: reading a ".skel" file when a hit builds the death
// skeleton, both the reader alone (bytes to the loaded structure) and the whole build of the
// node with its parts and actions, each against a plain read of the same bytes timed in the same
// loop; and one frame of a playing death animation, with and without drawing it headless. Skeleton
// files the game ships
// (*.skel under the resource folder) are measured when present; otherwise a generated one of
// the size of a real death animation stands in: 24 parts in two groups, 40 key frames a track.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "Gameplay/Skeleton/AnimatableSkeleton.h"
#include "Gameplay/Skeleton/SkelReader.h"
#include "Gameplay/Skeleton/SkelText.h"
#include "RatioReport.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "support/PictureFiles.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

constexpr int kParts = 24;
constexpr int kRepetitions = 5;
constexpr int kKeyFrames = 40;
constexpr const char* kRoot = "guy1_";

std::string partName(int i) {
    return "part" + std::to_string(i);
}

// A death skeleton laid out like the real ones: a root of loose parts and two limb groups,
// an idle pose and a death animation that moves, turns, scales, fades and swaps images.
std::string generatedSkeleton() {
    std::ostringstream out;
    out << "<Name>\nbench\n<fps>\n24\n<images>\n";
    for (int i = 0; i < kParts; ++i) out << partName(i) << "\n" << partName(i) << "_hit\n";
    out << "</images>\n<snode>" << kRoot << "\n";
    for (int i = 0; i < kParts; ++i) {
        if (i == 8 || i == 16) out << "<snode>limb" << i << "\n";
        out << "<sprite>" << partName(i) << "\n";
        if (i == 15 || i == 23) out << "</snode>\n";
    }
    out << "</snode>\n";
    for (const char* animation : {"idle", "die"}) {
        out << "<Action>" << animation << "\n";
        for (int i = 0; i < kParts; ++i) {
            out << "<node>" << partName(i) << "," << partName(i) << "," << i * 3 << "," << i * 5
                << ",0,1,1,0,0\n";
            for (int k = 0; k < kKeyFrames; ++k) {
                out << "<frame>:" << (k % 3 == 0 ? "2.5" : "1") << "\nmove," << (k * 7 % 40) << ","
                    << (k * 3 % 25) << "\nrotate," << (k * 11 % 90) - 45 << "\n";
                if (k % 4 == 0) out << "scale,1.1,0.9\nskew," << k % 30 << ",0\n";
                if (k % 10 == 5) out << "to_image," << partName(i) << "_hit\n";
                if (k == kKeyFrames - 1) out << "opacity,0\n";
                out << "</frame>\n";
            }
            out << "</node>\n";
        }
        out << "</Action>\n";
    }
    return out.str();
}

// Pictures for every image: 48 x 64 pixel frames on one sheet.
std::string generatedPlist() {
    std::ostringstream out;
    out << "<plist><dict><key>frames</key><dict>";
    for (int i = 0; i < 2 * kParts; ++i) {
        const int x = (i % 10) * 48, y = (i / 10) * 64;
        out << "<key>" << kRoot << partName(i / 2) << (i % 2 ? "_hit" : "") << ".png</key><dict>"
            << "<key>spriteSize</key><string>{48,64}</string>"
            << "<key>spriteOffset</key><string>{0,0}</string>"
            << "<key>spriteSourceSize</key><string>{48,64}</string>"
            << "<key>textureRect</key><string>{{" << x << "," << y << "},{48,64}}</string>"
            << "<key>textureRotated</key><false/>"
            << "<key>anchorPoint</key><string>{0.5,0.2}</string></dict>";
    }
    out << "</dict><key>metadata</key><dict><key>target</key><dict><key>textureFileName</key>"
        << "<string>bench_guy.png</string></dict></dict></dict></plist>";
    return out.str();
}

// The resource folder the benchmarks read from, with the generated files in it.
class Stage {
public:
    Stage() {
        engine::setLogSink([](engine::LogLevel, const std::string&) {});
        std::ofstream(m_dir / "bench.skel") << generatedSkeleton();
        std::ofstream(m_dir / "bench_guy.plist") << generatedPlist();
        writePicture(m_dir / "bench_guy.png", 512, 512, [](int x, int y) {
            return engine::Color4B{200, 150, 120, static_cast<uint8_t>((x ^ y) & 1 ? 255 : 128)};
        });
        writePicture(m_dir / "transparent.png", 1, 1, [](int, int) {
            return engine::Color4B{0, 0, 0, 0};
        });
        m_shippedRoot = engine::FileUtils::getInstance()->getResourceRoot();
        engine::FileUtils::getInstance()->setResourceRoot(m_dir.string());
    }
    const fs::path& dir() const { return m_dir; }
    // Skeleton files under the game's own resource folder, as paths relative to it.
    std::vector<std::string> shippedSkeletons() const {
        std::vector<std::string> found;
        std::error_code error;
        for (fs::recursive_directory_iterator it(m_shippedRoot, error), end; !error && it != end;
             it.increment(error))
            if (it->path().extension() == ".skel")
                found.push_back(fs::relative(it->path(), m_shippedRoot).string());
        return found;
    }
    const std::string& shippedRoot() const { return m_shippedRoot; }

private:
    TempDir m_scratch{"pelorin-skel-bench"};
    const fs::path m_dir = m_scratch.path();
    std::string m_shippedRoot;
};

Stage& stage() {
    static Stage s;
    return s;
}

// The first root a file declares: the one a shipped file is measured with.
std::string firstRoot(const std::string& text) {
    for (std::string_view line : cutSkelLines(text))
        if (line.find("<snode>") != std::string_view::npos)
            return std::string(line.size() > 7 ? line.substr(7) : std::string_view());
    return "";
}

// Each iteration reads the file plainly and then the measured way, both timed; the reported
// time is the measured part, and "over_read" its ratio to the plain read in the same loop.
// With `build`, the whole skeleton node is made; without, only the reader runs on the bytes.
void loadSkeleton(benchmark::State& state, const std::string& root, const std::string& file,
                  bool build) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setResourceRoot(root);
    const std::string text = files->getFileData(file);
    const std::string rootKey = firstRoot(text);
    const double lines = static_cast<double>(cutSkelLines(text).size());
    double readSeconds = 0, loadSeconds = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const std::optional<std::string> bytes = files->readFile(file);
        benchmark::DoNotOptimize(bytes);
        const auto t1 = std::chrono::steady_clock::now();
        if (build) {
            engine::RefPtr<AnimatableSkeleton> skeleton = AnimatableSkeleton::create(file, rootKey);
            benchmark::DoNotOptimize(skeleton.get());
        } else {
            const SkelFile read = SkelReader::read(*bytes, rootKey, file);
            benchmark::DoNotOptimize(read.steps.data());
        }
        const auto t2 = std::chrono::steady_clock::now();
        readSeconds += std::chrono::duration<double>(t1 - t0).count();
        loadSeconds += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
    }
    const double per1000 = 1000.0 / lines / static_cast<double>(state.iterations()) * 1e6;
    state.counters["lines"] = lines;
    state.counters["us_per_1000_lines"] = loadSeconds * per1000;
    state.counters["read_us_per_1000_lines"] = readSeconds * per1000;
    state.counters["over_read"] = loadSeconds / readSeconds;
    files->setResourceRoot(stage().dir().string());
}

void BM_ReadGeneratedSkeleton(benchmark::State& state) {
    loadSkeleton(state, stage().dir().string(), "bench.skel", false);
}
BENCHMARK(BM_ReadGeneratedSkeleton)
    ->UseManualTime()
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

void BM_BuildGeneratedSkeleton(benchmark::State& state) {
    loadSkeleton(state, stage().dir().string(), "bench.skel", true);
}
BENCHMARK(BM_BuildGeneratedSkeleton)
    ->UseManualTime()
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// Plays "die" from its start to its last frame on a running screen, frame by frame at 60 Hz;
// with `draw`, each frame is also drawn by the headless software renderer at 1024 x 768.
void playDeath(benchmark::State& state, bool draw) {
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    std::unique_ptr<engine::SdlRenderer> renderer;
    if (draw) {
        renderer = engine::SdlRenderer::createHeadless(1024, 768);
        director->setRenderer(renderer.get());
    }
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    director->runWithScene(scene);
    engine::RefPtr<AnimatableSkeleton> skeleton = AnimatableSkeleton::create("bench.skel", kRoot);
    skeleton->setImages("bench_guy.plist");
    skeleton->setPosition(512, 300);
    scene->addChild(skeleton);
    director->step(0);

    struct Done : AnimSkelCallback {
        bool done = false;
        void callback(int32_t) override { done = true; }
    } last;
    int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        last.done = false;
        skeleton->playAnimation("die", false, {{-1, &last}});
        state.ResumeTiming();
        while (!last.done) {
            director->step(1.0f / 60);
            ++frames;
        }
    }
    state.counters["frames_per_pass"] =
        static_cast<double>(frames) / static_cast<double>(state.iterations());
    state.counters["us_per_frame"] = benchmark::Counter(
        static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    director->reset();
    director->setRenderer(nullptr);
}

void BM_PlayDeathAnimation(benchmark::State& state) {
    playDeath(state, false);
}
BENCHMARK(BM_PlayDeathAnimation)->Unit(benchmark::kMillisecond);

void BM_PlayAndDrawDeathAnimation(benchmark::State& state) {
    playDeath(state, true);
}
BENCHMARK(BM_PlayAndDrawDeathAnimation)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The shipped files by size; the whole build is taken on the median one.
    std::vector<std::pair<uintmax_t, std::string>> shipped;
    for (const std::string& file : stage().shippedSkeletons()) {
        std::error_code error;
        shipped.emplace_back(fs::file_size(fs::path(stage().shippedRoot()) / file, error), file);
    }
    std::sort(shipped.begin(), shipped.end());
    std::vector<RatioReport::Ratio> ratios;
    for (const auto& [bytes, file] : shipped)
        for (bool build : {false, true}) {
            const std::string name = (build ? "BM_BuildShipped/" : "BM_ReadShipped/") + file;
            benchmark::RegisterBenchmark(name.c_str(),
                                         [file = file, build](benchmark::State& state) {
                                             loadSkeleton(state, stage().shippedRoot(), file,
                                                          build);
                                         })
                ->UseManualTime()
                ->Repetitions(kRepetitions)
                ->ReportAggregatesOnly(true)
                ->Unit(benchmark::kMicrosecond);
        }
    // The reader's goal holds for every file the game ships, the largest ones most of all.
    for (const auto& [bytes, file] : shipped)
        ratios.push_back({"reader / plain read, shipped " + file,
                          "BM_ReadShipped/" + file,
                          {"a plain read"},
                          10,
                          "over_read"});
    if (!shipped.empty()) {
        const std::string median = shipped[shipped.size() / 2].second;
        ratios.push_back({"whole build / plain read, median shipped file " + median,
                          "BM_BuildShipped/" + median,
                          {"a plain read"},
                          0,
                          "over_read"});
    }
    ratios.push_back({"reader / plain read, generated file",
                      "BM_ReadGeneratedSkeleton",
                      {"a plain read"},
                      0,
                      "over_read"});
    return RatioReport().run(argc, argv, ratios);
}
