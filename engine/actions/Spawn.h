#pragma once

#include <concepts>
#include <vector>

#include "engine/actions/ActionGroup.h"

namespace engine {

// Runs its members together; as long as its longest member. A shorter member ends early and
// the spawn carries on without it.
class Spawn : public ActionGroup {
public:
    [[nodiscard]] static RefPtr<Spawn> create(const std::vector<RefPtr<FiniteTimeAction>>& actions);
    template <typename... Actions>
    requires(std::convertible_to<Actions, RefPtr<FiniteTimeAction>>&&...)
        [[nodiscard]] static RefPtr<Spawn> create(Actions&&... actions) {
        return create(std::vector<RefPtr<FiniteTimeAction>>{
            RefPtr<FiniteTimeAction>(std::forward<Actions>(actions))...});
    }

    RefPtr<Action> clone() const override;
    // Every member reversed, still together; null when a member has no reverse.
    RefPtr<FiniteTimeAction> reverse() const override;
};

}  // namespace engine
