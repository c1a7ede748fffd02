#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/base/Color.h"

// What several benchmarks need around the code they measure. Benchmarks use this and nothing
// of the tests, so a change to a test helper never moves a benchmark figure.
namespace bench {

// The one way a benchmark states a ratio: label, value, what it was taken against, the goal and
// whether it is met (a goal of 0: a figure for information). Over the goal is marked, not fatal:
// timings on a busy machine are evidence to read, not a gate.
void printRatio(const std::string& label, double ratio, const std::string& against, double goal);

// A folder of its own under /tmp, removed with everything in it when this goes.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& prefix);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// Writes a PNG pixel by pixel (row 0 at the top); false when it cannot.
bool writePng(const std::filesystem::path& path, int width, int height,
              const std::function<engine::Color4B(int x, int y)>& pixel);

// Wraps SQLite's default file layer while it lives and counts the syncs that reach the disk.
class SyncCounter {
public:
    SyncCounter();
    ~SyncCounter();
    SyncCounter(const SyncCounter&) = delete;
    SyncCounter& operator=(const SyncCounter&) = delete;
    long syncs() const;
};

}  // namespace bench
