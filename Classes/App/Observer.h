#pragma once

#include "Event.h"

// Marks the objects that receive events; handlers are member functions of a subclass.
class Observer {
public:
    virtual ~Observer() = default;
};

// A handler: a member function of an Observer subclass taking the event's argument.
using EventHandlerFunction = void (Observer::*)(EventArgument*);

// Turns a subclass member function into the form the registry stores.
template <typename T>
EventHandlerFunction eventHandler(void (T::*fn)(EventArgument*)) {
    return static_cast<EventHandlerFunction>(fn);
}
