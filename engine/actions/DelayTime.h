#pragma once

#include "engine/actions/Action.h"

namespace engine {

// Waits; used to space out the members of a sequence.
class DelayTime : public ActionInterval {
public:
    [[nodiscard]] static RefPtr<DelayTime> create(float duration);
    explicit DelayTime(float duration);

    RefPtr<Action> clone() const override;
    RefPtr<FiniteTimeAction> reverse() const override;
};

}  // namespace engine
