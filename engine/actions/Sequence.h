#pragma once

#include <concepts>
#include <vector>

#include "engine/actions/ActionGroup.h"

namespace engine {

// Runs its members one after another; as long as their durations added up. Instant members
// happen at their moment, so a sequence of nothing but instants happens in one step.
class Sequence : public ActionGroup {
public:
    [[nodiscard]] static RefPtr<Sequence> create(
        const std::vector<RefPtr<FiniteTimeAction>>& actions);
    template <typename... Actions>
    requires(std::convertible_to<Actions, RefPtr<FiniteTimeAction>>&&...)
        [[nodiscard]] static RefPtr<Sequence> create(Actions&&... actions) {
        return create(std::vector<RefPtr<FiniteTimeAction>>{
            RefPtr<FiniteTimeAction>(std::forward<Actions>(actions))...});
    }

    RefPtr<Action> clone() const override;
    // The reversed members in reverse order; null when a member has no reverse.
    RefPtr<FiniteTimeAction> reverse() const override;
};

}  // namespace engine
