#pragma once

#include <cstddef>
#include <functional>

namespace art {

// Runs task(0) .. task(count - 1) on up to `jobs` threads and returns when all are done. Tasks
// must not share mutable state; anything they log is passed on one line at a time.
void runParallel(size_t count, unsigned jobs, const std::function<void(size_t)>& task);

}  // namespace art
