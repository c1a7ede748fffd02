/*
 * Ties a layer's registration with the touch dispatcher to its time on screen. The enabled flag
 * records what is wanted, while a non-null m_touchKey means the layer is registered now; entering,
 * leaving, toggling and destruction bring the two into line.
 */
#include "engine/scene/Layer.h"

#include "engine/core/Director.h"

namespace engine {

RefPtr<Layer> Layer::create() {
    return makeRef<Layer>();
}

Layer::Layer() {
    ignoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::getInstance()->getWinSize());
}

Layer::~Layer() {
    stopTakingTouches();
}

void Layer::setTouchEnabled(bool enabled) {
    if (enabled == m_touchEnabled) return;
    m_touchEnabled = enabled;
    // Off screen only the flag changes; onEnter registers later.
    if (!m_running) return;
    if (enabled)
        startTakingTouches();
    else
        stopTakingTouches();
}

void Layer::setTouchMode(bool targeted, int priority, bool swallowsTouches) {
    m_targeted = targeted;
    m_touchPriority = priority;
    m_swallowsTouches = swallowsTouches;
    if (m_touchKey) startTakingTouches();  // registering again replaces the old registration
}

void Layer::registerWithTouchDispatcher() {
    TouchDispatcher* dispatcher = Director::getInstance()->getTouchDispatcher();
    if (m_targeted)
        dispatcher->addTargetedDelegate(this, m_touchPriority, m_swallowsTouches);
    else
        dispatcher->addStandardDelegate(this, m_touchPriority);
}

void Layer::startTakingTouches() {
    registerWithTouchDispatcher();
    m_touchKey = TouchDispatcher::keyOf(this);
}

// Does nothing without a key, so the destructor can call it again after onExit. The saved key is
// used there because keyOf(this) would no longer be reliable.
void Layer::stopTakingTouches() {
    if (!m_touchKey) return;
    Director::getInstance()->getTouchDispatcher()->removeDelegateByKey(m_touchKey);
    m_touchKey = nullptr;
}

void Layer::onEnter() {
    if (m_touchEnabled) startTakingTouches();
    Node::onEnter();
}

void Layer::onExit() {
    stopTakingTouches();
    Node::onExit();
}

}  // namespace engine
