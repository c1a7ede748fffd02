#include "engine/scene/Layer.h"

#include "engine/core/Director.h"

namespace engine {

RefPtr<Layer> Layer::create() { return makeRef<Layer>(); }

Layer::Layer() {
    ignoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::getInstance()->getWinSize());
}

Layer::~Layer() { unregisterFromTouchDispatcher(); }

void Layer::setTouchEnabled(bool enabled) {
    if (enabled == m_touchEnabled) return;
    m_touchEnabled = enabled;
    if (!m_running) return;
    if (enabled)
        registerWithTouchDispatcher();
    else
        unregisterFromTouchDispatcher();
}

void Layer::setTouchMode(bool targeted, int priority, bool swallowsTouches) {
    m_targeted = targeted;
    m_touchPriority = priority;
    m_swallowsTouches = swallowsTouches;
    if (m_registered) {
        unregisterFromTouchDispatcher();
        registerWithTouchDispatcher();
    }
}

void Layer::registerWithTouchDispatcher() {
    TouchDispatcher* dispatcher = Director::getInstance()->getTouchDispatcher();
    if (m_targeted)
        dispatcher->addTargetedDelegate(this, m_touchPriority, m_swallowsTouches);
    else
        dispatcher->addStandardDelegate(this, m_touchPriority);
    m_registered = true;
}

void Layer::unregisterFromTouchDispatcher() {
    if (!m_registered) return;
    TouchDispatcher* dispatcher = Director::getInstance()->getTouchDispatcher();
    dispatcher->removeDelegate(static_cast<TargetedTouchDelegate*>(this));
    dispatcher->removeDelegate(static_cast<StandardTouchDelegate*>(this));
    m_registered = false;
}

void Layer::onEnter() {
    if (m_touchEnabled) registerWithTouchDispatcher();
    Node::onEnter();
}

void Layer::onExit() {
    unregisterFromTouchDispatcher();
    Node::onExit();
}

}  // namespace engine
