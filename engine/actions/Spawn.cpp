/*
 * Gives every member the same start time of 0 and takes the longest duration as its own, so
 * lengths 1, 3 and 2 make a spawn of 3.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>

namespace engine {

RefPtr<Spawn> Spawn::create(const std::vector<RefPtr<FiniteTimeAction>>& actions) {
    RefPtr<Spawn> spawn(new Spawn());
    float longest = 0;
    for (const auto& action : actions) {
        spawn->addMember(action.get(), 0, "Spawn");
        if (action) longest = std::max(longest, action->getDuration());
    }
    spawn->initWithDuration(longest);
    return spawn;
}

RefPtr<Action> Spawn::clone() const {
    return create(clonedMembers());
}

RefPtr<FiniteTimeAction> Spawn::reverse() const {
    auto reversed = reversedMembers();
    // Nothing reversed is a failure only if there were members.
    if (reversed.empty() && !m_members.empty()) return nullptr;
    return create(reversed);
}

}  // namespace engine
