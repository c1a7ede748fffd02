#pragma once

// A state of an owner's behaviour. States are singletons shared by every owner of a type, so
// they keep nothing about any one owner: all they change lives in the owner handed to them.
template <typename Owner>
class State {
public:
    virtual ~State() = default;
    virtual void enterState(Owner* owner) = 0;
    virtual void exitState(Owner* owner) = 0;
    virtual void execute(Owner* owner, float dt) = 0;
};
