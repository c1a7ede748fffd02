/*
 * Forwards a sender's event to the process-wide registry, keeping no state.
 */
#include "Observable.h"

#include "ObserverManager.h"

void Observable::dispatch(Event event, EventArgument* argument) {
    ObserverManager::processEvent(event, argument);
}
