/*
 * Sends each failed assertion to one process-wide handler, or to the error log while none is
 * installed.
 */
#include "engine/base/Assert.h"

#include "engine/base/Log.h"

namespace engine {

namespace {
AssertHandler& handler() {
    // Built on first use, so an assertion during another file's static initialisation already
    // finds it.
    static AssertHandler h;
    return h;
}
}  // namespace

AssertHandler setAssertHandler(AssertHandler h) {
    AssertHandler previous = std::move(handler());
    handler() = std::move(h);
    return previous;
}

void reportAssert(const AssertFailure& f) {
    if (handler()) {
        handler()(f);
        return;
    }
    ENGINE_LOG_ERROR("assertion failed: %s (%s function:%s line:%d)", f.message ? f.message : "",
                     f.file, f.function, f.line);
}

}  // namespace engine
