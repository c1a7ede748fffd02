/*
 * Sets the stored position outright, ignoring progress; a clone is made from that position alone
 * and takes no target along.
 */
#include "engine/actions/Place.h"

#include "engine/scene/Node.h"

namespace engine {

RefPtr<Place> Place::create(const Vec2& position) {
    return makeRef<Place>(position);
}
Place::Place(const Vec2& position) : m_position(position) {}

void Place::update(float) {
    if (m_target) m_target->setPosition(m_position);
}

RefPtr<Action> Place::clone() const {
    return create(m_position);
}

}  // namespace engine
