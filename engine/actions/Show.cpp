/*
 * Both actions write the visibility flag on update whatever the progress, and do nothing without a
 * target.
 */
#include "engine/actions/Show.h"

#include "engine/scene/Node.h"

namespace engine {

RefPtr<Show> Show::create() {
    return makeRef<Show>();
}
void Show::update(float) {
    if (m_target) m_target->setVisible(true);
}
RefPtr<Action> Show::clone() const {
    return create();
}
// Undoes the effect of showing, not the earlier state: a node that was already visible ends up
// hidden.
RefPtr<FiniteTimeAction> Show::reverse() const {
    return Hide::create();
}

RefPtr<Hide> Hide::create() {
    return makeRef<Hide>();
}
void Hide::update(float) {
    if (m_target) m_target->setVisible(false);
}
RefPtr<Action> Hide::clone() const {
    return create();
}
RefPtr<FiniteTimeAction> Hide::reverse() const {
    return Show::create();
}

}  // namespace engine
