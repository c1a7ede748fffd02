#pragma once

#include "engine/actions/Action.h"

namespace engine {

// Runs an interval action over and over until stopped. Time left over at the end of one run
// carries into the next, so the loop keeps its period whatever the frame time.
class RepeatForever : public Action {
public:
    // Null with a log line when there is no action to repeat.
    [[nodiscard]] static RefPtr<RepeatForever> create(ActionInterval* action);
    explicit RepeatForever(ActionInterval* action);

    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override { return false; }
    void step(float dt) override;
    RefPtr<Action> clone() const override;
    // Repeats the reversed action; null when it has none.
    RefPtr<RepeatForever> reverse() const;

    ActionInterval* getInnerAction() const { return m_inner.get(); }

private:
    RefPtr<ActionInterval> m_inner;
};

}  // namespace engine
