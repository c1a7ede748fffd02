/*
 * Lays members end to end by giving each a start time equal to the durations before it: lengths 1,
 * 2 and 0.5 start at 0, 1 and 3, for 3.5 in all.
 */
#include "engine/actions/Sequence.h"

#include <algorithm>

namespace engine {

RefPtr<Sequence> Sequence::create(const std::vector<RefPtr<FiniteTimeAction>>& actions) {
    RefPtr<Sequence> sequence(new Sequence());
    float time = 0;
    for (const auto& action : actions) {
        sequence->addMember(action.get(), time, "Sequence");
        if (action) time += action->getDuration();
    }
    sequence->initWithDuration(time);
    return sequence;
}

RefPtr<Action> Sequence::clone() const {
    return create(clonedMembers());
}

RefPtr<FiniteTimeAction> Sequence::reverse() const {
    auto reversed = reversedMembers();
    // An empty sequence still reverses to an empty one.
    if (reversed.empty() && !m_members.empty()) return nullptr;
    std::reverse(reversed.begin(), reversed.end());
    return create(reversed);
}

}  // namespace engine
