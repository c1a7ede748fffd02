/*
 * Forwards events and state changes to one shared sink, returning before any name is looked up
 * when none is installed.
 */
#include "GameTrace.h"

#include <utility>

#include "GameTypeNames.h"
#include "engine/base/TypeName.h"

namespace {

GameTrace::Sink& sink() {
    static GameTrace::Sink current;
    return current;
}

}  // namespace

GameTrace::Sink GameTrace::setSink(Sink next) {
    // After the swap the parameter holds the previous sink, which the caller can keep and restore.
    std::swap(next, sink());
    return next;
}

bool GameTrace::isTracing() {
    return static_cast<bool>(sink());
}

void GameTrace::eventDispatched(Event event) {
    if (!sink()) return;
    sink()({Kind::Event, GameTypeNames::event(event), {}});
}

void GameTrace::stateChanged(const std::type_info& owner, const std::type_info& state) {
    if (!sink()) return;
    sink()({Kind::State, engine::typeName(state), engine::typeName(owner)});
}
