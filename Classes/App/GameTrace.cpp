/*
 * Passes events, state changes and sounds to one installed sink as records of a common shape. Each
 * reporting method returns at once when no sink is set, before any name is looked up or record
 * built, so tracing costs little when off.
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
    // After the swap the parameter holds the former sink, which the caller can keep and hand back
    // later to restore it.
    std::swap(next, sink());
    return next;
}

bool GameTrace::isTracing() {
    return static_cast<bool>(sink());
}

void GameTrace::eventDispatched(Event event) {
    if (!sink()) return;
    sink()({Kind::Event, GameTypeNames::event(event), {}, {}, 0});
}

void GameTrace::stateChanged(const std::type_info& owner, const std::type_info& state) {
    if (!sink()) return;
    sink()({Kind::State, engine::typeName(state), engine::typeName(owner), {}, 0});
}

void GameTrace::soundStarted(const std::string& file, Sound sound, float volume) {
    if (!sink()) return;
    sink()({Kind::Sound, file, {}, sound, volume});
}

const char* GameTrace::soundName(Sound sound) {
    switch (sound) {
        case Sound::Voice:
            return "voice";
        case Sound::Music:
            return "music";
        case Sound::Effect:
            // Leaves the switch for the shared return below, which also covers a value outside the
            // enumeration.
            break;
    }
    return "effect";
}
