/*
 * Keeps a map from event to an ordered list of registrations and runs that list when the event is
 * dispatched. Registering, removing and dispatching all work on the one map behind registry(), and
 * nothing here takes a lock, so callers must stay on one thread.
 */
#include "ObserverManager.h"

#include <algorithm>

#include "GameTrace.h"

std::map<int, std::vector<EventHandler>>& ObserverManager::registry() {
    static std::map<int, std::vector<EventHandler>> handlers;
    return handlers;
}

void ObserverManager::addListener(Observer* receiver, EventHandlerFunction function, Event event) {
    // The empty call makes processEvent go through receiver and function instead.
    registry()[event].push_back({receiver, function, {}});
}

void ObserverManager::add(EventHandler handler, Event event) {
    registry()[event].push_back(std::move(handler));
}

void ObserverManager::removeListener(Observer* receiver, Event event) {
    auto list = registry().find(event);
    if (list == registry().end()) return;
    auto& handlers = list->second;
    auto it = std::find_if(handlers.begin(), handlers.end(),
                           [receiver](const EventHandler& h) { return h.receiver == receiver; });
    // An emptied list stays in the map, which is why hasEvent remains true.
    if (it != handlers.end()) handlers.erase(it);
}

void ObserverManager::processEvent(Event event, EventArgument* argument) {
    GameTrace::eventDispatched(event);
    auto list = registry().find(event);
    if (list == registry().end()) return;
    // A receiver may register or remove handlers, or clear everything, while we walk.
    const std::vector<EventHandler> handlers = list->second;
    // The copy holds raw pointers, so a receiver in it must live until its turn, even when an
    // earlier handler removes it.
    for (const EventHandler& h : handlers) {
        if (h.call)
            h.call(argument);
        else
            (h.receiver->*h.function)(argument);
    }
}

void ObserverManager::clearListeners() {
    registry().clear();
}

bool ObserverManager::hasEvent(Event event) {
    return registry().count(event) > 0;
}

size_t ObserverManager::listenerCount(Event event) {
    auto list = registry().find(event);
    return list == registry().end() ? 0 : list->second.size();
}
