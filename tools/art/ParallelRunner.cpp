#include "ParallelRunner.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/Log.h"

namespace art {

namespace {

// The engine's log is not made for several threads; while tasks run, every line goes through
// one lock to whatever received the log before.
class LockedLog {
public:
    LockedLog() {
        m_previous = engine::setLogSink([this](engine::LogLevel level, const std::string& line) {
            std::lock_guard lock(m_mutex);
            if (m_previous)
                m_previous(level, line);
            else
                std::fprintf(stderr, "[%s] %s\n", engine::logLevelName(level), line.c_str());
        });
    }
    ~LockedLog() { engine::setLogSink(std::move(m_previous)); }
    LockedLog(const LockedLog&) = delete;
    LockedLog& operator=(const LockedLog&) = delete;

private:
    std::mutex m_mutex;
    engine::LogSink m_previous;
};

}  // namespace

void runParallel(size_t count, unsigned jobs, const std::function<void(size_t)>& task) {
    size_t threads = std::min<size_t>(std::max(1u, jobs), count);
    if (threads <= 1) {
        for (size_t i = 0; i < count; ++i) task(i);
        return;
    }
    LockedLog log;
    std::atomic<size_t> next{0};
    std::vector<std::thread> pool;
    for (size_t t = 0; t < threads; ++t) {
        pool.emplace_back([&] {
            for (size_t i = next++; i < count; i = next++) task(i);
        });
    }
    for (std::thread& t : pool) t.join();
}

}  // namespace art
