#pragma once

#include <cstddef>
#include <map>
#include <vector>

#include "Event.h"
#include "Observer.h"

// One registration: who receives and which of its member functions runs.
struct EventHandler {
    Observer* receiver = nullptr;
    EventHandlerFunction function = nullptr;
};

// The process-wide event registry. Receivers are not owned: they must be removed, or the
// registry cleared, before they are destroyed.
class ObserverManager {
public:
    // Appends, without a duplicate check: registering twice runs twice.
    static void addListener(Observer* receiver, EventHandlerFunction function, Event event);
    template <typename T>
    static void addListener(T* receiver, void (T::*fn)(EventArgument*), Event event) {
        addListener(static_cast<Observer*>(receiver), eventHandler(fn), event);
    }
    // Removes the receiver's earliest registration for the event, whatever function it holds.
    static void removeListener(Observer* receiver, Event event);
    // Calls the receivers registered when the dispatch starts; changes made meanwhile apply
    // from the next dispatch.
    static void processEvent(Event event, EventArgument* argument);
    static void clearListeners();
    // True once the event has had a registration, even if its list is empty now.
    static bool hasEvent(Event event);
    static size_t listenerCount(Event event);

private:
    static std::map<int, std::vector<EventHandler>>& registry();
};
