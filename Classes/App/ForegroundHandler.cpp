/*
 * Keeps one replaceable function in a static and calls it on request, doing nothing while it is
 * empty.
 */
#include "App/ForegroundHandler.h"

namespace {

ForegroundHandler::Handler& installed() {
    static ForegroundHandler::Handler handler;
    return handler;
}

}  // namespace

void ForegroundHandler::set(Handler handler) {
    installed() = std::move(handler);
}

void ForegroundHandler::run() {
    if (installed()) installed()();
}
