#pragma once

#include <functional>

namespace engine {

// Where a failed engine or game assertion goes. The default logs it and carries on: the game
// treats assertions as reports, never as a reason to stop.
struct AssertFailure {
    const char* file;
    const char* function;
    int line;
    const char* message;
};
using AssertHandler = std::function<void(const AssertFailure&)>;

// Installs a handler (empty = the default); returns the previous one so tests can restore it.
AssertHandler setAssertHandler(AssertHandler handler);
void reportAssert(const AssertFailure& failure);

}  // namespace engine

#define ENGINE_ASSERT(cond, msg)                                                        \
    do {                                                                                \
        if (!(cond)) ::engine::reportAssert({__FILE__, __func__, __LINE__, (msg)});      \
    } while (0)
