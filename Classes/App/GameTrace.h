#pragma once

#include <functional>
#include <string>
#include <typeinfo>

#include "Event.h"

// What the game tells a trace: each event sent on the event bus, each state change of a state
// machine. Nothing is recorded until a sink is installed (the host does for --trace); tests
// swap in their own, the way they swap the log sink.
class GameTrace {
public:
    enum class Kind { Event, State };
    struct Record {
        Kind kind = Kind::Event;
        // The event's or the state's name as in the code ("kEventExHit", "GameResume").
        std::string name;
        // For a state change: the class owning the machine ("GameScene", "Player", "Ex").
        std::string machine;
    };
    using Sink = std::function<void(const Record&)>;

    // Replaces the sink (an empty one stops tracing); returns the previous one.
    static Sink setSink(Sink sink);
    static bool isTracing();

    static void eventDispatched(Event event);
    static void stateChanged(const std::type_info& owner, const std::type_info& state);
};
