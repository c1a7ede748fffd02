#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <vector>

#include "Event.h"
#include "Observer.h"

// One registration: who receives and which of its member functions runs.
struct EventHandler {
    Observer* receiver = nullptr;
    EventHandlerFunction function = nullptr;
    // Calls the handler on the receiver as its own class. A member function of a subclass
    // whose Observer base is not its first may not be called through an Observer pointer.
    std::function<void(EventArgument*)> call;
};

// The process-wide event registry. Receivers are not owned: they must be removed, or the
// registry cleared, before they are destroyed.
class ObserverManager {
public:
    // Appends, without a duplicate check: registering twice runs twice.
    static void addListener(Observer* receiver, EventHandlerFunction function, Event event);
    template <typename T>
    static void addListener(T* receiver, void (T::*fn)(EventArgument*), Event event) {
        add({static_cast<Observer*>(receiver), eventHandler(fn),
             [receiver, fn](EventArgument* argument) { (receiver->*fn)(argument); }},
            event);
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
    static void add(EventHandler handler, Event event);
    static std::map<int, std::vector<EventHandler>>& registry();
};
