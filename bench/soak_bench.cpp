// Long autoplay without drawing, to see whether memory stays put: the game's peak resident
// memory after a short run and after one ten times as long. A game that keeps what it no longer
// needs (captions of screens long gone) shows it as the second figure outgrowing the first.

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "host/ResourceLocation.h"

extern char** environ;

namespace {

constexpr long kShortRun = 200000;
constexpr long kLongRun = 2000000;
constexpr double kGrowthGoal = 1.10;

// Peak resident memory in MiB of `pelorin --headless --no-draw --autoplay` over `frames` frames,
// or none when the run fails.
std::optional<double> residentAfter(long frames) {
    const bench::ScratchFolder data("pelorin-soak-bench");
    std::vector<std::string> args = {host::runningProgramDir() + "/pelorin",
                                     "--headless",
                                     "--no-draw",
                                     "--autoplay",
                                     "--seed",
                                     "1",
                                     "--frames",
                                     std::to_string(frames),
                                     "--data-dir",
                                     data.path().string()};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // The game's log would bury the figures.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&quiet, 1, 2);
    pid_t pid = 0;
    const int started = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (started != 0) return std::nullopt;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return static_cast<double>(usage.ru_maxrss) / 1024;  // kilobytes on Linux
}

}  // namespace

int main() {
    const std::optional<double> early = residentAfter(kShortRun);
    const std::optional<double> late = residentAfter(kLongRun);
    if (!early || !late) {
        std::fprintf(stderr, "soak_bench: pelorin did not run to its last frame\n");
        return 1;
    }
    std::printf("resident memory after %ld frames: %.1f MiB\n", kShortRun, *early);
    std::printf("resident memory after %ld frames: %.1f MiB\n", kLongRun, *late);
    std::printf("\nratios:\n");
    bench::printRatio("resident memory, long run / short run", *late / *early,
                      std::to_string(kShortRun) + " frames", kGrowthGoal);
    return 0;
}
