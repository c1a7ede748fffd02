/*
 * Declares two instant actions that set a node's visibility outright and are each other's reverse.
 * Neither adds a field, so a clone is simply a new one.
 */
#pragma once

#include "engine/actions/Action.h"

namespace engine {

// Makes a node visible.
class Show : public ActionInstant {
public:
    [[nodiscard]] static RefPtr<Show> create();
    void update(float progress) override;
    RefPtr<Action> clone() const override;
    RefPtr<FiniteTimeAction> reverse() const override;
};

// Makes a node invisible.
class Hide : public ActionInstant {
public:
    [[nodiscard]] static RefPtr<Hide> create();
    void update(float progress) override;
    RefPtr<Action> clone() const override;
    RefPtr<FiniteTimeAction> reverse() const override;
};

}  // namespace engine
