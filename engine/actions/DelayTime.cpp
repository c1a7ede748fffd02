/*
 * Takes up time without touching its target: update is not overridden, and the reverse is an
 * equally long wait.
 */
#include "engine/actions/DelayTime.h"

namespace engine {

RefPtr<DelayTime> DelayTime::create(float duration) {
    return makeRef<DelayTime>(duration);
}
DelayTime::DelayTime(float duration) : ActionInterval(duration) {}

RefPtr<Action> DelayTime::clone() const {
    return create(m_duration);
}
RefPtr<FiniteTimeAction> DelayTime::reverse() const {
    return create(m_duration);
}

}  // namespace engine
