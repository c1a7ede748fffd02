#pragma once

#include "engine/actions/Action.h"

namespace engine {

// Runs an action a number of times in a row; each run starts where the previous one ended, so a
// repeated move-by keeps going. A frame long enough to cover several runs plays each of them.
class Repeat : public ActionInterval {
public:
    // Null with a log line when there is no action to repeat.
    [[nodiscard]] static RefPtr<Repeat> create(FiniteTimeAction* action, unsigned times);
    Repeat(FiniteTimeAction* action, unsigned times);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;
    RefPtr<Action> clone() const override;
    RefPtr<FiniteTimeAction> reverse() const override;

    FiniteTimeAction* getInnerAction() const { return m_inner.get(); }
    unsigned getTimes() const { return m_times; }

private:
    bool finishRun();

    RefPtr<FiniteTimeAction> m_inner;
    unsigned m_times;
    unsigned m_completed = 0;
    bool m_innerRunning = false;
};

}  // namespace engine
