#pragma once

#include <typeinfo>

#include "GameTrace.h"
#include "State.h"

// Holds an owner's current and previous state. The owner owns the machine; the machine only
// points at its owner and at state singletons.
template <typename Owner>
class StateMachine {
public:
    // Both current and previous start as the initial state; its enterState is not called.
    StateMachine(Owner* owner, State<Owner>* initial)
        : m_owner(owner), m_previousState(initial), m_currentState(initial) {}
    ~StateMachine() {
        m_owner = nullptr;
        m_previousState = nullptr;
        m_currentState = nullptr;
    }

    // Re-entering the current state is allowed: exit and enter both run again.
    void changeState(State<Owner>* next) {
        m_previousState = m_currentState;
        if (m_currentState) m_currentState->exitState(m_owner);
        m_currentState = next;
        if (m_currentState) {
            GameTrace::stateChanged(typeid(Owner), typeid(*m_currentState));
            m_currentState->enterState(m_owner);
        }
    }

    void update(float dt) {
        if (m_currentState) m_currentState->execute(m_owner, dt);
    }

    bool isInState(const State<Owner>* state) const { return m_currentState == state; }
    State<Owner>* getCurrentState() const { return m_currentState; }
    State<Owner>* getPreviousState() const { return m_previousState; }
    Owner* getOwner() const { return m_owner; }

private:
    Owner* m_owner;
    State<Owner>* m_previousState;
    State<Owner>* m_currentState;
};
