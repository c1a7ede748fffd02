#pragma once

#include <functional>
#include <string>
#include <typeinfo>

#include "Event.h"

// What the game tells a trace: each event sent on the event bus, each state change of a state
// machine, each sound started. Nothing is recorded until a sink is installed (the host does for
// --trace); tests swap in their own, the way they swap the log sink.
class GameTrace {
public:
    enum class Kind { Event, State, Sound };
    // What a sound is to the player: a short effect, the ex's voice, or the background track.
    enum class Sound { Effect, Voice, Music };
    struct Record {
        Kind kind = Kind::Event;
        // The event's or the state's name as in the code ("kEventExHit", "GameResume"), or the
        // sound's file as the game named it.
        std::string name;
        // For a state change: the class owning the machine ("GameScene", "Player", "Ex").
        std::string machine;
        // For a sound: what it is and the volume it starts at, 0 (silent) to 1.
        Sound sound = Sound::Effect;
        float volume = 0;
    };
    using Sink = std::function<void(const Record&)>;

    // Replaces the sink (an empty one stops tracing); returns the previous one.
    static Sink setSink(Sink sink);
    static bool isTracing();

    static void eventDispatched(Event event);
    static void stateChanged(const std::type_info& owner, const std::type_info& state);
    static void soundStarted(const std::string& file, Sound sound, float volume);
    // "effect", "voice" or "music".
    static const char* soundName(Sound sound);
};
