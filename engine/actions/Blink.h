#pragma once

#include "engine/actions/Action.h"

namespace engine {

// Blinks a node a number of times over its duration: each blink is hidden for its first half
// and shown for its second. At the end, or when stopped early, the node gets back the
// visibility it had, so an interrupted blink never leaves it hidden.
class Blink : public ActionInterval {
public:
    [[nodiscard]] static RefPtr<Blink> create(float duration, unsigned blinks);
    Blink(float duration, unsigned blinks);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;
    RefPtr<Action> clone() const override;
    RefPtr<FiniteTimeAction> reverse() const override;

private:
    unsigned m_blinks;
    bool m_originalVisible = true;
};

}  // namespace engine
