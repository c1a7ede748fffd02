/*
 * Each step moves the layer opposite to the followed node so that the node sits at mid-screen;
 * with a boundary, the wanted position is also scaled and clamped to the boundary.
 */
#include "Gameplay/Play/FollowWithResSupport.h"

#include "App/Constants.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

engine::RefPtr<FollowWithResSupport> FollowWithResSupport::create(engine::Node* followed,
                                                                  const engine::Rect& boundary) {
    if (!followed) {
        ENGINE_LOG_WARN("FollowWithResSupport: no node to follow; nothing to run");
        return nullptr;
    }
    auto action = engine::makeRef<FollowWithResSupport>(followed, boundary);
    action->setTag(kTag);
    return action;
}

FollowWithResSupport::FollowWithResSupport(engine::Node* followed, const engine::Rect& boundary)
    : engine::Follow(followed, boundary) {}

void FollowWithResSupport::step(float) {
    if (!m_target) return;
    const engine::Vec2 wanted = halfScreen() - getFollowedNode()->getPosition();
    if (!hasBoundary()) {
        m_target->setPosition(wanted);
        return;
    }
    if (boundaryCoversScreen()) return;
    // A node at x 300 with a half width of 240 wants -60; at a scale factor of 0.5 that becomes
    // -30 before the clamp.
    m_target->setPosition(clampToBoundary(wanted * g_contentScaleFactor));
}

engine::RefPtr<engine::Action> FollowWithResSupport::clone() const {
    return create(getFollowedNode(), boundary());
}
