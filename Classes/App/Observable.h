#pragma once

#include "Event.h"

// Gives senders their one operation.
class Observable {
public:
    virtual ~Observable() = default;
    // Calls every receiver of the event, in registration order, before returning.
    void dispatch(Event event, EventArgument* argument);
};
